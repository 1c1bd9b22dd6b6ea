/*
 * Keeps a value in step with a thumb, a foreground widget and touches. Press and drag both go
 * through SetFromTouch, which maps the touch point to a share of the slider's widget and passes it
 * to SetValue; that clamps, snaps, updates the display through ShowValue and then runs onChange if
 * the value really moved.
 */
#include "widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "widgets/Handlers.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace widgets {

Slider* Slider::current = nullptr;

void Slider::SetValue(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        // Five steps leave four gaps: 0.6 * 4 = 2.4 rounds to 2, giving 0.5. A single step would
        // divide by zero, hence the test above.
        float steps = static_cast<float>(numberOfSteps - 1);
        value = std::round(value * steps) / steps;
    }
    bool changed = value != value_;
    value_ = value;
    ShowValue();
    // The display is already refreshed here, so setting the same value again still updates a
    // replaced thumb or foreground.
    if (!changed || !notify) return;
    CallHandlersAs(current, this, onChange);
}

void Slider::ShowValue() {
    bool horizontal = fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    engine::GameObject* th = thumb.get();
    Widget* back = GetComponent<Widget>();
    // The corners are in the slider's local space, which matches the thumb's local position only
    // for a direct child.
    if (th && back && th->parent() == gameObject()) {
        auto c = back->localCorners();
        bool reversed = fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
        float t = reversed ? 1 - value_ : value_;
        engine::Vector3 p = th->transform().localPosition();
        if (horizontal)
            p.x = c[0].x + (c[2].x - c[0].x) * t;
        else
            p.y = c[0].y + (c[2].y - c[0].y) * t;
        th->transform().SetLocalPosition(p);
    }
    Widget* fg = foregroundWidget.get();
    if (!fg) return;
    if (auto* s = dynamic_cast<Sprite*>(fg); s && s->type == Sprite::Type::Filled) {
        s->SetFillAmount(value_);
        return;
    }
    // Remembered at first use, because afterwards the widget's size already reflects a value: 200
    // at 0.25 becomes 50.
    if (fullSize <= 0) fullSize = horizontal ? fg->width() : fg->height();
    int size = static_cast<int>(std::lround(static_cast<float>(fullSize) * value_));
    if (horizontal)
        fg->SetWidth(size);
    else
        fg->SetHeight(size);
}

void Slider::SetFromTouch() {
    Widget* w = GetComponent<Widget>();
    if (!w) return;
    engine::Vector3 p = transform().InverseTransformPoint(UICamera::lastWorldPosition());
    auto c = w->localCorners();
    float t = 0;
    // A divisor of at least 1 avoids dividing by zero on an empty widget; touches beyond the ends
    // are clamped by SetValue.
    switch (fillDirection) {
        case FillDirection::LeftToRight: t = (p.x - c[0].x) / std::max(1.0f, c[2].x - c[0].x); break;
        case FillDirection::RightToLeft: t = (c[2].x - p.x) / std::max(1.0f, c[2].x - c[0].x); break;
        case FillDirection::BottomToTop: t = (p.y - c[0].y) / std::max(1.0f, c[2].y - c[0].y); break;
        case FillDirection::TopToBottom: t = (c[2].y - p.y) / std::max(1.0f, c[2].y - c[0].y); break;
    }
    SetValue(t);
}

void Slider::OnPress(bool pressed) {
    if (pressed && isActiveAndEnabled()) SetFromTouch();
}

bool Slider::OnDrag(engine::Vector2) {
    if (!isActiveAndEnabled()) return false;
    SetFromTouch();
    return true;
}

}  // namespace widgets
