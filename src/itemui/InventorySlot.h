#pragma once
// A cell of the bag and storage grids: owns the one item slot widget that shows the cell's record.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"

class Item;
class ItemInfo;

namespace widgets {
class ScrollView;
}

class InventorySlot : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "InventorySlot";  // "Prefabs/UI/InventorySlot"
    static constexpr const char* ITEM_TEMPLATE_NAME = "Item";      // "Prefabs/UI/Item"

    engine::Ref<engine::GameObject> itemContainer;  // holds the widget; the cell itself when unset
    engine::Ref<Item> item;                         // the item widget of the cell

    // Creates the cell's item widget from the UI template "Item" (once).
    void Init();
    // Shows the record: detail popup on tap, lock mark from the record only, the first frame, no remove
    // mark, no quality frame; the record points back at the widget, and a drag on it moves `scrollView`.
    void SetItem(std::shared_ptr<ItemInfo> itemInfo, widgets::ScrollView* scrollView = nullptr);
    bool IsEmpty() const;
    void SetEmpty();
    Item* GetItem() const { return item.get(); }

    // Registers the cell and widget templates with the engine when they are not registered yet.
    static void RegisterTemplates();
};
