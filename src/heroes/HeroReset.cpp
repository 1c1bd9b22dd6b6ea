/*
 * Resets one of three kinds of hero progress and returns part of what was spent on it.
 * currentTabIndex chooses the kind: 0 for reinforcement, 1 for skills, 2 for stat levels. It
 * decides the amount in GetSpentAmount, the texts and icons in ShowTab, and the branch taken in
 * OnClick_Reset. selectedResetItem is the optional ticket, which raises the refund from 90% to
 * 100%. OnClick_Reset takes one bead and the chosen ticket, pays the refund, resets the levels,
 * saves and closes the window.
 */
#include "heroes/HeroReset.h"

#include <algorithm>

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilNumber.h"
#include "engine/Templates.h"
#include "heroes/HeroInfoUI.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "social/MailInfo.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

void HeroReset::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "HeroReset",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "HeroReset");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<HeroReset>();
        engine::Ref<HeroReset> self(w);
        auto tap = [self](void (HeroReset::*handler)()) {
            return [self, handler] {
                if (HeroReset* s = self.get()) (s->*handler)();
            };
        };
        w->title = P::Label(body, "Title");
        void (HeroReset::*tabs[3])() = {&HeroReset::OnClick_Tab1, &HeroReset::OnClick_Tab2, &HeroReset::OnClick_Tab3};
        for (int i = 0; i < 3; ++i) {
            widgets::Button* b = P::Button(body, "Tab" + std::to_string(i + 1), tap(tabs[i]));
            // Border and icon sprites are the buttons' own sprite components, which is why ShowTab
            // can find a Button on the icon's object.
            w->tabBorder[i] = b->gameObject()->GetComponent<widgets::Sprite>();
            w->tabLabel[i] = P::Label(b->gameObject(), "Label");
        }
        void (HeroReset::*assets[2])() = {&HeroReset::OnClick_Asset1, &HeroReset::OnClick_Asset2};
        for (int i = 0; i < 2; ++i) {
            w->assetLabel[i] = P::Label(body, "AssetLabel" + std::to_string(i + 1));
            w->assetIcon[i] = P::Button(body, "Asset" + std::to_string(i + 1), tap(assets[i]))
                                  ->gameObject()->GetComponent<widgets::Sprite>();
            w->assetAmount[i] = P::Label(body, "AssetAmount" + std::to_string(i + 1));
        }
        w->info = P::Label(body, "Info");
        w->resetButton = P::Button(body, "Reset", tap(&HeroReset::OnClick_Reset));
        w->reset = P::Label(w->resetButton->gameObject(), "Label");
        w->optionItemLabel = P::Label(body, "OptionItemLabel");
        // The plus button and the ticket icon share one place and one handler. OnClick_ResetItem
        // tells the two cases apart by whether a ticket is already chosen.
        w->plusButtonContainer = P::Button(body, "Plus", tap(&HeroReset::OnClick_ResetItem))->gameObject();
        w->removeButtonContainer = P::Button(body, "Remove", tap(&HeroReset::OnClick_RemoveResetItem))->gameObject();
        w->resetIcon = P::Button(body, "ResetIcon", tap(&HeroReset::OnClick_ResetItem))->gameObject()->GetComponent<widgets::Sprite>();
        w->resetItemAmountLabel = P::Label(body, "ResetItemAmount");
        // The tabs under the title; refund, cost and the ticket slot one to a line, the note and the
        // reset button below. The chosen ticket's icon takes the plus button's place, its remove beside it.
        P::PlaceAll(body, {{"Title", {0, 480}, {600, 60}},
                           {"Tab1", {-220, 380}, {200, 64}},
                           {"Tab2", {0, 380}, {200, 64}},
                           {"Tab3", {220, 380}, {200, 64}},
                           {"AssetLabel1", {-150, 240}, {240, 70}},
                           {"Asset1", {40, 240}, {90, 90}},
                           {"AssetAmount1", {190, 240}, {180, 40}},
                           {"AssetLabel2", {-150, 120}, {240, 70}},
                           {"Asset2", {40, 120}, {90, 90}},
                           {"AssetAmount2", {190, 120}, {180, 40}},
                           {"OptionItemLabel", {-150, 0}, {240, 70}},
                           {"Plus", {40, 0}, {90, 90}},
                           {"ResetIcon", {40, 0}, {90, 90}},
                           {"Remove", {140, 0}, {60, 60}},
                           {"ResetItemAmount", {40, -65}, {120, 30}},
                           {"Info", {0, -180}, {620, 120}},
                           {"Reset", {0, -400}, {240, 72}}});
        return go;
    });
}

