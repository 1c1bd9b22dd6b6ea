#pragma once
// The item slot widget: shows one item record (or none) in a bag cell, a reward row or a window.
// Only what the item record and the bag need of it so far.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"

class ItemInfo;

namespace widgets {
class ScrollView;
}

class Item : public engine::Behaviour {
public:
    std::shared_ptr<ItemInfo> itemInfo;  // the record shown, none when empty
    bool originalSlotFrameShown = true;  // which of the two frames shows
    bool showDetailInfo = false;         // a touch opens the item's detail
    bool showItemLock = false;           // the lock mark is drawn
    bool showRemoveIcon = false;
    bool showQualityFrame = false;
    engine::Ref<widgets::ScrollView> dragScrollView;  // the scroll view a drag on the slot moves
    int redrawCount = 0;                               // redraws from the record since it was made

    // Shows a record (or none); the slot then records itself in the record's itemSlot.
    void SetItem(std::shared_ptr<ItemInfo> item, bool showDetailInfo, bool showItemLock, bool showOriginalSlotFrame,
                 bool showRemoveIcon, bool showQualityFrame);
    void SetItemSlot();  // stores this widget in its record's itemSlot
    void UpdateInfo();   // redraws icon, lock mark, reinforce level, socket and count from the record
    // Shows no item: the first frame with originalSlotFrame, the second without.
    void SetEmpty(bool originalSlotFrame);
    bool IsEmpty() const { return !itemInfo; }
};
