/*
 * Ties a row to its box, opens the box on a tap and refreshes the storage window afterwards.
 */
#include "worldmapmodes/IslandTempStorageBoxItem.h"

#include "server/IslandRecords.h"
#include "worldmap/TempStorageParts.h"
#include "worldmapmodes/IslandTempStorage.h"

void IslandTempStorageBoxItem::Init(IslandTempStorage* storage, std::shared_ptr<IslandStorageInfoClass> box) {
    parent = storage;
    // The row shares ownership, so the box outlives its removal from the storage for as long as
    // the row holds it.
    storageItem = std::move(box);
    UpdateInfo();
}

void IslandTempStorageBoxItem::UpdateInfo() { TempStorageParts::UpdateRow(*this); }

void IslandTempStorageBoxItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    // The box window gets a plain pointer, without a share in the ownership.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::IslandTempBox, parent.get(), storageItem.get());
}

void IslandTempStorageBoxItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::IslandTempBox) return;
    if (IslandTempStorage* storage = parent.get()) storage->UpdateInfo();
}
