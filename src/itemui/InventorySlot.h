#pragma once
// A bag cell: holds the item slot widget that shows one bag entry. Only what the bag needs of it so far.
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

    engine::Ref<Item> item;  // the item widget of the cell

    // Creates the cell's item widget from the UI template "Item" under the cell (once).
    void Init();
    // Shows the record: detail view on, lock mark off, the ordinary frame, no remove mark, no quality frame;
    // a drag on the widget moves `scrollView` when one is given.
    void SetItem(std::shared_ptr<ItemInfo> itemInfo, widgets::ScrollView* scrollView = nullptr);
    bool IsEmpty() const;

    // Registers the two templates with the engine when they are not registered yet.
    static void RegisterTemplates();
};
