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
    CallbackList();
    void Add(Behaviour* b);     // b's serial places it; adding twice is harmless
    void Remove(Behaviour* b);  // leaves a hole while a pass may be running
    void Compact() {  // closes the holes, unless a pass is running
        if (holes_ && !passes_) CloseHoles();
    }
    size_t size() const;        // behaviours listed now (holes not counted)
    // Whether the innermost pass under way has gone past the place of `serial` (listed there or not).
    bool PassedSerial(uint64_t serial) const {
        return !passes_ || passes_->at >= count_ || serials_[passes_->at] > serial;
    }

    // fn(b) for each listed behaviour that has started, in serial order.
    template <class Fn>
    void ForEach(Fn&& fn) {
        Pass pass(*this);
        for (; pass.at < count_; ++pass.at) {
            Behaviour* const* listed = behaviours_.data();
            // The behaviours lie apart in memory: the one a few turns ahead is fetched meanwhile (the
            // padding past the end, like a hole, is a null, fetched harmlessly).
            __builtin_prefetch(listed[pass.at + kAhead]);
            Behaviour* b = listed[pass.at];
            if (b && b->hasStarted()) fn(b);  // an entry put in before ours moves pass.at along with us
        }
    }

private:
    static constexpr size_t kAhead = 4;
    // A pass's place, which Add moves on when it puts an entry in at or before it. Passes of one list
    // nest when a callback starts another; the innermost is first.
    struct Pass {
        explicit Pass(CallbackList& l) : list(l), outer(l.passes_) { list.passes_ = this; }
        ~Pass() { list.passes_ = outer; }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        CallbackList& list;
        Pass* outer;
        size_t at = 0;
    };
    // Index of the first entry at or after serial.
    size_t Find(uint64_t serial) const;
    void CloseHoles();

    // Side by side: a pass reads only the behaviours; the serials place an Add. behaviours_ holds kAhead
    // nulls past count_.
    std::vector<Behaviour*> behaviours_;  // null: a hole
    std::vector<uint64_t> serials_;
    size_t count_ = 0;
    Pass* passes_ = nullptr;
    bool holes_ = false;
};

}  // namespace engine
