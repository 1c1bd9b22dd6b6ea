#include "itemui/Item.h"

#include "items/ItemInfo.h"

void Item::SetItem(std::shared_ptr<ItemInfo> item, bool detailInfo, bool itemLock, bool originalSlotFrame,
                   bool removeIcon, bool qualityFrame) {
    itemInfo = std::move(item);
    showDetailInfo = detailInfo;
    showItemLock = itemLock;
    originalSlotFrameShown = originalSlotFrame;
    showRemoveIcon = removeIcon;
    showQualityFrame = qualityFrame;
    SetItemSlot();
    UpdateInfo();
}

void Item::SetItemSlot() {
    if (itemInfo) itemInfo->itemSlot = this;
}

void Item::UpdateInfo() { ++redrawCount; }

void Item::SetEmpty(bool originalSlotFrame) {
    itemInfo.reset();
    originalSlotFrameShown = originalSlotFrame;
}
