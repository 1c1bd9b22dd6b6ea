#pragma once
// The item slot widget: shows one item record (or none) in a bag cell, a reward row or a window.
// Only what the item record needs of it so far.
#include <memory>

#include "engine/Behaviour.h"

class ItemInfo;

class Item : public engine::Behaviour {
public:
    std::shared_ptr<ItemInfo> itemInfo;  // the record shown, none when empty
    bool originalSlotFrameShown = true;  // which of the two frames shows

    // Shows no item: the first frame with originalSlotFrame, the second without.
    void SetEmpty(bool originalSlotFrame);
    bool IsEmpty() const { return !itemInfo; }
};
