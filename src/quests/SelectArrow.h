#pragma once
// The one guide arrow of the beginner missions, with its label "터치": a screen that serves the current
// mission points it at the control the player should touch (DoShow), and hides it when the action is
// done or the screen closes (DoHide). It follows its target every fixed step, bobbing; a target that no
// longer exists leaves it where it was.
//
// Depth 300 is for controls of the main screens and tabs, 3000 for controls inside windows: from 2000 on
// it is on the window layer, drawn and touched above windows.
//
// Callers use the statics; the scene holds one arrow (a scene singleton, made on first use when the
// scene brought none).
#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace widgets {
class Label;
class Panel;
}  // namespace widgets

class SelectArrow : public SingletonMono_Destroyable<SelectArrow> {
public:
    static constexpr float ANI_TIME = 0.4f;          // seconds of one bob
    static constexpr int WINDOW_LAYER_DEPTH = 2000;  // from this depth on the arrow is above windows
    static constexpr float RAISE = 50;               // above the target, off the world map
    static constexpr float WORLD_MAP_LABEL_DROP = 10;
    static constexpr float BOB_HEIGHT = 20;

    engine::Ref<widgets::Panel> panel;
    engine::Ref<engine::GameObject> arrow;  // the whole arrow
    engine::Ref<widgets::Label> touch;
    engine::Ref<engine::GameObject> icon;   // the graphic that bobs
    engine::AnimationCurve curve;
    bool inverse = false;
    float sumTime = 0;
    float v = 0;
    engine::Ref<engine::GameObject> pivot;
    engine::Vector3 orgTouchHerePos{};

    SelectArrow() { SetCallbackIdle(engine::eBehaviourCallback::FixedUpdate, true); }  // hidden until shown

    static void DoShow(engine::GameObject* pivot, int depth);
    static void DoHide();
    // What a test or the headless player reads.
    static bool IsShow();
    static engine::GameObject* Target();  // null while hidden or when the target went
    static int Depth();

protected:
    void FixedUpdate() override;  // follows the target and bobs while shown

private:
    void Show(engine::GameObject* target, int depth);
    void Hide();
    void UpdatePosition();
    bool shown_ = false;
    int depth_ = 0;
};
