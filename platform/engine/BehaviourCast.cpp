#include "engine/BehaviourCast.h"

#include "engine/Behaviour.h"

namespace engine {

// A Behaviour marks its Component part as it is built, so the answer is that mark: a component is a
// Behaviour exactly when its one Component part lies under a Behaviour.
Behaviour* AsBehaviour(Component* component) {
    return component && component->isBehaviour_ ? static_cast<Behaviour*>(component) : nullptr;
}

}  // namespace engine
