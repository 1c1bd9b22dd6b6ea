#pragma once
// A slider or progress bar with a value from 0 to 1. The foreground widget shows the value: a filled
// sprite by its fill amount, any other widget by its width (or height) as that share of the full size.
// A thumb (a child object) is placed along the slider's own widget. Pressing or dragging on that widget
// sets the value from the touch point.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "widgets/TouchReceiver.h"

namespace widgets {

class Widget;

class Slider : public engine::Behaviour, public TouchReceiver {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    engine::Ref<Widget> foregroundWidget;
    engine::Ref<engine::GameObject> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0;  // 0 or 1: continuous; n: n evenly spaced values
    int fullSize = 0;       // the foreground's size at value 1 (taken from it when 0)
    std::vector<std::function<void()>> onChange;

    float value() const { return value_; }
    void SetValue(float value, bool notify = true);  // clamped and snapped to the steps

    static Slider* current;

    void OnPress(bool pressed) override;
    bool OnDrag(engine::Vector2 delta) override;

private:
    void ShowValue();
    void SetFromTouch();
    float value_ = 1;
};

}  // namespace widgets