void HeroReset::Show(UserCharacterInfo* shown) {
    hero = shown;
    // No tab has the index -1, so ShowTab(0) below does not return early when the window is opened
    // again on tab 0.
    currentTabIndex = -1;
    P::SetText(title, Locale::Text("영웅 초기화"));
    constexpr std::string_view tabs[3] = {Locale::Key("강화 레벨"), Locale::Key("스킬 레벨"), Locale::Key("스텟 레벨")};
    for (int i = 0; i < 3; ++i) P::SetText(tabLabel[i], Locale::Text(tabs[i]));
    P::SetText(reset, Locale::Text("초기화"));
    ItemInfo::Ptr ticket = ItemData::Instance()->GetItem(eItemID::ReturnTicket);
    P::SetText(optionItemLabel,
               Format::Str("{0}\r\n({1}):", Locale::Text("옵션 아이템"), ticket ? ticket->GetItemName(false) : std::string()));
    oblivionBead = ItemData::Instance()->GetItem(eItemID::OblivionBead);
    dust = ItemData::Instance()->GetItem(eItemID::DustOfSoul);
    selectedResetItem.reset();
    ShowTab(0);
    // Runs after ShowTab because it rewrites the note and the refund amount, which depend on the
    // current tab. It also puts the ticket slot back to its empty look.
    DoRemoveReturnTicket();
}

// What was invested in the kind of progress on the current tab. Without a hero, or before a tab is
// chosen, the result is 0, which leaves the reset button disabled.
int64_t HeroReset::GetSpentAmount() const {
    if (!hero) return 0;
    switch (currentTabIndex) {
        case 0: return hero->GetTotalAmountHonorForRefund();
        case 1: return hero->GetRefundAmountGoldForSkill();
        case 2: return hero->GetTotalDustAmountForStatLevelUp();
        default: return 0;
    }
}

// With 1000 spent, the refund is 900 without a ticket and 1000 with one. The label and the payout
// both use this method, so the player gets the amount that was shown.
int64_t HeroReset::GetReturnAmount() const {
    const float factor = selectedResetItem ? 1.0f : 0.9f;
    return Util::ToLong(factor * static_cast<float>(GetSpentAmount()));
}

// Choosing the current tab again changes nothing. A chosen ticket is kept when the tab changes, so
// the new tab's refund counts it too.
void HeroReset::ShowTab(int index) {
    if (index == currentTabIndex) return;
    currentTabIndex = index;
    // This matters for tabs 0 and 1. Tab 2 refunds an item, so the code branches on the index and
    // uses dust there instead.
    returnAsset = index == 0 ? eAssetType::RebirthPoint : eAssetType::Gold;
    // With nothing to give back, the hero has nothing to reset, so the button is off. This needs
    // the new currentTabIndex, set above.
    P::SetEnabled(resetButton, GetReturnAmount() > 0);
    std::vector<engine::Ref<widgets::Label>> labels(tabLabel.begin(), tabLabel.end());
    std::vector<engine::Ref<widgets::Sprite>> borders(tabBorder.begin(), tabBorder.end());
    P::ColorTabs(labels, borders, index);
    widgets::Sprite* refundIcon = assetIcon[0].get();
    if (index == 2) {
        P::SetText(assetLabel[0], Format::Str("{0}:", Locale::Text("반환 아이템")));
        if (refundIcon && dust) refundIcon->SetSpriteName(dust->GetTransparentSprite());
    } else {
        P::SetText(assetLabel[0], Format::Str("{0}:", index == 0 ? Locale::Text("반환\r\n환생 포인트") : Locale::Text("반환 골드")));
        if (refundIcon) refundIcon->SetSpriteName(Util::GetAssetSprite(returnAsset));
    }
    P::SetText(assetLabel[1], Format::Str("{0}:", Locale::Text("필요 아이템")));
    if (widgets::Sprite* s = assetIcon[1].get(); s && oblivionBead) s->SetSpriteName(oblivionBead->GetTransparentSprite());
    P::SetText(assetAmount[1], "1");
    UpdateInfoText();
    // Each icon is also a button, so its normal sprite is brought in line with the picture just
    // set.
    for (const auto& ref : assetIcon)
        if (widgets::Sprite* s = ref.get())
            if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
}

