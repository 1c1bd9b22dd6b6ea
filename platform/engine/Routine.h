#pragma once
// Routines that continue over frames, as C++20 coroutines owned by a Behaviour.
//
//   engine::Routine coFade() {
//       co_await engine::WaitForSeconds{0.4f};      // game time
//       co_await engine::NextFrame{};               // resume in the next frame
//       co_await engine::WaitUntil{[&] { return done; }};
//       co_await coOther();                         // run a nested routine and wait for it
//   }
//   StartCoroutine(coFade());                       // the first step runs inside this call
//
// A lambda that is a coroutine must not capture: the temporary lambda dies while the routine still runs.
// Pass its state as parameters instead ([](int& n) -> Routine { ... }(n)); parameters live in the frame.
//
// g++ 12 destroys a lambda made inside a co_await expression twice when its captures have destructors
// (a shared_ptr, a string). Name such a wait first:  WaitUntil w{[p] { return p->done; }};
// co_await std::move(w);  Predicates that capture only references or raw pointers are safe inline.
//
// Resumption follows the frame order: routines waiting for the next frame, for seconds, or for a
// condition resume after the delayed calls, in the order they were started; end-of-frame waits resume
// after LateUpdate. A routine stops when stopped, when its owner is destroyed or its object deactivated.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class Behaviour;

namespace detail {
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, FixedUpdate, Routine };
inline constexpr size_t kWaitKinds = static_cast<size_t>(WaitKind::Routine) + 1;
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;               // Seconds / RealSeconds
    int64_t frame = 0;              // frame in which the wait began
    std::function<bool()> predicate;
    uint64_t routine = 0;           // Routine
};
}  // namespace detail

struct NextFrame {};
struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

class Routine;

// Identifies a started routine; stays valid (and reads as not running) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }

private:
    uint64_t id_ = 0;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineWait wait;
        uint64_t id = 0;
        Behaviour* owner = nullptr;  // valid while the routine runs

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitUntil&& w);
        std::suspend_always await_transform(WaitWhile&& w);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        struct MaybeSuspend {
            bool suspend;
            bool await_ready() const noexcept { return !suspend; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        MaybeSuspend await_transform(RoutineHandle other);
        MaybeSuspend await_transform(Routine&& nested);  // starts it under the same owner and waits
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_{};
};

}  // namespace engine
