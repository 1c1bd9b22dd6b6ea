#pragma once
// A component as a Behaviour, or none: what dynamic_cast<Behaviour*> gives, without its walk up the class
// tree on every call. The engine asks it of every component whenever an object is attached to, turned on or
// off, or destroyed (thousands of times at a launch).
// A Behaviour marks its Component part when it is built, so the answer is read from that mark: a component
// is a Behaviour exactly when its one Component part lies under a Behaviour.
#include "engine/Behaviour.h"
#include "engine/Component.h"

namespace engine {

inline Behaviour* AsBehaviour(Component* component) {
    return component && component->isBehaviour_ ? static_cast<Behaviour*>(component) : nullptr;
}

}  // namespace engine
