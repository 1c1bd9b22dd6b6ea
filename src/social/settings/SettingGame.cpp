/*
 * Supplies the game options window with its five option rows and four on/off switches. The rows go
 * through the OptionWindow base, while the switches are driven by one table that RegisterTemplate,
 * Show and OnClick_Apply all walk. Show copies the stored options into the toggles, and a changed
 * toggle reaches GameOption only in OnClick_Apply, which afterwards tells the dependent systems to
 * update.
 */
#include "social/settings/SettingGame.h"

#include "battlemenu/SeasonPvPBest.h"
#include "core/Format.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SystemUtil.h"

namespace P = ItemWindowParts;

namespace {

// Ties one option to its three widgets through pointers to members, so the table can be constant
// and still work on whichever window instance runs the loop. The texts are held as keys and
// translated in Show, not when the table is set up.
struct Switch {
    engine::Ref<widgets::Label> SettingGame::*title;
    engine::Ref<widgets::Label> SettingGame::*label;
    engine::Ref<widgets::Toggle> SettingGame::*toggle;
    std::string_view titleKey;
    std::string_view labelKey;
    eOptionType option;
};

// The position in the table is also the widget name: the first entry uses "Switch0", the last
// "Switch3". Reordering the entries therefore moves the options to other holders.
const Switch kSwitches[] = {
    {&SettingGame::optionTitle, &SettingGame::toggleDisplayLabel, &SettingGame::toggleDisplay,
     Locale::Key("시즌 PvP 1위 유저\r\n표시 방법"), Locale::Key("경외심 표현 가능할때만 표시"), eOptionType::SeasonBestUserDisplay},
    {&SettingGame::hibernationOptionTitle, &SettingGame::hibernationToggleLabel, &SettingGame::hibernationToggle,
     Locale::Key("자동 절전 모드"), Locale::Key("자동 최대 절전 모드 사용"), eOptionType::HibernationEnable},
    {&SettingGame::combatTextShowOptionTitle, &SettingGame::combatTextShowToggleLabel,
     &SettingGame::combatTextShowToggle, Locale::Key("데미지 표시"), Locale::Key("데미지 표시"), eOptionType::ShowCombatText},
    {&SettingGame::swaitchAppOptionTitle, &SettingGame::swaitchAppToggleLabel, &SettingGame::switchAppToggle,
     Locale::Key("앱 전환 시\r\n일시 정지"), Locale::Key("일시 정지"), eOptionType::SwitchAppOnPause},
};

}  // namespace

void SettingGame::RegisterTemplate() {
    // The numbers are the choices of each row and must match Rows() in order: 3 delays, 3 damage
    // text modes, 2 sizes, 3 delays, and 0 for the slider, which has no choices.
    Register(
        "SettingGame", {3, 3, 2, 3, 0}, [](engine::GameObject* go) { return go->AddComponent<SettingGame>(); },
        [](OptionWindow* w, engine::GameObject* body) {
            // The cast is valid because the factory passed just above creates a SettingGame.
            auto* game = static_cast<SettingGame*>(w);
            int i = 0;
            for (const Switch& s : kSwitches) {
                engine::GameObject* holder = P::Object(body, "Switch" + std::to_string(i++));
                game->*s.title = engine::Ref<widgets::Label>(P::Label(holder, "Title"));
                widgets::Toggle* t = P::Toggle(holder, "Toggle", {});
                game->*s.toggle = engine::Ref<widgets::Toggle>(t);
                game->*s.label = engine::Ref<widgets::Label>(P::Label(t->gameObject(), "Label"));
            }
        });
}

std::string SettingGame::Title() const { return Locale::Text("게임 설정"); }

std::vector<OptionWindow::Row> SettingGame::Rows() const {
    // The number is fixed and only the unit is translated: "30{0}" with "초" becomes "30초". The
    // list serves both the auto-save and the power saving row.
    const std::vector<std::string> delays{Format::Str("30{0}", Locale::Text("초")), Format::Str("1{0}", Locale::Text("분")),
                                          Format::Str("3{0}", Locale::Text("분"))};
    return {{eOptionType::AutoSaveDelay, Locale::Text("자동 저장 간격"), eOptionControl::Button, delays},
            {eOptionType::CombatShowText, Locale::Text("데미지 표시"), eOptionControl::Button,
             {Locale::Text("모두"), Locale::Text("내 공격만"), Locale::Text("적 공격만")}},
            {eOptionType::CombatTextSize, Locale::Text("데미지 텍스트 크기"), eOptionControl::Button,
             {Locale::Text("보통"), Locale::Text("작게")}},
            {eOptionType::HibernationDelay, Locale::Text("자동 절전 모드"), eOptionControl::Button, delays},
            {eOptionType::HibernationScreenBright, Locale::Text("절전 모드\r\n화면 밝기"), eOptionControl::Slider, {}}};
}

void SettingGame::Show() {
    OptionWindow::Show();
    for (const Switch& s : kSwitches) {
        P::SetText(this->*s.title, Locale::Text(s.titleKey));
        P::SetText(this->*s.label, Locale::Text(s.labelKey));
        // Any stored value other than 0 shows as on; OnClick_Apply writes back only 1 or 0.
        if (widgets::Toggle* t = (this->*s.toggle).get()) t->Set(GameOption::GetOptionValue(s.option) != 0, false);
    }
}

void SettingGame::OnClick_Apply() {
    SoundManager::PlayButtonClick();
    // Rows and switches are both stored before the three calls below, which take no values and so
    // depend on the options already being in place.
    ApplyRows();
    for (const Switch& s : kSwitches)
        if (const widgets::Toggle* t = (this->*s.toggle).get()) GameOption::SetOptionValue(s.option, t->value() ? 1 : 0);
    SeasonPvPBest::Instance()->CheckCanShow();
    DataManager::Instance()->SetSaveDelayTime();
    SystemUtil::Instance()->SetShowPowerSavingProgress();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
