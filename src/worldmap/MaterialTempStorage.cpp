#include "worldmap/MaterialTempStorage.h"

#include <algorithm>
#include <string>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilReward.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/MailBoxAssetItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/TouchBox.h"
#include "worldmap/MaterialStorageBoxItem.h"
#include "worldmap/MaterialTempBox.h"

namespace P = ItemWindowParts;

namespace {

engine::GameObject* BuildStorage(engine::GameObject* parent) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, "MaterialTempStorage");
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->AddComponent<MaterialTempStorage>();
    engine::Ref<MaterialTempStorage> self(w);
    auto tap = [self](void (MaterialTempStorage::*handler)()) {
        return [self, handler] {
            if (MaterialTempStorage* s = self.get()) (s->*handler)();
        };
    };
    w->mainPanel = go;
    w->title = P::Label(body, "Title");
    w->info = P::Label(body, "Info");
    w->noItemInfoLabel = P::Label(body, "NoItemInfo");
    w->list = P::MakeList(body, "Scroll", 6);
    w->dumpAllButton = P::Button(body, "DumpAll", tap(&MaterialTempStorage::OnClick_DumpAll));
    w->dumpAllLabel = P::Label(w->dumpAllButton->gameObject(), "Label");
    w->getAllButton = P::Button(body, "GetAll", tap(&MaterialTempStorage::OnClick_GetAll));
    w->getAllLabel = P::Label(w->getAllButton->gameObject(), "Label");
    w->expandStorageBuffon = P::Button(body, "Expand", tap(&MaterialTempStorage::OnClick_Expand));
    w->expandStorageButtonLabel = P::Label(w->expandStorageBuffon->gameObject(), "Label");
    w->expandStorageAmountLabel = P::Label(w->expandStorageBuffon->gameObject(), "Amount");
    P::Button(body, "Close", [] { MessageBoxManager::Instance()->OnClick_Close(); });
    return go;
}

engine::GameObject* BuildBox(engine::GameObject* parent) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, "MaterialTempBox");
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->AddComponent<MaterialTempBox>();
    engine::Ref<MaterialTempBox> self(w);
    w->title = P::Label(body, "Title");
    w->remainTimeInfo = P::Label(body, "RemainTimeInfo");
    w->list = P::MakeList(body, "Scroll", 5);
    widgets::Button* get = P::Button(body, "Get", [self] {
        if (MaterialTempBox* s = self.get()) s->OnClick_Get();
    });
    w->buttonGet = P::Label(get->gameObject(), "Label");
    P::Button(body, "Close", [] { MessageBoxManager::Instance()->OnClick_Close(); });
    return go;
}

engine::GameObject* BuildRow(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(MaterialStorageBoxItem::TEMPLATE_NAME, parent);
    auto* row = go->AddComponent<MaterialStorageBoxItem>();
    engine::Ref<MaterialStorageBoxItem> self(row);
    go->AddComponent<widgets::Sprite>();
    go->AddComponent<widgets::TouchBox>();
    go->AddComponent<widgets::Button>()->onClick.push_back([self] {
        if (MaterialStorageBoxItem* r = self.get()) r->OnClick_Item();
    });
    row->remainTime = P::Label(go, "RemainTime");
    row->count = P::Label(go, "Count");
    return go;
}

void RegisterOnce(const std::string& path, engine::GameObject* (*build)(engine::GameObject*)) {
    if (!engine::Templates::Exists(path)) engine::Templates::Register(path, build);
}

}  // namespace

void MaterialTempStorage::RegisterTemplate() {
    const std::string windows = MessageBoxManager::WINDOW_TEMPLATE_PREFIX;
    RegisterOnce(windows + "MaterialTempStorage", BuildStorage);
    RegisterOnce(windows + "MaterialTempBox", BuildBox);
    RegisterOnce(Util::GetPrefabPath(eGamePrefabType::UI, MaterialStorageBoxItem::TEMPLATE_NAME), BuildRow);
    RegisterOnce(Util::GetPrefabPath(eGamePrefabType::UI, MailBoxAssetItem::TEMPLATE_NAME), [](engine::GameObject* parent) {
        return MailBoxAssetItem::Make(parent, MailBoxAssetItem::TEMPLATE_NAME)->gameObject();
    });
}

int MaterialTempStorage::Capacity() const {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->GetMaterialStorageMaxRowCount() : DEFAULT_STORAGE_COUNT;
}

int MaterialTempStorage::ExpandPrice() const {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->GetAmountForExpandMaterialStorageSlot() : 0;
}

void MaterialTempStorage::Show() {
    list.SetDepthAbove(mainPanel.get());
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("임시 창고"));
    }
    P::SetText(expandStorageButtonLabel, Format::Str("{0}:", Locale::Text("창고 확장")));
    P::SetText(dumpAllLabel, Locale::Text("모두 버리기"));
    P::SetText(getAllLabel, Locale::Text("모두 받기"));
    if (widgets::Label* l = noItemInfoLabel.get()) {
        l->gameObject()->SetActive(true);
        l->SetText("");
    }
    P::SetText(expandStorageAmountLabel, ExtensionMethods::ToNumberFormat(ExpandPrice()));
    P::SetEnabled(dumpAllButton, false);
    P::SetEnabled(getAllButton, false);
    UpdateInfo();
    list.Clear();
    CancelInvoke("MaterialTempStorage.AddItem");
    engine::Ref<MaterialTempStorage> self(this);
    Invoke("MaterialTempStorage.AddItem", ROWS_DELAY, [self] {
        if (MaterialTempStorage* w = self.get()) w->AddItem();
    });
}

