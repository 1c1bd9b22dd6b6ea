/*
 * Connects the storage window to the live boxes in the player's data, leaving layout and row
 * handling to TempStorageParts. Show writes the texts first and adds the rows later through
 * AddItem. Removing a box takes away its row and its entry in the storage, then refreshes the
 * counts. Throwing all away and buying room each wait for a Confirm that comes back through
 * OnResult.
 */
#include "worldmapmodes/IslandTempStorage.h"

#include <algorithm>

#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/IslandRecords.h"
#include "worldmap/TempStorageParts.h"
#include "worldmapmodes/IslandTempBox.h"
#include "worldmapmodes/IslandTempStorageBoxItem.h"

namespace S = TempStorageParts;


void IslandTempStorage::RegisterTemplate() {
    const std::string windows = MessageBoxManager::WINDOW_TEMPLATE_PREFIX;
    S::RegisterOnce(windows + "IslandTempStorage", [](engine::GameObject* parent) {
        return S::LayOutStorage(S::BuildStorage<IslandTempStorage>(parent, "IslandTempStorage"))->gameObject();
    });
    S::RegisterOnce(windows + "IslandTempBox", [](engine::GameObject* parent) {
        return S::LayOutBox(S::BuildBox<IslandTempBox>(parent, "IslandTempBox"), {0, -225.11f}, {0, 13.2f})->gameObject();
    });
    S::RegisterRows<IslandTempStorageBoxItem>();
}

// Without player data the window falls back to the default of 18 rows, and ExpandPrice to 0.
int IslandTempStorage::Capacity() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->GetIslandStorageMaxRowCount() : DEFAULT_STORAGE_COUNT;
}

int IslandTempStorage::ExpandPrice() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->GetAmountForExpandIslandStorageSlot() : 0;
}

void IslandTempStorage::Show() {
    list.SetDepthAbove(gameObject());
    S::ShowStorage(*this, Locale::Text("자원섬 임시 창고"), ExpandPrice());
    UpdateInfo();
    S::AddRowsLater(*this, "IslandTempStorage.AddItem");
}

void IslandTempStorage::AddItem() {
    // The list is a copy but its pointers are shared, so the rows work on the same boxes as the
    // storage.
    std::vector<IslandStorageData::Box> boxes;  // newest first
    if (UserData* user = DataManager::Instance()->userData.get()) boxes = user->islandStorageData.GetMyStorageList();
    S::AddRows<IslandTempStorageBoxItem>(*this, boxes);
}

void IslandTempStorage::UpdateInfo() {
    S::UpdateStorageInfo(*this, Locale::Text("저장된 자원이 없습니다."), ExpandPrice(), Capacity(), MAX_STORAGE_COUNT);
}

void IslandTempStorage::ResetView() { list.ResetView({0, -187.5f, 0}, {0, 5.4f}); }

// The box is found by its address, so two boxes with equal contents aren't mixed up. A box no
// longer in the storage just loses its row.
void IslandTempStorage::RemoveItem(IslandStorageInfoClass* storageItem) {
    S::RemoveRow(*this, storageItem);
    if (UserData* user = DataManager::Instance()->userData.get()) {
        IslandStorageData& storage = user->islandStorageData;
        auto box = std::find_if(storage.storageInfoList.begin(), storage.storageInfoList.end(),
                                [storageItem](const IslandStorageData::Box& b) { return b.get() == storageItem; });
        // Passes a copy of the pointer because RemoveItem takes a reference and shifts the
        // vector's elements while comparing with it. A reference into that vector could change
        // midway; the copy also keeps the box alive until the call is over.
        if (box != storage.storageInfoList.end()) storage.RemoveItem(IslandStorageData::Box(*box));
    }
    UpdateInfo();
}

bool IslandTempStorage::DoGetTempBox(IslandStorageInfoClass& storageItem, std::vector<bool>* taken) {
    return S::TakeAssets(storageItem.assets, taken, false);
}

void IslandTempStorage::DoDumpAll() { S::DumpAll(*this); }

// Asks first; the boxes go in OnResult, on Confirm.
void IslandTempStorage::OnClick_DumpAll() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm, Locale::Text("정말 모든 박스를 버릴까요?"));
}

void IslandTempStorage::OnClick_GetAll() {
    SoundManager::PlayButtonClick();
    S::GetAll(*this);
}

void IslandTempStorage::OnClick_Expand() {
    SoundManager::PlayButtonClick();
    S::AskExpand(*this, ExpandPrice());
}

void IslandTempStorage::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    // A refusal or a plain close changes nothing, whichever question was asked.
    if (result != eMessageBoxResult::Confirm) return;
    if (messageBoxType == eMessageBoxType::SimpleConfirm) {
        DoDumpAll();
    } else if (messageBoxType == eMessageBoxType::NeedAssetQuestion) {
        if (UserData* user = DataManager::Instance()->userData.get()) user->IncreaseIslandStorageRowCount();
        // Capacity and price are both read anew, since the added room can change them.
        UpdateInfo();
    }
}
