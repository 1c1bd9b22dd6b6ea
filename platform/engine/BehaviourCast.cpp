#include "engine/BehaviourCast.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

#include "engine/Behaviour.h"

namespace engine {
namespace {

// One slot per recently seen pair: the complete type, the Component part's place in it, and the Behaviour
// part's place from the Component part (kNone: not a Behaviour).
struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t top = 0;
    std::ptrdiff_t behaviour = 0;
};
constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
constexpr size_t kSlots = 512;

std::ptrdiff_t Distance(const void* from, const void* to) {
    return reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from);
}

}  // namespace

Behaviour* AsBehaviour(Component* component) {
    if (!component) return nullptr;
    thread_local Slot slots[kSlots];
    const std::type_info* type = &typeid(*component);
    const std::ptrdiff_t top = Distance(dynamic_cast<const void*>(component), component);
    Slot& slot = slots[(std::hash<const void*>{}(type) ^ static_cast<size_t>(top)) % kSlots];
    if (slot.type != type || slot.top != top) {
        Behaviour* b = dynamic_cast<Behaviour*>(component);
        slot = Slot{type, top, b ? Distance(component, b) : kNone};
    }
    if (slot.behaviour == kNone) return nullptr;
    return reinterpret_cast<Behaviour*>(reinterpret_cast<char*>(component) + slot.behaviour);
}

}  // namespace engine
