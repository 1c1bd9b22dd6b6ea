#include "engine/CallbackList.h"

#include <algorithm>

#include "engine/Behaviour.h"

namespace engine {

CallbackList::CallbackList() : behaviours_(kAhead, nullptr) {}

size_t CallbackList::Find(uint64_t serial) const {
    return static_cast<size_t>(std::lower_bound(serials_.begin(), serials_.end(), serial) - serials_.begin());
}

void CallbackList::Add(Behaviour* b) {
    const uint64_t serial = b->serial_;
    // A new behaviour has the highest serial so far: it goes at the end, where nothing moves.
    if (serials_.empty() || serials_.back() < serial) {
        behaviours_[count_] = b;  // the first of the padding
        behaviours_.push_back(nullptr);
        serials_.push_back(serial);
        ++count_;
        return;
    }
    const size_t i = Find(serial);
    if (i < count_ && serials_[i] == serial) {
        behaviours_[i] = b;  // refills its own hole
        return;
    }
    behaviours_.insert(behaviours_.begin() + static_cast<std::ptrdiff_t>(i), b);
    serials_.insert(serials_.begin() + static_cast<std::ptrdiff_t>(i), serial);
    ++count_;
    // A pass at or past i now finds its entry one further on.
    for (Pass* p = passes_; p; p = p->outer)
        if (p->at >= i) ++p->at;
}

void CallbackList::Remove(Behaviour* b) {
    const size_t i = Find(b->serial_);
    if (i < count_ && serials_[i] == b->serial_ && behaviours_[i]) {
        behaviours_[i] = nullptr;
        holes_ = true;
    }
}

void CallbackList::CloseHoles() {
    size_t w = 0;
    for (size_t i = 0; i < count_; ++i) {
        if (!behaviours_[i]) continue;
        behaviours_[w] = behaviours_[i];
        serials_[w] = serials_[i];
        ++w;
    }
    count_ = w;
    serials_.resize(w);
    behaviours_.resize(w + kAhead);
    std::fill(behaviours_.begin() + static_cast<std::ptrdiff_t>(w), behaviours_.end(), nullptr);
    holes_ = false;
}

size_t CallbackList::size() const {
    return static_cast<size_t>(std::count_if(behaviours_.begin(), behaviours_.end(), [](const Behaviour* b) { return b; }));
}

}  // namespace engine
