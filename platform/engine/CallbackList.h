#pragma once
// The behaviours that one per-frame callback goes to: active, enabled, and overriding it. Kept in the
// order the behaviours were added to their objects, so a pass visits them as a walk of every behaviour
// would, and an idle behaviour costs nothing.
//
// A pass is safe under re-entry: a callback may enable, disable, add or destroy behaviours (this list's
// included) and even start another pass. One added behind the pass's place waits for the next pass, one
// ahead of it is visited; one removed before its turn is not. Removed entries leave a hole that
// Compact() closes between frames.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class CallbackList {
public:
    void Add(Behaviour* b);     // b's serial places it; adding twice is harmless
    void Remove(Behaviour* b);  // leaves a hole while a pass may be running
    void Compact();             // closes the holes, unless a pass is running
    size_t size() const;        // behaviours listed now (holes not counted)

    // fn(b) for each listed behaviour that has started, in serial order.
    template <class Fn>
    void ForEach(Fn&& fn) {
        Pass pass(*this);
        for (size_t i = 0; i < entries_.size(); ++i) {
            // The behaviours lie apart in memory: the one a few turns ahead is fetched meanwhile (a hole's
            // null is fetched harmlessly).
            if (i + kAhead < entries_.size()) __builtin_prefetch(entries_[i + kAhead].behaviour);
            const Entry e = entries_[i];
            if (!e.behaviour || !e.behaviour->hasStarted()) continue;
            const uint64_t layout = layout_;
            fn(e.behaviour);
            if (layout_ != layout) i = Find(e.serial);  // one was put in before us: find our place again
        }
    }

private:
    static constexpr size_t kAhead = 4;
    struct Entry {
        uint64_t serial;
        Behaviour* behaviour;  // null: a hole
    };
    struct Pass {
        explicit Pass(CallbackList& l) : list(l) { ++list.passes_; }
        ~Pass() { --list.passes_; }
        CallbackList& list;
    };
    // Index of the first entry at or after serial. A visited entry stays (as a hole at worst) while a
    // pass runs, so a pass finds its own place again by its serial.
    size_t Find(uint64_t serial) const;

    std::vector<Entry> entries_;
    uint64_t layout_ = 0;  // moves on whenever entries change their index
    int passes_ = 0;
    bool holes_ = false;
};

}  // namespace engine
