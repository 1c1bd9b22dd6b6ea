/*
 * A tween that blends two scales by the curve's value and writes the result to the transform.
 */
#pragma once
// Tweens its object's local scale.
#include "engine/Math.h"
#include "widgets/Tweener.h"

namespace widgets {

class TweenScale : public Tweener {
public:
    engine::Vector3 from = engine::Vector3::one();
    engine::Vector3 to = engine::Vector3::one();

    engine::Vector3 value() const { return transform().localScale(); }
    void SetValue(engine::Vector3 v) { transform().SetLocalScale(v); }
    static TweenScale* Begin(engine::GameObject* go, float duration, engine::Vector3 scale);

protected:
    // With from at 1 and to at 2 on each axis, v = 0.25 sets 1.25.
    void OnUpdate(float v, bool) override { SetValue(engine::Vector3::Lerp(from, to, v)); }
};

}  // namespace widgets
