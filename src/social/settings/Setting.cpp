/*
 * Builds the settings menu and sends each of its buttons to a window, a link or a games-service
 * view. One table pairs the labels with their handlers; the template builder makes a button from
 * each entry, and Show looks the labels up again at each opening, so they follow the current
 * language. The coupon and credit buttons stand outside the table and are handled by hand.
 * Handlers play the click sound first and then open their target, mostly through Open.
 */
#include "social/settings/Setting.h"

#include "core/DeploymentConfig.h"
#include "core/GPGSManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "phone/Links.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {

using Handler = void (Setting::*)();

// The labelled buttons, by label index.
struct MenuButton {
    std::string_view label;
    Handler handler;
};
// The position in this table is shared: kButtonNames runs in the same order, buttonLabel in the
// header has 11 places for it, and the builder picks out entries 0, 2 and 4 by number. A new or
// moved entry needs all of these changed with it.
const MenuButton kButtons[] = {
    {Locale::Key("공지 사항"), &Setting::OnClick_Notice},
    {Locale::Key("성능"), &Setting::OnClick_Performance},
    {Locale::Key("게임 설정"), &Setting::OnClick_SettingGame},
    {Locale::Key("사운드"), &Setting::OnClick_Sound},
    {Locale::Key("푸시 알림"), &Setting::OnClick_Push},
    {Locale::Key("문의"), &Setting::OnClick_Contact},
    {Locale::Key("리뷰"), &Setting::OnClick_Review},
    {Locale::Key("계정 설정"), &Setting::OnClick_Account},
    {Locale::Key("언어 설정"), &Setting::OnClick_Language},
    {Locale::Key("업적"), &Setting::OnClick_Archivement},
    {Locale::Key("랭킹"), &Setting::OnClick_Ranking},
};

// The buttons' object names, in the same order.
const char* const kButtonNames[] = {"Notice",  "Performance", "SettingGame", "Sound",       "Push",   "Contact",
                                    "Review",  "Account",     "Language",    "Archivement", "Ranking"};

}  // namespace

void Setting::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Setting";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "Setting");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<Setting>();
        engine::Ref<Setting> self(w);
        // Turns a member function into a tap callback. The callback holds a Ref to the menu and
        // tests it at each tap, so nothing is called when the Ref yields null.
        auto tap = [self](Handler h) {
            return [self, h] {
                if (Setting* s = self.get()) (s->*h)();
            };
        };
        w->title = P::Label(body, "Title");
        engine::GameObject* gridObject = P::Object(body, "Grid");
        w->grid = gridObject->AddComponent<widgets::Grid>();
        for (size_t i = 0; i < std::size(kButtons); ++i) {
            widgets::Button* b = P::Button(gridObject, kButtonNames[i], tap(kButtons[i].handler));
            w->buttonLabel[i] = P::Label(b->gameObject(), "Label");
            if (i == 0) w->notice = engine::Ref<engine::GameObject>(b->gameObject());
            if (i == 2) w->gameSetting = b;
            if (i == 4) w->push = b;
        }
        // These two are made after the table's buttons, so they follow them in the grid and the
        // label loop in Show does not reach them.
        w->coupon = P::Button(gridObject, "Coupon", tap(&Setting::OnClick_Coupon));
        P::Label(w->coupon->gameObject(), "Label")->SetText("Coupon");
        w->credit = P::Button(gridObject, "Credit", tap(&Setting::OnClick_Credit));
        w->creditLabel = P::Label(w->credit->gameObject(), "Label");
        w->creditLabel->SetText("Credit");
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // Three buttons to a line in cells of 220 x 110 below the title, the first line's middle at y 330.
        widgets::Layout::Place(w->title->gameObject(), {0, 470}, {480, 60});
        w->grid->cellWidth = 220;
        w->grid->cellHeight = 110;
        w->grid->maxPerLine = 3;
        gridObject->transform().SetLocalPosition({-220, 330, 0});
        // Runs once all 13 buttons exist, so that it sizes each of them. 200 x 90 in a cell of 220
        // x 110 leaves 20 units between neighbours, and three to a line makes five lines.
        for (engine::GameObject* b : gridObject->children()) widgets::Layout::Size(b, {200, 90});
        return go;
    });
}

void Setting::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("설정"));
    }
    P::SetText(buttonLabel[0], Locale::Text(kButtons[0].label));
    if (widgets::Button* c = credit.get()) {
        const bool korean = Locale::GetCurrentSupportLanguage() == eSupportLanguage::Korean;
        // Hidden for a multibyte language other than Korean. Korean keeps the button but turns it
        // into the terms of use, which matches the branch in OnClick_Credit.
        c->gameObject()->SetActive(!DataManager::IsMultibyteLanguage() || korean);
        if (korean) P::SetText(creditLabel, "이용 약관");  // as it stands, not looked up
    }
    // Comes after the credit button is shown or hidden, so the grid is arranged with that already
    // settled.
    if (widgets::Grid* g = grid.get()) g->Reposition();
    // Starts at 1 because the notice label was set above.
    for (size_t i = 1; i < std::size(kButtons); ++i) P::SetText(buttonLabel[i], Locale::Text(kButtons[i].label));
    P::SetEnabled(push, false);
}

// The menu passes itself as the receiver of the window's result, but its OnResult is empty, so
// whatever the opened window answers has no effect here.
void Setting::Open(eMessageBoxType kind) {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, kind);
}

// Does not go through Open because the notice window also needs the address of its page.
void Setting::OnClick_Notice() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::Notice, DataManager::GetPatchInfoURL(false));
}
void Setting::OnClick_Performance() { Open(eMessageBoxType::SettingPerformance); }
void Setting::OnClick_SettingGame() { Open(eMessageBoxType::SettingGame); }
void Setting::OnClick_Sound() { Open(eMessageBoxType::SettingSound); }
void Setting::OnClick_Push() { Open(eMessageBoxType::SettingPush); }
void Setting::OnClick_Contact() { Open(eMessageBoxType::SettingContact); }
void Setting::OnClick_Account() { Open(eMessageBoxType::SettingAccount); }
void Setting::OnClick_Language() { Open(eMessageBoxType::SettingLanguage); }
void Setting::OnClick_Coupon() { Open(eMessageBoxType::SettingCoupon); }

void Setting::OnClick_Review() {
    SoundManager::PlayButtonClick();
    phone::Links::Open(DeploymentConfig::Get().storePageUrl);
}

void Setting::OnClick_Archivement() {
    SoundManager::PlayButtonClick();
    // Set before the view opens, so the guard is already in force when the view covers the game.
    // The ranking handler keeps the same order.
    UIManager::Instance()->SetDontPause(SERVICE_VIEW_PAUSE_GUARD);
    GPGSManager::Instance()->ShowArchivement();
}

void Setting::OnClick_Ranking() {
    SoundManager::PlayButtonClick();
    UIManager::Instance()->SetDontPause(SERVICE_VIEW_PAUSE_GUARD);
    GPGSManager::Instance()->ShowLeaderBoard();
}

void Setting::OnClick_Credit() {
    SoundManager::PlayButtonClick();
    // Tests the language in the same way as Show does for the button's text; change both together,
    // or the label and the target part ways. The path is joined without a separator, so the
    // configured site address has to end with a slash.
    if (Locale::GetCurrentSupportLanguage() == eSupportLanguage::Korean)
        phone::Links::Open(DeploymentConfig::Get().makerSiteUrl + "Policy/KR/");
    else
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::Credit);
}
