#pragma once
// The attendance side notice on the main screen: a blinking icon and "출석 보상을 받으세요." while a reward
// has become due during the run; a touch opens the attendance popup. It shows only once every beginner
// mission is done and while neither the review nor the research notice is shown, and hides while the
// popup or the system message banner is shown.
#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class AttendanceUI : public SingletonMono_Destroyable<AttendanceUI>, public iMessageBox {
public:
    static constexpr float ANI_TIME = 0.5f;        // seconds of one blink half
    static constexpr float SCALE_ANI_TIME = 0.4f;  // kept; no rule reads it

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::GameObject> contentContainer;
    engine::Ref<engine::GameObject> main;
    engine::Vector3 mainPos[2] = {{0, 0, 0}, {0, -70, 0}};  // normal, and moved below another notice

    // ---- state
    bool inverseEffect = false;
    float sumTime = 0;
    float time = ANI_TIME;
    float v = 0;
    float sumTimeForPopup = 0;

    void Show();
    void Hide();
    static bool IsShow();  // other notices place themselves by it
    static void ShowShowContent(bool show);
    void UpdateInfo();
    void UpdatePos();
    void OnClick_Item();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    // The notice under `parent`, where the main screen places it.
    static AttendanceUI* Build(engine::GameObject* parent);

protected:
    void OnAttached() override { MakeMissingParts(); }
    void FixedUpdate() override;

private:
    void MakeMissingParts();
};
