#include "engine/BehaviourCast.h"

#include "engine/Behaviour.h"
#include "engine/ComponentCast.h"

namespace engine {

Behaviour* AsBehaviour(Component* component) { return ComponentAs<Behaviour>(component); }

}  // namespace engine
