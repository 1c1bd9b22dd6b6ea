#include "engine/Object.h"

#include "engine/ObjectCells.h"
#include "engine/ObjectsGone.h"

namespace engine {
namespace detail {
// Room from the start for as many objects as a launch builds, so the table does not regrow (and copy
// itself) a dozen times on the way there.
std::vector<ObjectSlot> g_objectSlots = [] {
    std::vector<ObjectSlot> slots;
    slots.reserve(size_t{1} << 16);
    slots.push_back(ObjectSlot{nullptr, 0xFFFFFFFFu});
    return slots;
}();
namespace {
std::vector<uint32_t> g_freeSlots;
}

void OrderFreeSlots() {
    if (g_freeSlots.size() + 1 != g_objectSlots.size()) return;  // objects still live: leave the order
    uint32_t index = static_cast<uint32_t>(g_freeSlots.size());
    for (uint32_t& slot : g_freeSlots) slot = index--;  // taken from the back, so slot 1 goes first
}

}  // namespace detail

void* Object::operator new(std::size_t size) { return detail::TakeCell(size); }
void Object::operator delete(void* p, std::size_t size) noexcept { detail::GiveCell(p, size); }

// A launch makes tens of thousands of objects on fresh slots: a new slot is written once, with its object.
Object::Object() {
    using namespace detail;
    uint32_t index;
    if (g_freeSlots.empty()) {
        index = static_cast<uint32_t>(g_objectSlots.size());
        g_objectSlots.push_back(ObjectSlot{this});
        generation_ = ObjectSlot{}.generation;
    } else {
        index = g_freeSlots.back();
        g_freeSlots.pop_back();
        ObjectSlot& s = g_objectSlots[index];
        s.object = this;
        generation_ = s.generation;
    }
    slot_ = index * static_cast<uint32_t>(sizeof(ObjectSlot));
}

Object::~Object() {
    using namespace detail;
    const uint32_t index = InstanceId();
    ObjectSlot& s = g_objectSlots[index];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;  // 0 is the null handle's generation
    g_freeSlots.push_back(index);
    ++g_objectsGone;
}

}  // namespace engine
