#pragma once
// Base of the tweens: a value driven from `from` to `to` over `duration` seconds after `delay`, shaped by
// an animation curve (straight by default): at factor f (0..1 of the time) the value is
// Lerp(from, to, curve(f)). Each frame's update adds that frame's time (unscaled unless ignoreTimeScale is
// off). Once: stops at the end, switches itself off and runs the finished handlers; Loop starts over;
// PingPong turns back at each end. A tween plays while it is enabled.
#include <functional>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {

class Tweener : public engine::Behaviour {
public:
    enum class Style { Once, Loop, PingPong };

    Style style = Style::Once;
    engine::AnimationCurve animationCurve;
    float duration = 1;
    float delay = 0;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    std::vector<std::function<void()>> onFinished;

    float tweenFactor() const { return factor_; }
    bool playingForward() const { return direction_ > 0; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);   // from where it is, in that direction
    void ResetToBeginning();   // factor back to the start of the current direction, value shown
    void Toggle() { Play(direction_ < 0); }
    void Sample(float factor, bool isFinished);  // shows the value at that factor

    static Tweener* current;  // the tween whose finished handlers are running

protected:
    virtual void OnUpdate(float value, bool isFinished) = 0;  // value = curve(factor)
    void Update() override;
    void OnEnable() override { started_ = false; }
    // Starts from 0 (Once, straight curve, no delay); the Begin of each tween calls it once from and to
    // are set, since a zero duration shows the end value at once.
    void Restart(float duration);

private:
    float factor_ = 0;
    float direction_ = 1;
    bool started_ = false;
    float delayLeft_ = 0;
};

}  // namespace widgets
