/*
 * Re-posts a shared record to the main thread once per frame until its frame count and its clock
 * time have both run out, then runs the work once. An expired owner token ends the chain at the
 * next step.
 */
#include "phone/Later.h"

#include "engine/MainThread.h"
#include "engine/Time.h"

namespace phone {
namespace {

struct Pending {
    int framesLeft;
    double due;
    std::weak_ptr<void> alive;
    std::function<void()> fn;
};

// Each run is one frame start: posting again waits for the next one.
void Step(std::shared_ptr<Pending> p) {
    engine::MainThread::Post([p]() mutable {
        if (p->alive.expired()) return;
        // Both limits must be met: 3 frames with 0 seconds run on the third step, and a due time
        // not yet reached keeps stepping.
        if (--p->framesLeft > 0 || engine::Time::realtimeAsDouble() < p->due) {
            Step(std::move(p));
            return;
        }
        auto fn = std::move(p->fn);
        fn();
    });
}

}  // namespace

void Later::Post(int frames, double seconds, std::weak_ptr<void> alive, std::function<void()> fn) {
    auto p = std::make_shared<Pending>();
    p->framesLeft = frames < 1 ? 1 : frames;
    p->due = engine::Time::realtimeAsDouble() + (seconds > 0 ? seconds : 0);
    p->alive = std::move(alive);
    p->fn = std::move(fn);
    Step(std::move(p));
}

}  // namespace phone
