#pragma once
// The side notice on the main screen that says the player's own guild research run has ended: a blinking
// icon and its title; a touch opens the guild area on its research tab (member list). It waits for the
// beginner missions and gives way to the review and attendance notices. The research completion check,
// the main screen and the other notices reach it through the static calls, which find the one notice.
#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class CompleteResearchUI : public SingletonMono_Destroyable<CompleteResearchUI>, public iMessageBox {
public:
    static constexpr float ANI_TIME = 0.5f;

    engine::Ref<engine::GameObject> main;
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title;
    engine::Ref<engine::GameObject> contentContainer;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool inverseEffect = false;
    float sumTime = 0;
    float v = 0;
    float time = ANI_TIME;

    static void Show();
    static void Hide();
    static bool IsShow();
    static void ShowShowContent(bool show);
    void OnClick_Notice();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static CompleteResearchUI* Build(engine::GameObject* parent);  // where the main screen places it
    static CompleteResearchUI* Live();                              // none before it was built

protected:
    void OnAttached() override { MakeMissingParts(); }
    void FixedUpdate() override;

private:
    void MakeMissingParts();
    static bool OthersInTheWay();  // missions left, or the review or attendance notice shown
};
