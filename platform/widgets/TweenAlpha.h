#pragma once
// Tweens the alpha of the widget on its object, or of the panel there when it has no widget.
#include "widgets/Tweener.h"

namespace widgets {

class TweenAlpha : public Tweener {
public:
    float from = 1;
    float to = 1;

    float value() const;
    void SetValue(float alpha);
    static TweenAlpha* Begin(engine::GameObject* go, float duration, float alpha);

protected:
    void OnUpdate(float v, bool) override { SetValue(from + (to - from) * v); }
};

}  // namespace widgets
