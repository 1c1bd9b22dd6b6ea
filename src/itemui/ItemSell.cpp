#include "itemui/ItemSell.h"

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilReward.h"
#include "engine/Templates.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "itemui/ItemSellItem.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace P = ItemWindowParts;

void ItemSell::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ItemSell",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "ItemSell");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<ItemSell>();
                                    engine::Ref<ItemSell> self(w);
                                    w->title = P::Label(body, "Title");
                                    w->list = P::MakeList(body, "ScrollView", 1);
                                    widgets::Button* sell = P::Button(body, "ButtonSell", [self] {
                                        if (ItemSell* s = self.get()) s->OnClick_Sell();
                                    });
                                    w->sellButton = sell;
                                    w->itemExtractFrame = sell->gameObject();
                                    w->sellLabel = P::Label(sell->gameObject(), "Label");
                                    widgets::Button* setting = P::Button(body, "ButtonSetting", [self] {
                                        if (ItemSell* s = self.get()) s->OnClick_SetupFilter();
                                    });
                                    w->settingLabel = P::Label(setting->gameObject(), "Label");
                                    return go;
                                });
}

void ItemSell::Show() {
    GameManager::Instance()->pause_ = true;
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 분해"));
    P::SetText(sellLabel, Locale::Text("아이템 분해"));
    P::SetText(settingLabel, Locale::Text("필터 설정"));
    list.SetDepthAbove(gameObject());
    for (const auto& ref : sellItemList)
        if (ItemSellItem* row = ref.get())
            if (Item* w = row->GetItem()) w->Unsubscribe(this);
    sellItemList.clear();
    list.Clear();
    P::SetEnabled(sellButton, false);
    engine::Ref<ItemSell> self(this);
    Invoke("AddItem", 0.1f, [self] {
        if (ItemSell* s = self.get()) s->AddItem();
    });
    Invoke("ShowItemExtractQuestArrow", 0.5f, [self] {
        if (ItemSell* s = self.get()) s->ShowItemExtractQuestArrow();
    });
}

void ItemSell::AddItem() {
    sellItemList.clear();
    widgets::ScrollView* scroll = list.scrollView.get();
    for (const auto& ref : InventoryManager::Instance()->GetSellItemList()) {
        Item* candidate = ref.get();
        if (!candidate || !candidate->itemInfo) continue;
        ItemSellItem* row = ItemSellItem::Create(list.GridObject());
        if (!row) continue;
        Item* widget = Item::Create(row->itemContainer ? row->itemContainer.get() : row->gameObject());
        if (!widget) continue;
        widget->SetItem(candidate->itemInfo, false, false, false, true, false);
        widget->SetDragScrollView(scroll);
        engine::Ref<ItemSell> self(this);
        widget->Subscribe(this, [self](Item* changed) {
            if (ItemSell* s = self.get()) s->Item_itemUpdateEvent(changed);
        });
        sellItemList.emplace_back(row);
        row->Init(widget);
    }
    UpdateSellButton();
    ResetView();
}

void ItemSell::ResetView() { list.ResetView({0, -106.3f, 0}, {0, 0}); }

void ItemSell::UpdateSellButton() { P::UpdateSellRows(list, sellItemList, sellButton); }

void ItemSell::ShowItemExtractQuestArrow() {
    if (MissionManager::GetCurrentMissionID() == eMissionID::ItemExtract && itemExtractFrame)
        SelectArrow::DoShow(itemExtractFrame.get(), GUIDE_ARROW_DEPTH);
}

int64_t ItemSell::Extract(const std::shared_ptr<ItemInfo>& record, std::vector<AssetInfoClass>& toMail) {
    if (!record) return 0;
    InventoryManager* bag = InventoryManager::Instance();
    const eAssetType kind = record->GetAssetForSell();
    const int amount = record->GetAssetAmountForSell();
    ItemInfo::Ptr reward = kind == eAssetType::Item ? record->GetItemForSell() : nullptr;
    bag->RemoveItem(record);
    if (kind != eAssetType::Item) return amount;
    ItemInfo::Ptr payout = reward ? ItemData::Instance()->GetItem(*reward) : nullptr;
    if (!payout || amount <= 0) return 0;
    if (const int rest = bag->AddItem(*payout, amount); rest > 0) {
        AssetInfoClass line;
        line.assetType = eAssetType::Item;
        line.amount = rest;
        line.itemID = payout->itemID;
        line.itemQuility = payout->itemQuality;
        toMail.push_back(line);
    }
    return 0;
}

bool ItemSell::MailRest(const std::vector<AssetInfoClass>& toMail) {
    if (toMail.empty()) return false;
    Util::SendMail(Locale::Text("아이템 분해"), toMail);
    Toast::Show(eToastType::NormalMessage, eToastMessage::SentItemToMail, 2.3f);
    return true;
}

void ItemSell::OnClick_Sell() {
    SoundManager::PlayButtonClick();
    int64_t gold = 0;
    std::vector<AssetInfoClass> toMail;
    const auto rows = sellItemList;
    for (const auto& ref : rows) {
        ItemSellItem* row = ref.get();
        Item* w = row ? row->GetItem() : nullptr;
        if (!w) continue;
        w->Unsubscribe(this);
        if (w->itemInfo) gold += Extract(w->itemInfo, toMail);
    }
    if (MissionManager::GetCurrentMissionID() == eMissionID::ItemExtract) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
    InventoryUI::CheckExistNewEquip();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    if (gold != 0) DataManager::Instance()->UpdateAsset(eAssetType::Gold, gold);
    if (MailRest(toMail)) return;
    if (gold != 0)
        Toast::Show(eToastType::NormalMessage,
                    Format::Str("{0} {1}: {2}", Locale::Text("아이템을 분해 했습니다."), Util::GetAssetString(eAssetType::Gold),
                                ExtensionMethods::ToNumberFormat(gold)),
                    0, 2.3f);
    else
        Toast::Show(eToastType::NormalMessage, Locale::Text("아이템을 분해 했습니다."), 0, 2.3f);
}

void ItemSell::OnClick_SetupFilter() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ItemSellFilter);
}

void ItemSell::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType == eMessageBoxType::ItemSellFilter && result == eMessageBoxResult::Confirm) Show();
}