void HeroReset::UpdateInfoText() {
    P::SetText(assetAmount[0], ExtensionMethods::ToNumberFormat(GetReturnAmount()));
    constexpr std::string_view keys[3] = {
        Locale::Key("* 영웅의 강화 레벨을 초기화 하며\r\n투자된 환생 포인트의 90%를 돌려 받습니다."),
        Locale::Key("* 영웅의 모든 스킬 레벨을 초기화 하며\r\n투자된 골드의 90%를 돌려 받습니다."),
        Locale::Key("* 영웅의 모든 스텟 레벨을 초기화 하며\r\n투자된 아이템의 90%를 돌려 받습니다.")};
    // The clamp keeps the lookup inside the three texts even if no tab has been chosen yet.
    const std::string_view key = keys[std::clamp(currentTabIndex, 0, 2)];
    std::string text = Locale::Text(key);
    // The percentage is swapped in the translated text, so a translation has to contain "90%"
    // literally for this to work. The replacement is 11 characters long, and the search goes on
    // behind it.
    if (selectedResetItem)
        for (size_t at = text.find("90%"); at != std::string::npos; at = text.find("90%", at + 12))
            text.replace(at, 3, "[b]100%[/b]");
    P::SetText(info, text);
}

// A tap on the empty slot chooses a ticket; a tap on a filled one just explains it. Choosing does
// not use the ticket up, which happens in OnClick_Reset.
void HeroReset::OnClick_ResetItem() {
    SoundManager::PlayButtonClick();
    ItemInfo::Ptr ticket = ItemData::Instance()->GetItem(eItemID::ReturnTicket);
    if (!ticket) return;
    if (selectedResetItem) {
        ToolTip::Show(ticket, resetIcon ? resetIcon->gameObject() : gameObject(), ePosDirection::Auto);
        return;
    }
    InventoryManager* bag = InventoryManager::Instance();
    Item* cell = bag->GetItem(*ticket);
    if (!cell || !cell->itemInfo) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::NoItemInInventory, 2.3f);
        return;
    }
    // Set before UpdateInfoText, which reads it to show the full refund and the 100% note.
    selectedResetItem = cell->itemInfo;
    P::SetText(resetItemAmountLabel, Format::Str("1/{0}", bag->GetItemCount(*ticket)));
    P::SetActive(removeButtonContainer, true);
    if (widgets::Sprite* s = resetIcon.get()) {
        s->gameObject()->SetActive(true);
        s->SetSpriteName(ticket->GetTransparentSprite());
    }
    if (widgets::Label* l = resetItemAmountLabel.get()) l->gameObject()->SetActive(true);
    // The icon now stands where the plus button was, so that button has to go.
    P::SetActive(plusButtonContainer, false);
    UpdateInfoText();
}

// Undoes the choice of a ticket without touching the bag. UpdateInfoText comes last, so that the
// amount falls back to 90%.
void HeroReset::DoRemoveReturnTicket() {
    P::SetActive(removeButtonContainer, false);
    if (widgets::Sprite* s = resetIcon.get()) s->gameObject()->SetActive(false);
    if (widgets::Label* l = resetItemAmountLabel.get()) l->gameObject()->SetActive(false);
    P::SetActive(plusButtonContainer, true);
    selectedResetItem.reset();
    UpdateInfoText();
}

