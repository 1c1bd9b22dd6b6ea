#pragma once
// Tweens the colour of the widget on its object.
#include "engine/Math.h"
#include "widgets/Tweener.h"

namespace widgets {

class TweenColor : public Tweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();

    engine::Color value() const;
    void SetValue(engine::Color color);
    static TweenColor* Begin(engine::GameObject* go, float duration, engine::Color color);

protected:
    void OnUpdate(float v, bool) override { SetValue(engine::Color::Lerp(from, to, v)); }
};

}  // namespace widgets
