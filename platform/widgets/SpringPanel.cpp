/*
 * Moves a panel a share of the remaining way each frame and shifts its clip offset back by the
 * same step. Begin reuses the object's spring and clears its handlers, so add them after calling
 * it.
 */
#include "widgets/SpringPanel.h"

#include <cmath>

#include "engine/Time.h"
#include "widgets/Handlers.h"
#include "widgets/Panel.h"

namespace widgets {

SpringPanel* SpringPanel::Begin(engine::GameObject* go, engine::Vector3 position, float strength) {
    auto* sp = go->GetComponent<SpringPanel>();
    if (!sp) sp = go->AddComponent<SpringPanel>();
    sp->target = position;
    sp->strength = strength;
    sp->onFinished.clear();
    sp->SetEnabled(true);
    return sp;
}

void SpringPanel::Update() {
    engine::Transform& t = transform();
    engine::Vector3 before = t.localPosition();
    float dt = engine::Time::unscaledDeltaTime();
    // Strength 13 covers about 73% of the rest in 0.1 s, however that time is split into frames.
    engine::Vector3 after = before + (target - before) * (1.0f - std::exp(-strength * dt));
    bool arrived = (target - after).Magnitude() < 0.01f;
    if (arrived) after = target;
    t.SetLocalPosition(after);
    if (auto* p = GetComponent<Panel>()) {
        engine::Vector3 d = after - before;
        p->clipOffset = p->clipOffset - engine::Vector2{d.x, d.y};
    }
    if (!arrived) return;
    // Switching off after the handlers would undo a restart made by one of them.
    SetEnabled(false);
    CallHandlers(onFinished);
}

}  // namespace widgets
