/*
 * Turns each co_await inside a routine into a record of what it waits for. The await_transform
 * overloads fill the promise's wait and return an awaiter that suspends the body, save that
 * waiting on a routine which is not running goes straight on. Ownership of the coroutine frame
 * moves with the Routine object until Release hands it over.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Debug.h"
#include "engine/Escapes.h"
#include "engine/World.h"

namespace engine {

namespace {
// A routine's body runs only after ResumeRoutine has cleared its wait, so a suspend fills in just what its
// kind reads, in place (no wait is built and moved, no empty predicate passed along).
void Begin(detail::RoutineWait& w, detail::WaitKind kind) {
    w.kind = kind;
    w.frame = TimeState::Get().frameCount;
}
}  // namespace

bool RoutineHandle::IsRunning() const {
    World::RoutineEntry* e = World::FindRoutine(id_);
    // An id with no entry and an entry that has ended both read as not running.
    return e && !e->ended();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far is destroyed before the new one is taken, or it would leak;
        // emptying the source leaves one owner to destroy it.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();  // never started
}

// Called while the exception is being handled, so the bare throw raises that same exception again
// inside the guard.
void Routine::promise_type::unhandled_exception() {
    // The routine ends here; the loop goes on.
    Escapes::Guard("routine step", [] { throw; });
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    Begin(wait, detail::WaitKind::NextFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    Begin(wait, detail::WaitKind::Seconds);
    // Kept as a point in time, not a countdown: at time 10, a wait of 0.5 gives 10.5.
    wait.until = TimeState::Get().time + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    Begin(wait, detail::WaitKind::RealSeconds);
    wait.until = TimeState::Get().realtime + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil&& w) {
    Begin(wait, detail::WaitKind::Until);
    wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile&& w) {
    Begin(wait, detail::WaitKind::While);
    wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    Begin(wait, detail::WaitKind::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate) {
    Begin(wait, detail::WaitKind::FixedUpdate);
    return {};
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(RoutineHandle other) {
    // Returning false makes await_ready true, so the body continues within the same step.
    if (!other.IsRunning()) return {false};
    Begin(wait, detail::WaitKind::Routine);
    wait.routine = other.id();
    return {true};
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(Routine&& nested) {
    // Release empties nested, so its destructor leaves the started frame alone. Should that
    // routine have ended before StartRoutine returns, the await below does not suspend.
    RoutineHandle h = World::StartRoutine(owner, nested.Release());
    return await_transform(h);
}

}  // namespace engine
