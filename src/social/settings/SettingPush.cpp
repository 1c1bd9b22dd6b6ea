/*
 * Supplies an option window with its title and its single row of two buttons, and stores the pick
 * on apply.
 */
#include "social/settings/SettingPush.h"

#include "core/Locale.h"
#include "core/SoundManager.h"

void SettingPush::RegisterTemplate() {
    Register("SettingPush", {2}, [](engine::GameObject* go) { return go->AddComponent<SettingPush>(); });
}

std::string SettingPush::Title() const { return Locale::Text("푸시 알림 설정"); }

std::vector<OptionWindow::Row> SettingPush::Rows() const {
    // 켜기 comes first, so on is stored as 0 and off as 1.
    return {{eOptionType::PushArlamOnOff, Locale::Text("푸시 알림"), eOptionControl::Button,
             {Locale::Text("켜기"), Locale::Text("끄기")}}};
}

void SettingPush::OnClick_Apply() {
    SoundManager::PlayButtonClick();
    ApplyRows();  // the window stays; the player closes it with cancel
}
