/*
 * Offers the language choice as a single OptionWindow row and applies it in two steps.
 * OnClick_Apply only asks for confirmation; OnResult stores the choice and quits the game once the
 * player agrees.
 */
#include "social/settings/SettingLanguage.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "ui/MessageBoxManager.h"

void SettingLanguage::RegisterTemplate() {
    // One row with 20 choices, which must equal the number of names built in Rows(); a new
    // language needs both changed.
    Register("SettingLanguage", {20}, [](engine::GameObject* go) { return go->AddComponent<SettingLanguage>(); });
}

std::string SettingLanguage::Title() const { return Locale::Text("언어 설정"); }

std::vector<OptionWindow::Row> SettingLanguage::Rows() const {
    std::vector<std::string> names;
    // The order here is the order of the buttons, with the automatic choice first at index 0.
    for (std::string_view key : {Locale::Key("자동"), Locale::Key("한국어"), Locale::Key("영어"), Locale::Key("일본어"), Locale::Key("중국어(간체)"), Locale::Key("독일어"), Locale::Key("러시아어"), Locale::Key("포르투갈어"), Locale::Key("폴란드어"),
                            Locale::Key("스페인어"), Locale::Key("프랑스어"), Locale::Key("이탈리아어"), Locale::Key("인도네시아어"), Locale::Key("태국어"), Locale::Key("덴마크어"), Locale::Key("스웨덴어"),
                            Locale::Key("노르웨이어"), Locale::Key("네덜란드어"), Locale::Key("베트남어"), Locale::Key("터키어")})
        names.push_back(Locale::Text(key));
    return {{eOptionType::GameLanguage, Locale::Text("언어"), eOptionControl::Button, names}};
}

void SettingLanguage::OnClick_Apply() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm, Locale::Text("선택한 언어를 적용하기 위해 게임을 다시 실행해야합니다.\r\n적용 후 게임을 종료할까요?"));
}

void SettingLanguage::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    // Any other box or answer leaves the stored language as it was and this window open.
    if (messageBoxType != eMessageBoxType::SimpleConfirm || result != eMessageBoxResult::Confirm) return;
    // The choice has to be stored before Quit, or it would be lost with the running game.
    ApplyRows();
    GameManager::Instance()->Quit();
}
