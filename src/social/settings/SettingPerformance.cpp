/*
 * Supplies the performance window with rows for graphics quality, frame rate and the frame rate
 * display, plus a help button. The rows are handled by the OptionWindow base; OnClick_Apply stores
 * them and then has DeviceManager put them into effect.
 */
#include "social/settings/SettingPerformance.h"

#include "core/DeviceManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "itemui/ItemWindowParts.h"
#include "social/settings/SettingsLayout.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"

void SettingPerformance::RegisterTemplate() {
    // Three rows with 3, 3 and 2 choices, in the order and number that Rows() returns.
    Register("SettingPerformance", {3, 3, 2},
             [](engine::GameObject* go) { return go->AddComponent<SettingPerformance>(); },
             [](OptionWindow* w, engine::GameObject* body) {
                 widgets::Button* help = ItemWindowParts::Button(body, "ButtonHelp", [self = engine::Ref<OptionWindow>(w)] {
                     // The Ref holds the base type, so it is cast back here. dynamic_cast of a
                     // null pointer gives null, so this one test covers a window that is gone as
                     // well as a wrong type.
                     if (auto* p = dynamic_cast<SettingPerformance*>(self.get())) p->OnClick_Help();
                 });
                 SettingsLayout::Place(help->gameObject(), SettingsLayout::CLOSE_X, SettingsLayout::TOP_Y, 80, 80);
             });
}

std::string SettingPerformance::Title() const { return Locale::Text("게임 성능"); }

std::vector<OptionWindow::Row> SettingPerformance::Rows() const {
    // Translated once and put behind each number, so the second choice reads "30 프레임" in Korean.
    const std::string frames = Locale::Text("프레임");
    return {{eOptionType::GameGraphics, Locale::Text("그래픽"), eOptionControl::Button,
             {Locale::Text("낮음"), Locale::Text("보통"), Locale::Text("높음")}},
            {eOptionType::GameFPS, "FPS", eOptionControl::Button,  // the same in every language
             {Format::Str("20 {0}", frames), Format::Str("30 {0}", frames), Format::Str("60 {0}", frames)}},
            {eOptionType::ShowFPS, Locale::Text("FPS 표시"), eOptionControl::Button,
             {Locale::Text("끄기"), Locale::Text("표시")}}};
}

void SettingPerformance::OnClick_Apply() {
    SoundManager::PlayButtonClick();
    // Must come first: the DeviceManager calls below get no arguments, so the new choices have to
    // be stored before they run.
    ApplyRows();
    DeviceManager::SetFrameRate();
    DeviceManager::SetGraphicsQuality();
    DeviceManager::SetShowFPS();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

void SettingPerformance::OnClick_Help() {
    SoundManager::PlayButtonClick();
    // Opens on top of the settings and stores nothing, so choices not yet applied are neither
    // saved nor dropped by this method.
    MessageBoxManager::Instance()->Show(
        this, eMessageBoxType::SimpleOK,
        Locale::Text("FPS(frames per second)는 초당 프레임 수를 의미하며, 설정값이 높을수록 게임 화면이 더욱 부드럽게 "
                     "표현되며, 최대 공격 속도등의 문제가 개선될 수 있지만 배터리량의 소모 및 기기의 발열도 가장 "
                     "큽니다. 그리고 기기의 성능이 낮을수록 설정된 FPS를 보장하지 않습니다."));
}
