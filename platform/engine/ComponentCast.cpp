/*
 * Insertion side of the cast cache: linear probing from the hashed slot, with every remembered
 * pair placed again when the table grows.
 */
#include "engine/ComponentCast.h"

namespace engine::detail {

void CastCache::Add(const std::type_info* type, std::ptrdiff_t top, std::ptrdiff_t offset) {
    // Growing first leaves Find an empty slot to stop at: the ninth pair turns 16 slots into 32.
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        used_ = 0;
        for (const Slot& s : old)
            if (s.type) Put(s);
    }
    Put(Slot{type, top, offset});
}

void CastCache::Put(const Slot& slot) {
    const size_t mask = slots_.size() - 1;
    size_t i = Hash(slot.type, slot.top) & mask;
    while (slots_[i].type && !(slots_[i].type == slot.type && slots_[i].top == slot.top)) i = (i + 1) & mask;
    if (!slots_[i].type) ++used_;
    slots_[i] = slot;
}

}  // namespace engine::detail
