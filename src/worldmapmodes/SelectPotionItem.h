#pragma once
// One potion slot of a world-map dungeon window: the chosen potion (the storage's own stack record), its
// icon and remove button, and whether the battle has disabled it. A tap on an empty slot opens the potion
// picker through the owning window; a tap on a filled one shows the potion's tool tip.
#include "engine/GameObject.h"
#include "items/ItemInfo.h"

namespace widgets {
class Sprite;
}
class PotionSlotWindow;

class SelectPotionItem {
public:
    engine::Ref<widgets::Sprite> icon;      // shown only while the slot holds a potion
    engine::Ref<engine::GameObject> remove;  // shown only while filled and not disabled
    ItemInfo::Ptr item;
    bool isDisable = false;

    // The window that owns the slot (any of the four dungeon windows).
    void SetParent(PotionSlotWindow* window) { owner = window; }
    PotionSlotWindow* GetParent() const { return owner; }

    void Init(ItemInfo::Ptr potion);
    void SetEmpty();
    bool IsEmpty() const { return item == nullptr; }
    const ItemInfo::Ptr& GetItem() const { return item; }
    void SetDisable();
    void SetEnable() { isDisable = false; }  // the remove button stays as it is
    void OnClick_ItemInfo();
    void OnClick_Remove();

private:
    PotionSlotWindow* owner = nullptr;  // the window holds its slots, so it outlives them
};
