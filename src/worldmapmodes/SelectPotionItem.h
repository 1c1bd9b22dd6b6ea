#pragma once
// One potion slot of a world-map dungeon window. Only what the battle start and the potion icons ask of
// it so far: the chosen potion (the storage's own stack record) and whether the battle has disabled it.
#include "items/ItemInfo.h"

class SelectPotionItem {
public:
    ItemInfo::Ptr item;
    bool isDisable = false;

    void Init(ItemInfo::Ptr potion) { item = std::move(potion); }
    void SetEmpty() { item.reset(); }
    bool IsEmpty() const { return item == nullptr; }
    const ItemInfo::Ptr& GetItem() const { return item; }
    void SetDisable() { isDisable = true; }
    void SetEnable() { isDisable = false; }
};
