/*
 * Breaks down the items marked for sale and pays for them. AddItem fills the window's rows from
 * the bag's sell list; OnClick_Sell passes each row's record to Extract, which removes it from the
 * bag and works out the payment. Gold is summed and booked once, while item rewards go straight
 * into the bag and whatever does not fit is gathered for MailRest to send.
 */
#include "itemui/ItemSell.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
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
                                    ItemSell* w = Build<ItemSell>(parent, "ItemSell");
                                    // The sell button's own object serves as the target of the
                                    // quest arrow.
                                    if (widgets::Button* sell = w->sellButton.get()) w->itemExtractFrame = sell->gameObject();
                                    return w->gameObject();
                                });
}

void ItemSell::Show() {
    SellWindowFrame::Show();
    engine::Ref<ItemSell> self(this);
    Invoke("ShowItemExtractQuestArrow", 0.5f, [self] {
        if (ItemSell* s = self.get()) s->ShowItemExtractQuestArrow();
    });
}

void ItemSell::AddItem() {
    sellItemList.clear();
    for (const auto& ref : InventoryManager::Instance()->GetSellItemList()) {
        Item* candidate = ref.get();
        // Entries whose slot is gone or holds no record get no row.
        if (!candidate || !candidate->itemInfo) continue;
        if (ItemSellItem* row = ItemSellItem::Create(list.GridObject())) AddRow(row, candidate->itemInfo);
    }
    UpdateSellButton();
    ResetView();
}

void ItemSell::ShowItemExtractQuestArrow() {
    if (MissionManager::GetCurrentMissionID() == eMissionID::ItemExtract && itemExtractFrame)
        SelectArrow::DoShow(itemExtractFrame.get(), GUIDE_ARROW_DEPTH);
}

int64_t ItemSell::Extract(const std::shared_ptr<ItemInfo>& record, std::vector<AssetInfoClass>& toMail) {
    if (!record) return 0;
    InventoryManager* bag = InventoryManager::Instance();
    // Kind, amount and reward are read before the record leaves the bag, so the removal cannot
    // affect them.
    const eAssetType kind = record->GetAssetForSell();
    const int amount = record->GetAssetAmountForSell();
    ItemInfo::Ptr reward = kind == eAssetType::Item ? record->GetItemForSell() : nullptr;
    bag->RemoveItem(record);
    if (kind != eAssetType::Item) return amount;
    ItemInfo::Ptr payout = reward ? ItemData::Instance()->GetItem(*reward) : nullptr;
    if (!payout || amount <= 0) return 0;
    // AddItem returns what did not fit: with 10 due and room for 7, the other 3 become a mail
    // line. Item rewards never add to the returned sum, hence the 0 below.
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
    // True tells the caller that a message was already shown, so it skips its own.
    if (toMail.empty()) return false;
    Util::SendMail(Locale::Text("아이템 분해"), toMail);
    Toast::Show(eToastType::NormalMessage, eToastMessage::SentItemToMail, 2.3f);
    return true;
}

void ItemSell::OnClick_Sell() {
    SoundManager::PlayButtonClick();
    int64_t gold = 0;
    std::vector<AssetInfoClass> toMail;
    // The loop walks a copy, so changes to sellItemList during the sale cannot disturb it.
    const auto rows = sellItemList;
    for (const auto& ref : rows) {
        ItemSellItem* row = ref.get();
        Item* w = row ? row->GetItem() : nullptr;
        if (!w) continue;
        // Unfollow comes while the slot still has its record; Extract then takes that record out
        // of the bag.
        Unfollow(w);
        if (w->itemInfo) gold += Extract(w->itemInfo, toMail);
    }
    if (MissionManager::GetCurrentMissionID() == eMissionID::ItemExtract) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
    InventoryUI::CheckExistNewEquip();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    // Gold is booked before the mail check, because that check may end the method early.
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
