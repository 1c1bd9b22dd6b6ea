#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Debug.h"
#include "engine/Escapes.h"
#include "engine/World.h"

namespace engine {

namespace {
detail::RoutineWait Make(detail::WaitKind kind) {
    detail::RoutineWait w;
    w.kind = kind;
    w.frame = TimeState::Get().frameCount;
    return w;
}
}  // namespace

bool RoutineHandle::IsRunning() const {
    World::RoutineEntry* e = World::FindRoutine(id_);
    return e && !e->done && !e->stopped;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();  // never started
}

void Routine::promise_type::unhandled_exception() {
    // The routine ends here; the loop goes on.
    Escapes::Guard("routine step", [] { throw; });
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Make(detail::WaitKind::NextFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Make(detail::WaitKind::Seconds);
    wait.until = TimeState::Get().time + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Make(detail::WaitKind::RealSeconds);
    wait.until = TimeState::Get().realtime + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil&& w) {
    wait = Make(detail::WaitKind::Until);
    wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile&& w) {
    wait = Make(detail::WaitKind::While);
    wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = Make(detail::WaitKind::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate) {
    wait = Make(detail::WaitKind::FixedUpdate);
    return {};
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(RoutineHandle other) {
    if (!other.IsRunning()) return {false};
    wait = Make(detail::WaitKind::Routine);
    wait.routine = other.id();
    return {true};
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(Routine&& nested) {
    RoutineHandle h = World::StartRoutine(owner, nested.Release());
    return await_transform(h);
}

}  // namespace engine
