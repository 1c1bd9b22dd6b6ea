/*
 * Reads and writes one alpha, held by the object's widget or else its panel, and starts fades from
 * the alpha showing now.
 */
#include "widgets/TweenAlpha.h"

#include "widgets/Panel.h"
#include "widgets/Widget.h"

namespace widgets {

float TweenAlpha::value() const {
    if (auto* w = GetComponent<Widget>()) return w->alpha();
    if (auto* p = GetComponent<Panel>()) return p->alpha;
    return 1;
}

void TweenAlpha::SetValue(float alpha) {
    if (auto* w = GetComponent<Widget>())
        w->SetAlpha(alpha);
    else if (auto* p = GetComponent<Panel>())
        p->alpha = alpha;
}

TweenAlpha* TweenAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
    auto* t = go->GetComponent<TweenAlpha>();
    if (!t) t = go->AddComponent<TweenAlpha>();
    // Both ends are set before Restart, which shows `to` at once when the duration is zero.
    t->from = t->value();
    t->to = alpha;
    t->Restart(duration);
    return t;
}

}  // namespace widgets
