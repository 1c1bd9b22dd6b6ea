#pragma once
// A component as a Behaviour, or none: what dynamic_cast<Behaviour*> gives, without its walk up the class
// tree on every call. The engine asks it of every component whenever an object is attached to, turned on or
// off, or destroyed (thousands of times at a launch).
//
// The answer depends only on the component's complete type and on where its Component part sits in that
// type, so it is worked out once for each such pair (per thread) and then read back.
#include "engine/Component.h"

namespace engine {

class Behaviour;

Behaviour* AsBehaviour(Component* component);

}  // namespace engine
