#pragma once
// The daily quest panel of the achievement window: today's quest with the time left, its step line, the
// progress of the current step, the step's reward and its claim, and the switch of the side notice.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class DailyQuestData;

namespace widgets {
class Button;
class Label;
class Sprite;
class Toggle;
}  // namespace widgets

class DailyQuestUI : public engine::Behaviour {
public:
    static constexpr int REDRAW_FRAMES = 30;

    engine::Ref<widgets::Label> title, infoTitle, info;
    engine::Ref<widgets::Sprite> progress;
    engine::Ref<widgets::Label> progressLabel;
    engine::Ref<widgets::Button> getButton;
    engine::Ref<widgets::Label> getLabel;
    engine::Ref<widgets::Sprite> rewardIcon;
    engine::Ref<widgets::Label> rewardLabel;
    engine::Ref<widgets::Toggle> alramToggle;
    engine::Ref<widgets::Label> alramLabel;
    engine::Ref<engine::GameObject> disableObject;  // the cover of a completed quest
    DailyQuestData* dailyQuestData = nullptr;
    std::string questTitle, remainTitle;

    void Show();  // the window opens
    void UpdateInfo();
    void OnClick_Get();
    void OnClick_RewardInfo();
    void OnClick_Toggle();

    // The panel with its parts under `parent`, made in code (what the window template holds).
    static DailyQuestUI* Make(engine::GameObject* parent);

protected:
    void Update() override;
};
