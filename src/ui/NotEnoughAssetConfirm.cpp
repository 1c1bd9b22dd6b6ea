/*
 * Builds and fills the notice for a currency the player is short of. RegisterTemplate registers a
 * builder that makes the window, the body shared with the item notice and a store button. Show
 * then writes icons, texts and amounts for one eAssetType and keeps that type in asset. The click
 * handlers take no type of their own: tooltip, earning hint and store tab all follow the type the
 * last Show stored, or Jewel before the first one.
 */
#include "ui/NotEnoughAssetConfirm.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "store/StoreUI.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"
#include "ui/ShortageNoticeLayout.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

void NotEnoughAssetConfirm::RegisterTemplate() {
    engine::Templates::Register(
        std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "NotEnoughAssetConfirm", [](engine::GameObject* parent) {
            engine::GameObject* go = WindowAssets::MakeWindow(parent, "NotEnoughAssetConfirm");
            auto* box = WindowAssets::MakeShortageNotice<NotEnoughAssetConfirm>(go, &NotEnoughAssetConfirm::OnClick_PurchaseAsset,
                                                   &NotEnoughAssetConfirm::plus);
            // The way to the store, which only the currency notice has.
            engine::Ref<NotEnoughAssetConfirm> self(box);
            // The handler captures a Ref and not box itself, so a click that arrives after the
            // notice is destroyed finds null and does nothing.
            widgets::Button* store = WindowAssets::MakeButton(WindowAssets::Body(go), "ButtonStore", [self] {
                if (NotEnoughAssetConfirm* b = self.get()) b->GoToStore();
            });
            widgets::Layout::Place(store->gameObject(), {0, -440}, {200, 72});  // above the frame's OK
            return go;
        });
}

std::string NotEnoughAssetConfirm::GetMessage(eAssetType type) {
    switch (type) {
        case eAssetType::Jewel: return Locale::Text("필요한 보석이 부족합니다.");
        case eAssetType::Silver: return Locale::Text("필요한 골드가 부족합니다.");
        case eAssetType::DungeonTicket: return Locale::Text("필요한 던전 티켓이 부족합니다.");
        case eAssetType::HonorPoint: return Locale::Text("필요한 명예 점수가 부족합니다.");
        case eAssetType::Item: return Locale::Text("필요한 아이템이 부족합니다.");
        default: return Locale::Text("필요한 재화가 부족합니다.");
    }
}

// A type without a tab of its own gives a negative number, which GoToStore tests for:
// DungeonTicket yields -1, and the store opens with no call to ShowTab.
int NotEnoughAssetConfirm::GetStoreTab(eAssetType type) {
    switch (type) {
        case eAssetType::Jewel: return 4;  // the real-money goods
        case eAssetType::Gold: return 3;
        case eAssetType::Silver: return 2;
        default: return -1;
    }
}

void NotEnoughAssetConfirm::Show(eAssetType type, int64_t need, bool showPlusIcon) {
    asset = type;
    amount = need;
    for (const auto& ref : assetIcon) {
        widgets::Sprite* s = ref.get();
        if (!s) continue;
        s->atlas = HudScene::GetAtlas(Util::GetAssetAtlas(type));
        s->SetSpriteName(Util::GetAssetSprite(type));
        // The icon is also a button with a normal sprite of its own, so the new name goes to both
        // and the button does not keep the previous currency's picture.
        if (auto* button = s->GetComponent<widgets::Button>()) button->normalSprite = s->spriteName();
    }
    const int kind = static_cast<int>(type);
    // A range test on the enum's numbers, both ends included. It depends on the order of
    // eAssetType: a type inserted between RebirthPoint and HonorPoint would lose its plus button
    // too.
    const bool noPlus = kind >= static_cast<int>(eAssetType::RebirthPoint) && kind <= static_cast<int>(eAssetType::HonorPoint);
    if (engine::GameObject* go = plus.get()) go->SetActive(showPlusIcon && !noPlus);
    if (widgets::Label* l = message.get()) l->SetText(GetMessage(type));
    if (widgets::Label* l = needTitle.get()) l->SetText(Locale::Text("필요량:"));
    if (widgets::Label* l = haveTitle.get()) l->SetText(Locale::Text("보유량:"));
    if (widgets::Label* l = needAmountLabel.get()) l->SetText(ExtensionMethods::ToNumberFormat(need));
    // The held amount is read once, here. OnResult is empty for this notice, so a later change
    // shows only after another Show.
    if (widgets::Label* l = haveAmountLabel.get())
        l->SetText(ExtensionMethods::ToNumberFormat(DataManager::Instance()->GetAssetAmount(type)));
    if (widgets::Label* l = okLabel.get()) l->SetText(Locale::Text("확인"));
}

void NotEnoughAssetConfirm::ShowIconTooltip(int index) {
    SoundManager::PlayButtonClick();
    // Both icons stand for the same currency; index only picks the sprite the tooltip is attached
    // to. The two callers pass 0 and 1, the whole range of assetIcon.
    if (widgets::Sprite* s = assetIcon[static_cast<size_t>(index)].get())
        ToolTip::Show(s->gameObject(), Util::GetAssetString(asset), ePosDirection::Auto, false);
}

void NotEnoughAssetConfirm::OnClick_Asset1() { ShowIconTooltip(0); }
void NotEnoughAssetConfirm::OnClick_Asset2() { ShowIconTooltip(1); }

void NotEnoughAssetConfirm::OnClick_PurchaseAsset() {
    SoundManager::PlayButtonClick();
    // Item has no earning hint here, so its click ends after the sound.
    if (asset == eAssetType::Item) return;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK, Util::GetAssetToolTipString(asset));
}

void NotEnoughAssetConfirm::GoToStore() {
    // The store menu is opened first, then the tab is chosen within it.
    MainMenu::Instance()->ShowMenu(eMainManu::Store, false);
    if (const int tab = GetStoreTab(asset); tab >= 0) StoreUI::ShowTab(tab);
}
