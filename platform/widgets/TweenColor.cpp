/*
 * Starts colour fades from the colour the widget has now, reusing a tween already on the object.
 */
#include "widgets/TweenColor.h"

#include "widgets/Widget.h"

namespace widgets {

// Without a widget this reads white and SetValue does nothing.
engine::Color TweenColor::value() const {
    auto* w = GetComponent<Widget>();
    return w ? w->color() : engine::Color::white();
}

void TweenColor::SetValue(engine::Color color) {
    if (auto* w = GetComponent<Widget>()) w->SetColor(color);
}

TweenColor* TweenColor::Begin(engine::GameObject* go, float duration, engine::Color color) {
    auto* t = go->GetComponent<TweenColor>();
    if (!t) t = go->AddComponent<TweenColor>();
    t->from = t->value();
    t->to = color;
    t->Restart(duration);
    return t;
}

}  // namespace widgets
