/*
 * Runs the window that lists the player's temporary boxes. Show draws the header and the totals at
 * once, and the rows come later through AddItem. The work on widgets and rows is left to
 * TempStorageParts, while this class supplies the player's data, prices and capacity. Throwing
 * everything away and buying room both ask first, and the answer arrives in OnResult.
 */
#include "worldmap/MaterialTempStorage.h"

#include <algorithm>
#include <string>

#include "player/DataManager.h"
#include "player/UserData.h"
#include "worldmap/TempStorageParts.h"
#include "worldmap/MaterialStorageBoxItem.h"
#include "worldmap/MaterialTempBox.h"

namespace S = TempStorageParts;

void MaterialTempStorage::RegisterTemplate() {
    const std::string windows = MessageBoxManager::WINDOW_TEMPLATE_PREFIX;
    S::RegisterOnce(windows + "MaterialTempStorage", [](engine::GameObject* parent) {
        MaterialTempStorage* w = S::LayOutStorage(S::BuildStorage<MaterialTempStorage>(parent, "MaterialTempStorage"));
        // Show takes the list's depth from mainPanel, so the window's own object has to be set
        // here.
        w->mainPanel = w->gameObject();
        return w->gameObject();
    });
    S::RegisterOnce(windows + "MaterialTempBox", [](engine::GameObject* parent) {
        return S::LayOutBox(S::BuildBox<MaterialTempBox>(parent, "MaterialTempBox"), {0, 0}, {0, 0})->gameObject();
    });
    S::RegisterRows<MaterialStorageBoxItem>();
}

int MaterialTempStorage::Capacity() const {
    const UserData* user = DataManager::Instance()->userData.get();
    // Without user data the window still opens, with room for 18 boxes and an expansion price of
    // 0.
    return user ? user->GetMaterialStorageMaxRowCount() : DEFAULT_STORAGE_COUNT;
}

int MaterialTempStorage::ExpandPrice() const {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->GetAmountForExpandMaterialStorageSlot() : 0;
}

void MaterialTempStorage::Show() {
    list.SetDepthAbove(mainPanel.get());
    S::ShowStorage(*this, Locale::Text("임시 창고"), ExpandPrice());
    UpdateInfo();
    S::AddRowsLater(*this, "MaterialTempStorage.AddItem");
}

void MaterialTempStorage::AddItem() {
    std::vector<UserMaterialStorageData::Box> boxes;  // newest first
    // Without user data the list stays empty and no boxes are handed on.
    if (UserData* user = DataManager::Instance()->userData.get()) boxes = user->materialStorageData.GetMyStorageList();
    S::AddRows<MaterialStorageBoxItem>(*this, boxes);
}

void MaterialTempStorage::UpdateInfo() {
    S::UpdateStorageInfo(*this, Locale::Text("저장된 아이템이 없습니다."), ExpandPrice(), Capacity(), MAX_STORAGE_COUNT);
}

void MaterialTempStorage::ResetView() { list.ResetView({0, -187.5f, 0}, {0, 5.4f}); }

void MaterialTempStorage::RemoveItem(UserMaterialStorageInfoClass* storageItem) {
    // The row goes first, while the player's list still owns the box and the pointer is good. The
    // box is then found by address, so another box with equal contents is not removed by mistake.
    // Past that removal the pointer may be dead and is not used again.
    S::RemoveRow(*this, storageItem);
    if (UserData* user = DataManager::Instance()->userData.get()) {
        auto& boxes = user->materialStorageData.storageInfoList;
        auto box = std::find_if(boxes.begin(), boxes.end(), [storageItem](const auto& b) { return b.get() == storageItem; });
        if (box != boxes.end()) user->materialStorageData.RemoveItem(*box);
    }
    UpdateInfo();
}

bool MaterialTempStorage::DoGetTempBox(UserMaterialStorageInfoClass& storageItem, std::vector<bool>* taken) {
    return S::TakeAssets(storageItem.assets, taken, true);
}

void MaterialTempStorage::DoDumpAll() { S::DumpAll(*this); }

void MaterialTempStorage::OnClick_DumpAll() {
    SoundManager::PlayButtonClick();
    // OnResult knows this question only by its SimpleConfirm type, so a second SimpleConfirm
    // question from this window would also throw everything away when confirmed.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm, Locale::Text("정말 모든 아이템을 버릴까요?"));
}

void MaterialTempStorage::OnClick_GetAll() {
    SoundManager::PlayButtonClick();
    S::GetAll(*this);
}

void MaterialTempStorage::OnClick_Expand() {
    SoundManager::PlayButtonClick();
    S::AskExpand(*this, ExpandPrice());
}

void MaterialTempStorage::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (result != eMessageBoxResult::Confirm) return;
    if (messageBoxType == eMessageBoxType::SimpleConfirm) {
        DoDumpAll();
    } else if (messageBoxType == eMessageBoxType::NeedAssetQuestion) {
        if (UserData* user = DataManager::Instance()->userData.get()) user->IncreaseMaterialStorageRowCount();
        // Price and capacity are both asked for afresh here, so the window shows the state after
        // the increase.
        UpdateInfo();
    }
}
