#pragma once
// Figures whose Update has work only on frames that are known at the frame's start (the quest mark's every
// sixtieth frame, a press or release of the pointer): they stay out of the update pass and are put back in by
// one frame-start hook on such a frame, at their own place in the order; each leaves again in its Update.
// T gives `static bool UpdateDue()` and a public `WakeUpdate()`.
#include <cstddef>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"

template <class T>
class FrameStartWake {
public:
    static void Enlist(T* b) {
        static const bool hooked = (engine::Engine::AddFrameStartHook(&WakeAll), true);
        (void)hooked;
        Members().emplace_back(b);
    }

private:
    static std::vector<engine::Ref<T>>& Members() {
        static std::vector<engine::Ref<T>> members;
        return members;
    }
    // Waking runs no callback, so the list is walked in place; the gone are dropped on the way.
    static void WakeAll() {
        if (!T::UpdateDue()) return;
        std::vector<engine::Ref<T>>& members = Members();
        size_t kept = 0;
        for (const engine::Ref<T>& ref : members)
            if (T* b = ref.get()) {
                b->WakeUpdate();
                members[kept++] = ref;
            }
        members.resize(kept);
    }
};
