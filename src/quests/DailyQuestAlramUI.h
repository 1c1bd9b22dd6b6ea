#pragma once
// The daily quest's side notice on the main screen: the quest's title beside a blinking icon, which turns
// into the reward icon while a step can be claimed; a touch opens the achievement window with the daily
// panel. It shows only while the player wishes (the server key + "DailyQuestAlram" setting), no beginner
// mission is left, the guild research notice is not shown and today's quest is not completed.
#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class DailyQuestAlramUI : public SingletonMono_Destroyable<DailyQuestAlramUI>, public iMessageBox {
public:
    static constexpr float ANI_TIME = 0.5f;        // seconds of one blink half
    static constexpr float SCALE_ANI_TIME = 0.4f;  // kept; no rule reads it
    static constexpr const char* OPTION_KEY = "DailyQuestAlram";  // after the server key: 1 shows, 0 hides

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::GameObject> contentContainer;
    engine::Ref<engine::GameObject> main;

    // ---- state
    bool inverseEffect = false;
    float sumTime = 0;
    float v = 0;
    float time = ANI_TIME;
    bool inited = false;  // the first redraw has been made

    void Show();
    void Hide();
    bool IsShow() const;
    void UpdateInfo();
    void ShowShowContent(bool show);
    void OnClick_Item();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static bool IsOptionOn();  // the player's wish to see the notice
    // The notice under `parent`, where the main screen places it.
    static DailyQuestAlramUI* Build(engine::GameObject* parent);

protected:
    void OnAttached() override { MakeMissingParts(); }
    void FixedUpdate() override;

private:
    void MakeMissingParts();
    bool MustStayHidden() const;  // missions left, the research notice shown or today's quest completed
};
