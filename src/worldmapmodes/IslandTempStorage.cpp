#include "worldmapmodes/IslandTempStorage.h"

#include <algorithm>

#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/IslandRecords.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "worldmap/TempStorageParts.h"
#include "worldmapmodes/IslandTempBox.h"
#include "worldmapmodes/IslandTempStorageBoxItem.h"

namespace S = TempStorageParts;

namespace {

namespace L = widgets::Layout;

// The title, the close button and the line under them, as both island storage windows have them.
void LayOutTop(engine::GameObject* body, const char* line) {
    if (engine::GameObject* title = body->FindChild("Title")) L::Place(title, {0, 560});
    if (engine::GameObject* close = body->FindChild("Close")) L::Place(close, {300, 560}, {80, 80});
    if (engine::GameObject* info = body->FindChild(line)) L::Place(info, {0, 470});
}

// The boxes six to a line under the capacity line, the three buttons at the foot.
IslandTempStorage* LayOut(IslandTempStorage* w) {
    engine::GameObject* body = WindowAssets::Body(w->gameObject());
    LayOutTop(body, "Info");
    L::Place(w->noItemInfoLabel->gameObject(), {0, 0});
    w->list.LayOut(-187.5f, 5.4f, 420, -420, {110, 110});
    L::Place(w->dumpAllButton->gameObject(), {-220, -500}, {200, 70});
    L::Place(w->getAllButton->gameObject(), {0, -500}, {200, 70});
    L::Place(w->expandStorageBuffon->gameObject(), {220, -500}, {200, 70});
    return w;
}

// The box's entries five to a line under its time left, the take button at the foot.
IslandTempBox* LayOut(IslandTempBox* w) {
    engine::GameObject* body = WindowAssets::Body(w->gameObject());
    LayOutTop(body, "RemainTimeInfo");
    w->list.LayOut(-225.11f, 13.2f, 420, -400, {120, 120});
    if (engine::GameObject* get = body->FindChild("Get")) L::Place(get, {0, -500}, {240, 80});
    return w;
}

}  // namespace

void IslandTempStorage::RegisterTemplate() {
    const std::string windows = MessageBoxManager::WINDOW_TEMPLATE_PREFIX;
    S::RegisterOnce(windows + "IslandTempStorage", [](engine::GameObject* parent) {
        return LayOut(S::BuildStorage<IslandTempStorage>(parent, "IslandTempStorage"))->gameObject();
    });
    S::RegisterOnce(windows + "IslandTempBox", [](engine::GameObject* parent) {
        return LayOut(S::BuildBox<IslandTempBox>(parent, "IslandTempBox"))->gameObject();
    });
    S::RegisterRows<IslandTempStorageBoxItem>();
}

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
    std::vector<IslandStorageData::Box> boxes;  // newest first
    if (UserData* user = DataManager::Instance()->userData.get()) boxes = user->islandStorageData.GetMyStorageList();
    S::AddRows<IslandTempStorageBoxItem>(*this, boxes);
}

void IslandTempStorage::UpdateInfo() {
    S::UpdateStorageInfo(*this, Locale::Text("저장된 자원이 없습니다."), ExpandPrice(), Capacity(), MAX_STORAGE_COUNT);
}

void IslandTempStorage::ResetView() { list.ResetView({0, -187.5f, 0}, {0, 5.4f}); }

void IslandTempStorage::RemoveItem(IslandStorageInfoClass* storageItem) {
    S::RemoveRow(*this, storageItem);
    if (UserData* user = DataManager::Instance()->userData.get()) {
        IslandStorageData& storage = user->islandStorageData;
        auto box = std::find_if(storage.storageInfoList.begin(), storage.storageInfoList.end(),
                                [storageItem](const IslandStorageData::Box& b) { return b.get() == storageItem; });
        if (box != storage.storageInfoList.end()) storage.RemoveItem(IslandStorageData::Box(*box));
    }
    UpdateInfo();
}

bool IslandTempStorage::DoGetTempBox(IslandStorageInfoClass& storageItem, std::vector<bool>* taken) {
    return S::TakeAssets(storageItem.assets, taken, false);
}

void IslandTempStorage::DoDumpAll() { S::DumpAll(*this); }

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
    if (result != eMessageBoxResult::Confirm) return;
    if (messageBoxType == eMessageBoxType::SimpleConfirm) {
        DoDumpAll();
    } else if (messageBoxType == eMessageBoxType::NeedAssetQuestion) {
        if (UserData* user = DataManager::Instance()->userData.get()) user->IncreaseIslandStorageRowCount();
        UpdateInfo();
    }
}
