/*
 * Starts moves from the object's present position, reading and writing it in the space worldSpace
 * selects.
 */
#include "widgets/TweenPosition.h"

namespace widgets {

engine::Vector3 TweenPosition::value() const {
    return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::SetValue(engine::Vector3 v) {
    if (worldSpace)
        transform().SetPosition(v);
    else
        transform().SetLocalPosition(v);
}

TweenPosition* TweenPosition::Begin(engine::GameObject* go, float duration, engine::Vector3 position, bool worldSpace) {
    auto* t = go->GetComponent<TweenPosition>();
    engine::Vector3 start = worldSpace ? go->transform().position() : go->transform().localPosition();
    if (!t) t = go->AddComponent<TweenPosition>();
    // Set before Restart, since SetValue picks the space by this flag and a zero duration writes
    // the end position immediately.
    t->worldSpace = worldSpace;
    t->from = start;
    t->to = position;
    t->Restart(duration);
    return t;
}

}  // namespace widgets
