/*
 * Starts a scale tween from the object's present scale, reusing the component so that one tween
 * drives it.
 */
#include "widgets/TweenScale.h"

namespace widgets {

TweenScale* TweenScale::Begin(engine::GameObject* go, float duration, engine::Vector3 scale) {
    auto* t = go->GetComponent<TweenScale>();
    engine::Vector3 start = go->transform().localScale();
    if (!t) t = go->AddComponent<TweenScale>();
    t->from = start;
    t->to = scale;
    t->Restart(duration);
    return t;
}

}  // namespace widgets
