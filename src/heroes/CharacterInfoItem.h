#pragma once
// The hero panel of the hero equipment window. Only the equip operations the item detail popup calls so
// far: taking an item off its hero into the bag and putting a bag item on the shown hero.
#include <memory>

class ItemInfo;

class CharacterInfoItem {
public:
    static inline int updateCount = 0;      // panel redraws asked for
    static inline int itemSlotUpdates = 0;  // equipment slot redraws asked for

    static void UpdateInfo() { ++updateCount; }
    static void UpdateItemSlot() { ++itemSlotUpdates; }
    // Off its hero and into the bag (the caller has checked the room); toast "아이템을 장착 해제 했습니다.".
    static void RemoveItem(const std::shared_ptr<ItemInfo>& item, bool showToast);
    // Out of the bag onto the shown hero; what that slot held goes back to the bag. Toast "아이템을 장착 했습니다.".
    static void SetSingleEquipItem(const std::shared_ptr<ItemInfo>& item, bool showToast);
};