void MaterialTempStorage::AddItem() {
    storageItemList.clear();
    if (UserData* user = DataManager::Instance()->userData.get()) {
        for (const auto& box : user->materialStorageData.GetMyStorageList()) {
            engine::GameObject* go = P::MakeRow(list, MaterialStorageBoxItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<MaterialStorageBoxItem>() : nullptr;
            if (!row) continue;
            row->Init(this, box);
            storageItemList.emplace_back(row);
        }
    }
    UpdateInfo();
    ResetView();
}

void MaterialTempStorage::UpdateInfo() {
    const bool any = !storageItemList.empty();
    P::SetText(noItemInfoLabel, any ? "" : Locale::Text("저장된 아이템이 없습니다."));
    P::SetEnabled(dumpAllButton, any);
    P::SetEnabled(getAllButton, any);
    P::SetText(expandStorageAmountLabel, ExtensionMethods::ToNumberFormat(ExpandPrice()));
    const int capacity = Capacity();
    P::SetText(info, Format::Str("{0}: {1}/{2}", Locale::Text("보유량"), static_cast<int>(storageItemList.size()), capacity));
    P::SetEnabled(expandStorageBuffon, capacity < MAX_STORAGE_COUNT);
    for (const auto& ref : storageItemList)
        if (MaterialStorageBoxItem* row = ref.get()) row->UpdateInfo();
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
}

void MaterialTempStorage::ResetView() { list.ResetView({0, -187.5f, 0}, {0, 5.4f}); }

void MaterialTempStorage::RemoveItem(UserMaterialStorageInfoClass* storageItem) {
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
    auto row = std::find_if(storageItemList.begin(), storageItemList.end(), [storageItem](const engine::Ref<MaterialStorageBoxItem>& r) {
        const MaterialStorageBoxItem* item = r.get();
        return item && item->GetItem() == storageItem;
    });
    if (row != storageItemList.end()) {
        if (MaterialStorageBoxItem* item = row->get()) item->gameObject()->SetActive(false);
        storageItemList.erase(row);
    }
    if (UserData* user = DataManager::Instance()->userData.get()) {
        auto& boxes = user->materialStorageData.storageInfoList;
        auto box = std::find_if(boxes.begin(), boxes.end(), [storageItem](const auto& b) { return b.get() == storageItem; });
        if (box != boxes.end()) user->materialStorageData.RemoveItem(*box);
    }
    UpdateInfo();
}

bool MaterialTempStorage::DoGetTempBox(UserMaterialStorageInfoClass& storageItem, std::vector<bool>* taken) {
    std::vector<AssetInfoClass> stayed;
    if (taken) taken->assign(storageItem.assets.size(), false);
    for (size_t i = 0; i < storageItem.assets.size(); ++i) {
        AssetInfoClass reward = storageItem.assets[i];
        if (Util::AddItem(reward)) {
            if (taken) (*taken)[i] = true;
        } else {
            stayed.push_back(reward);  // holds what did not fit
        }
    }
    std::reverse(stayed.begin(), stayed.end());
    storageItem.assets = std::move(stayed);
    return storageItem.assets.empty();
}

void MaterialTempStorage::DoDumpAll() {
    const std::vector<engine::Ref<MaterialStorageBoxItem>> rows = storageItemList;  // RemoveItem edits the list
    for (size_t i = rows.size(); i-- > 0;)
        if (MaterialStorageBoxItem* row = rows[i].get()) RemoveItem(row->GetItem());
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
}

void MaterialTempStorage::OnClick_DumpAll() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm, Locale::Text("정말 모든 아이템을 버릴까요?"));
}

void MaterialTempStorage::OnClick_GetAll() {
    SoundManager::PlayButtonClick();
    const std::vector<engine::Ref<MaterialStorageBoxItem>> rows = storageItemList;
    for (size_t i = rows.size(); i-- > 0;) {
        MaterialStorageBoxItem* row = rows[i].get();
        UserMaterialStorageInfoClass* box = row ? row->GetItem() : nullptr;
        if (box && DoGetTempBox(*box)) RemoveItem(box);
    }
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
}

void MaterialTempStorage::OnClick_Expand() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::NeedAssetQuestion, eAssetType::Jewel, int64_t{ExpandPrice()},
                                        Locale::Text("창고 슬롯 확장"), Locale::Text("창고 슬롯을 확장할까요?"),
                                        Locale::Text("취소"), Locale::Text("창고 확장"));
}

void MaterialTempStorage::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (result != eMessageBoxResult::Confirm) return;
    if (messageBoxType == eMessageBoxType::SimpleConfirm) {
        DoDumpAll();
    } else if (messageBoxType == eMessageBoxType::NeedAssetQuestion) {
        if (UserData* user = DataManager::Instance()->userData.get()) user->IncreaseMaterialStorageRowCount();
        UpdateInfo();
    }
}