// Tab 2 returns an item and shows that item's tooltip; the other tabs return a currency and show
// its name.
void HeroReset::OnClick_Asset1() {
    SoundManager::PlayButtonClick();
    widgets::Sprite* icon = assetIcon[0].get();
    if (!icon) return;
    if (currentTabIndex == 2)
        ToolTip::Show(dust, icon->gameObject(), ePosDirection::Auto);
    else
        ToolTip::Show(icon->gameObject(), Util::GetAssetString(returnAsset), ePosDirection::Auto, false);
}

void HeroReset::OnClick_Asset2() {
    SoundManager::PlayButtonClick();
    if (widgets::Sprite* icon = assetIcon[1].get(); icon && oblivionBead)
        ToolTip::Show(icon->gameObject(), oblivionBead->GetItemTooltipWithTitle(), ePosDirection::Auto, false);
}

// The bead and a chosen ticket are both checked before either is consumed, so a shortage costs
// nothing. The ticket is counted again because it was chosen earlier and not reserved.
void HeroReset::OnClick_Reset() {
    SoundManager::PlayButtonClick();
    if (!hero || !oblivionBead || !dust) return;
    InventoryManager* bag = InventoryManager::Instance();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (bag->GetItemCount(eItemID::OblivionBead) < 1) {
        stack->Show(this, K::NotEnoughItemConfirm, oblivionBead, 1);
        return;
    }
    if (selectedResetItem) {
        if (bag->GetItemCount(eItemID::ReturnTicket) < 1) {
            stack->Show(this, K::NotEnoughItemConfirm, ItemData::Instance()->GetItem(eItemID::ReturnTicket), 1);
            return;
        }
    }
    // The refund is also read before the levels are reset, since it is computed from what they
    // cost.
    const int64_t a = GetReturnAmount();  // the chosen ticket still counts
    if (selectedResetItem) bag->ConsumeItem(eItemID::ReturnTicket, 1);
    bag->ConsumeItem(eItemID::OblivionBead, 1);
    DataManager* data = DataManager::Instance();
    if (currentTabIndex == 2) {
        // A mail entry holds at most one stack, so the refund is split, with the number of mails
        // rounded up. For 250 items and stacks of 100 that is (250 + 99) / 100 = 3 mails. The
        // lower bound of 1 prevents a division by zero.
        const int64_t stack_ = std::max<int64_t>(1, dust->GetMaxStackCount());
        const int64_t mails = (a + stack_ - 1) / stack_;
        for (int64_t i = 0; i < mails; ++i) {
            MailInfo mail;
            mail.title = Locale::Text("반환 아이템");
            AssetInfoClass entry;
            entry.assetType = eAssetType::Item;
            entry.itemID = eItemID::DustOfSoul;
            entry.itemQuility = dust->itemQuality;
            // Each mail takes what is left, up to a full stack: 250 items give 100, 100 and 50.
            entry.amount = std::clamp<int64_t>(a - i * stack_, 0, stack_);
            mail.assetList.push_back(entry);
            data->userData->AddMail(std::move(mail), MAIL_DAYS);
        }
        Toast::Show(eToastType::NormalMessage, Locale::Text("아이템이 우편함으로 발송되었습니다."), 0, 2.3f);
        hero->ResetAllStatLevel();
    } else if (currentTabIndex == 1) {
        data->UpdateAsset(eAssetType::Gold, a);
        hero->ResetAllSkill();
    } else {
        data->UpdateAsset(eAssetType::RebirthPoint, a);
        hero->ResetReinforceLevel();
    }
    // The ticket is spent by now, so the slot is cleared while the window is still there.
    DoRemoveReturnTicket();
    if (HeroInfoUI* view = HeroInfoUI::Live()) view->UpdateInfo(true);
    // Saving comes after the costs, the refund and the reset, so that one save holds them all.
    data->ForceSaveData(false, false, false);
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
}
