/*
 * Describes the sound window's four rows, an on/off pair of buttons and a volume slider for
 * effects and for music, and brings the sound manager into line once they are applied.
 */
#include "social/settings/SettingSound.h"

#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "ui/MessageBoxManager.h"

void SettingSound::RegisterTemplate() {
    // One number for each entry of Rows(), in the same order: 2 buttons for an on/off row, 0 for a
    // slider.
    Register("SettingSound", {2, 0, 2, 0}, [](engine::GameObject* go) { return go->AddComponent<SettingSound>(); });
}

std::string SettingSound::Title() const { return Locale::Text("사운드 설정"); }

std::vector<OptionWindow::Row> SettingSound::Rows() const {
    const std::vector<std::string> offOn{Locale::Text("끄기"), Locale::Text("켜기")};
    return {{eOptionType::EffectSoundOnOff, Locale::Text("효과음"), eOptionControl::Button, offOn},
            {eOptionType::EffectSoundVolume, Locale::Text("효과음 볼륨"), eOptionControl::Slider, {}},
            {eOptionType::BackgroundSoundOnOff, Locale::Text("배경음"), eOptionControl::Button, offOn},
            {eOptionType::BackgroundSoundVolume, Locale::Text("배경음 볼륨"), eOptionControl::Slider, {}}};
}

void SettingSound::OnClick_Apply() {
    SoundManager::PlayButtonClick();
    // Must come first: the music test below reads the stored option.
    ApplyRows();
    SoundManager* sound = SoundManager::Instance();
    sound->SetBGMVolume(-1);
    sound->SetEffectVolume(-1);
    // 1 is the place of 켜기 in offOn.
    if (GameOption::GetOptionValue(eOptionType::BackgroundSoundOnOff) == 1)
        sound->PlayBGM("", 0, true, 0.3f);  // the next track of the rotation
    else
        sound->StopBGM();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
