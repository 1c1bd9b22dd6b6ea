/*
 * Eases an object to a target by a share of the remaining distance per frame. Begin leaves
 * worldSpace and ignoreTimeScale as they stand on a reused component, and target is read in
 * whichever space is set.
 */
#include "widgets/SpringPosition.h"

#include <cmath>

#include "engine/Time.h"
#include "widgets/Handlers.h"

namespace widgets {

SpringPosition* SpringPosition::Begin(engine::GameObject* go, engine::Vector3 position, float strength) {
    auto* sp = go->GetComponent<SpringPosition>();
    if (!sp) sp = go->AddComponent<SpringPosition>();
    sp->target = position;
    sp->strength = strength;
    sp->onFinished.clear();
    sp->SetEnabled(true);
    return sp;
}

void SpringPosition::Update() {
    engine::Transform& t = transform();
    engine::Vector3 before = worldSpace ? t.position() : t.localPosition();
    float dt = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // From 0 to 100 at strength 10, the first 0.1 s reaches about 63; a frame time of 0 adds
    // nothing.
    engine::Vector3 after = before + (target - before) * (1.0f - std::exp(-strength * dt));
    bool arrived = (target - after).Magnitude() < 0.01f;
    // Shares of the rest only approach the target, so the last hundredth is snapped.
    if (arrived) after = target;
    if (worldSpace)
        t.SetPosition(after);
    else
        t.SetLocalPosition(after);
    if (!arrived) return;
    SetEnabled(false);
    CallHandlers(onFinished);
}

}  // namespace widgets
