#pragma once
// One row of the quest tab: an idle quest's icon, name, level, silver per cycle and cycle progress, with
// its buttons: open (or +1 level), +10 levels and as many levels as the silver allows. A touch on the row
// collects a finished cycle's silver. The extra buttons show after a level-up and hide 5 s later.
#include <array>
#include <cstdint>

#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

class QuestInfo;
namespace widgets {
class Button;
class Label;
class Sprite;
class TouchBox;
}  // namespace widgets

class QuestItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "QuestItem";
    static constexpr float OTHER_BUTTON_TIME = 5;  // seconds the extra buttons stay after a level-up
    static constexpr int MAX_LEVEL_UP = 1000;       // the most levels one maximum level-up takes
    static constexpr int REDRAW_FRAMES = 60;

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title, level, toGetAmount;
    engine::Ref<widgets::Sprite> progressBar, progressFrame, progressAssetIcon;
    engine::Ref<widgets::Label> leftTIme, touchHere;
    std::array<engine::Ref<widgets::Button>, 3> button;  // 0 open or +1, 1 +10, 2 maximum
    std::array<engine::Ref<widgets::Label>, 3> buttonLabel;
    std::array<engine::Ref<widgets::Label>, 2> buttonAmount;
    engine::Ref<engine::GameObject> otherButton;  // buttons 1 and 2
    engine::Ref<widgets::Sprite> goldIcon;
    engine::Ref<widgets::TouchBox> dragCollider;
    engine::Ref<widgets::Sprite> activeFrame;  // the guide arrow's target for opening missions
    float sumTime = 0;
    bool isNextQuest = false;
    bool touched = false;

    void Init(int questIndex);  // binds the row to quest `questIndex` of the player's list
    QuestInfo* GetQuestInfo() const;  // null while unbound
    void UpdateInfo();
    void UpdateTime();
    void UpdateTime(const QuestInfo* quest);  // with the quest this step already found

    void OnClick_LevelUp1();
    void OnClick_LevelUp2();
    void OnClick_LevelUp3();
    void OnClick_GetReward();
    void OnClick_HideOtherButton();
    void OnClick_HideOtherButton2();
    void HideOtherButton();

    void DoOpen();
    void DoLevelUp(int n);
    void DoGet();
    void SetAuto();
    void SetIsNextQuest(bool isNext);
    void OnEnableButton(bool enable);
    void SetActiveFrame(bool) {}
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();  // "Prefabs/UI/QuestItem"

protected:
    void FixedUpdate() override;  // the extra buttons' timer, the progress, the texts every 60 frames

private:
    void ShowOtherButton(bool show);
    int questIndex_ = -1;
};
