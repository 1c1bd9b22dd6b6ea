#pragma once
// A rune slot of the bag's rune row: owns the item slot widget that shows one rune of the active page.
// A tap opens the detail popup, where the rune can be taken off.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"

class Item;
class ItemInfo;

namespace widgets {
class ScrollView;
}

class RuneSlot : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "RuneSlot";  // "Prefabs/UI/RuneSlot"

    engine::Ref<engine::GameObject> itemContainer;  // holds the widget; the slot itself when unset
    engine::Ref<Item> item;

    void Init();  // the widget from the template "Item" (once)
    void SetItem(std::shared_ptr<ItemInfo> itemInfo, widgets::ScrollView* scrollView);  // null empties it
    bool IsEmpty() const;
    Item* GetItem() const { return item.get(); }
};
