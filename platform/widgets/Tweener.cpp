/*
 * Turns frame time into a factor from 0 to 1 and hands the curve's value there to the derived
 * tween's OnUpdate. Update waits out the delay, moves the factor along direction_, then wraps,
 * bounces or ends it by style. Restart, Play and ResetToBeginning set the state it goes on from.
 */
#include "widgets/Tweener.h"

#include <cmath>

#include "engine/Time.h"
#include "widgets/Handlers.h"

namespace widgets {

Tweener* Tweener::current = nullptr;

void Tweener::Restart(float d) {
    duration = d;
    delay = 0;
    style = Style::Once;
    animationCurve = engine::AnimationCurve();
    onFinished.clear();
    factor_ = 0;
    direction_ = 1;
    started_ = false;
    SetEnabled(true);
    if (d <= 0) {
        Sample(1, true);
        SetEnabled(false);
    }
}

void Tweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    SetEnabled(true);
    // Cleared here too because a tween that is already enabled must load its delay again.
    started_ = false;
}

void Tweener::ResetToBeginning() {
    started_ = false;
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    Sample(factor_, false);
}

void Tweener::Sample(float factor, bool isFinished) {
    float f = factor < 0 ? 0 : (factor > 1 ? 1 : factor);
    OnUpdate(animationCurve.Evaluate(f), isFinished);
}

void Tweener::Update() {
    float dt = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (!started_) {
        started_ = true;
        delayLeft_ = delay;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // With 0.1 s of delay left and a frame of 0.25 s, 0.15 s goes into the tween.
        dt = -delayLeft_;  // only the time after the delay
        delayLeft_ = 0;
    }
    float step = duration > 0 ? dt / duration : 1.0f;
    factor_ += step * direction_;

    if (style == Style::Loop) {
        if (factor_ > 1) factor_ -= std::floor(factor_);
        if (factor_ < 0) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            // The overshoot is played backwards: 1.25 becomes 0.75.
            factor_ = 1 - (factor_ - std::floor(factor_));
            direction_ = -direction_;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            direction_ = -direction_;
        }
    }

    bool finished = style == Style::Once && (direction_ > 0 ? factor_ >= 1 - 1e-5f : factor_ <= 1e-5f);
    if (!finished) {
        Sample(factor_, false);
        return;
    }
    factor_ = direction_ > 0 ? 1.0f : 0.0f;
    Sample(factor_, true);
    // Switched off before the handlers run, so a handler that plays the tween again leaves it
    // enabled.
    SetEnabled(false);
    CallHandlersAs(current, this, onFinished);
}

}  // namespace widgets
