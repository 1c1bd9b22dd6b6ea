/*
 * Builds the sale banner window, fills it and decides whether it opens at start. ShowIfSale is the
 * gate: it reads the sale state and the day's flag, then puts the window on the stack. Show fills
 * in the picture and the texts; afterwards each of the two buttons closes the window, one leading
 * on to the store and the other setting the flag that ShowIfSale reads.
 */
#include "store/Banner.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "core/UtilTime.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "server/SystemPopupManager.h"
#include "store/StoreUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

constexpr int CASH_TAB = 4;

}  // namespace

void Banner::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Banner";
    // A second call finds the path taken and leaves the first registration in place.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "Banner");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<Banner>();
        engine::Ref<Banner> self(w);
        widgets::Button* picture = WindowAssets::MakeButton(body, "Title", [self] {
            if (Banner* b = self.get()) b->OnClick_GoToStore();
        });
        // The sprite sits on the button's own object, so the picture itself is what the player
        // touches.
        w->title = picture->gameObject()->AddComponent<widgets::Sprite>();
        widgets::Button* check = WindowAssets::MakeButton(body, "Toggle", [self] {
            if (Banner* b = self.get()) b->OnClick_CheckShow();
        });
        w->toggle = check->gameObject();
        w->checkLabel = WindowAssets::MakeLabel(check->gameObject(), "Label");
        w->remainTime = WindowAssets::MakeLabel(body, "RemainTime");
        // The picture filling the window, the time left under it and the do-not-show control at the bottom.
        namespace L = widgets::Layout;
        L::Place(picture->gameObject(), {0, 80}, {600, 760});
        w->title->SetDimensions(600, 760);
        L::Place(w->remainTime->gameObject(), {0, -340}, {500, 40});
        L::Place(check->gameObject(), {0, -420}, {280, 64});
        return go;
    });
}

// The key changes with the day, so yesterday's flag no longer matches and the banner may open
// again without a reset.
std::string Banner::GetKey() { return Format::Str("Banner{0}", Util::NowOnTime(0)); }

std::string Banner::GetSpriteName() {
    switch (Locale::GetCurrentSupportLanguage()) {
        case eSupportLanguage::Korean: return "bannerkr";
        case eSupportLanguage::Japanese: return "bannerjp";
        case eSupportLanguage::German: return "bannerde";
        case eSupportLanguage::Portuguese: return "bannerbr";
        default: return "banneren";
    }
}

void Banner::Show() {
    if (widgets::Sprite* s = title.get()) s->SetSpriteName(GetSpriteName());
    if (widgets::Label* l = checkLabel.get()) l->SetText(Locale::Text("오늘 그만 보기"));
    SystemPopupManager* popups = SystemPopupManager::Instance();
    if (widgets::Label* l = remainTime.get()) {
        l->SetText(Format::Str("{0}: {1}", Locale::Text("남은 시간"), popups->GetFinishSaleRemainTime()));
        // The time is hidden when the sale has more than a month to run; the label is switched
        // both ways, so an earlier hiding does not stick.
        l->gameObject()->SetActive(!popups->IsSaleRemainOverOneMonth());
    }
}

void Banner::OnClick_GoToStore() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
    MainMenu::Instance()->ShowMenu(eMainManu::Store, false);
    StoreUI::ShowTab(CASH_TAB);
}

void Banner::OnClick_CheckShow() {
    SoundManager::PlayButtonClick();
    // Closing the banner in another way leaves the flag unset, and ShowIfSale may open it again
    // the same day.
    engine::Settings::SetInt(GetKey(), 1);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);
}

bool Banner::ShowIfSale() {
    // A day without a stored flag reads as 0, which counts as not dismissed.
    if (!SystemPopupManager::Instance()->DoSaleEvent() || engine::Settings::GetInt(GetKey(), 0) == 1) return false;
    MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::Banner);
    return true;
}
