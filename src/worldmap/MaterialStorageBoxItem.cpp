#include "worldmap/MaterialStorageBoxItem.h"

#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UtilTime.h"
#include "server/SaveRecords.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Label.h"
#include "worldmap/MaterialTempStorage.h"

void MaterialStorageBoxItem::Init(MaterialTempStorage* storage, std::shared_ptr<UserMaterialStorageInfoClass> box) {
    parent = storage;
    storageItem = std::move(box);
    UpdateInfo();
}

void MaterialStorageBoxItem::UpdateInfo() {
    if (!storageItem) return;
    const int64_t left = storageItem->remainTime.empty() ? 0 : Util::GetDiffSec(storageItem->remainTime, Util::Now());
    if (widgets::Label* l = remainTime.get()) l->SetText(Format::Str("{0}", Util::GetRemainTimeInfoShortText2(left, true)));
    if (widgets::Label* l = count.get()) l->SetText(std::to_string(storageItem->assets.size()));
}

void MaterialStorageBoxItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::MaterialTempBox, parent.get(), storageItem.get());
}

void MaterialStorageBoxItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::MaterialTempBox) return;
    if (MaterialTempStorage* storage = parent.get()) storage->UpdateInfo();
}
