/*
 * Shows one storage box as a row, drawn by TempStorageParts, and opens the box's window on a tap,
 * with this row as the receiver of the result.
 */
#include "worldmap/MaterialStorageBoxItem.h"

#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UtilTime.h"
#include "server/SaveRecords.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Label.h"
#include "worldmap/MaterialTempStorage.h"
#include "worldmap/TempStorageParts.h"

void MaterialStorageBoxItem::Init(MaterialTempStorage* storage, std::shared_ptr<UserMaterialStorageInfoClass> box) {
    parent = storage;
    storageItem = std::move(box);
    UpdateInfo();
}

void MaterialStorageBoxItem::UpdateInfo() { TempStorageParts::UpdateRow(*this); }

void MaterialStorageBoxItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::MaterialTempBox, parent.get(), storageItem.get());
}

void MaterialStorageBoxItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    // The result value is ignored: entries may have been taken however the window closed, so the
    // storage's information is drawn again.
    if (messageBoxType != eMessageBoxType::MaterialTempBox) return;
    if (MaterialTempStorage* storage = parent.get()) storage->UpdateInfo();
}
