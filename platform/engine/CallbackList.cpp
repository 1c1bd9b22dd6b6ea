#include "engine/CallbackList.h"

#include <algorithm>

#include "engine/Behaviour.h"

namespace engine {

size_t CallbackList::Find(uint64_t serial) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                               [](const Entry& e, uint64_t s) { return e.serial < s; });
    return static_cast<size_t>(it - entries_.begin());
}

void CallbackList::Add(Behaviour* b) {
    const uint64_t serial = b->serial_;
    // A new behaviour has the highest serial so far: it goes at the end, where nothing moves.
    if (entries_.empty() || entries_.back().serial < serial) {
        entries_.push_back({serial, b});
        return;
    }
    const size_t i = Find(serial);
    if (i < entries_.size() && entries_[i].serial == serial) {
        entries_[i].behaviour = b;  // refills its own hole
        return;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(i), Entry{serial, b});
    ++layout_;
}

void CallbackList::Remove(Behaviour* b) {
    const size_t i = Find(b->serial_);
    if (i < entries_.size() && entries_[i].serial == b->serial_ && entries_[i].behaviour) {
        entries_[i].behaviour = nullptr;
        holes_ = true;
    }
}

void CallbackList::Compact() {
    if (!holes_ || passes_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.behaviour; });
    holes_ = false;
    ++layout_;
}

size_t CallbackList::size() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.behaviour; }));
}

}  // namespace engine
