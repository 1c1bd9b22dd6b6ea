#include "itemui/Item.h"

#include "items/ItemInfo.h"

void Item::SetEmpty(bool originalSlotFrame) {
    itemInfo.reset();
    originalSlotFrameShown = originalSlotFrame;
}
