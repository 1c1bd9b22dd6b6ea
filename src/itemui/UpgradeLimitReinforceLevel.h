#pragma once
// The reinforce limit upgrade window (window UpgradeLimitReinforceLevel): raises the player's highest
// reinforce level once the S items of the placed heroes reach the required total. No other cost; the raise
// goes out with the next save.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class UpgradeLimitReinforceLevel : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr float PROGRESS_TIME = 2.0f;

    engine::Ref<widgets::Label> info, okLabel, title;
    engine::Ref<engine::GameObject> buttonContainer, progressContainer;
    engine::Ref<widgets::Sprite> progress;
    int beforeLimitLevel = 0;

    void Show() override;
    void ShowSuccess();
    void OnClick_Ok();

    static void RegisterTemplate();  // "Prefabs/MessageBox/UpgradeLimitReinforceLevel"

private:
    engine::Routine coProcess();
};
