#pragma once
// Work finished on other threads is handed back here and run on the main thread at the start of the
// next frame, in the order it was posted.
//
// Lockstep (fast-forward runs): with a latency set, work the main thread hands to another thread holds a
// ticket, and its result runs in the first frame whose game time reaches the ticket's start plus that
// latency. That frame waits, in wall time and up to the ticket's own limit, for a result still on its
// way; a result that comes early waits for its frame. So game time never runs ahead of the other
// threads, and a run's game times do not depend on how fast they were.
//
//   auto ticket = MainThread::Begin(timeoutSeconds);   // main thread, before handing the work over
//   MainThread::Post(ticket, [] { ... });              // the worker, with the result
//   MainThread::Abandon(ticket);                       // the work was cancelled and will never post
//
// A frame that waits for a result may do the work itself rather than sleep while another thread does it,
// when that work is the driver's: the driver is run with the start of every frame while it is busy, and
// in place of the sleep while a frame waits (in slices, each a wait for something to do).
#include <cstdint>
#include <functional>

namespace engine {

class MainThread {
public:
    using Ticket = uint64_t;  // 0: no ticket (lockstep off); its result is an ordinary Post

    static void Post(std::function<void()> fn);  // thread-safe
    static void RunPending();                    // called by the loop; runs what was posted before the call
    static bool IsMainThread();
    static void MarkCurrentAsMain();

    // ---- lockstep
    static void SetLockstepLatency(double gameSeconds);  // 0 (the default): off; either way lets go of every ticket
    static double lockstepLatency();
    static Ticket Begin(double wallLimitSeconds);        // main thread; 0 when lockstep is off
    static void Post(Ticket ticket, std::function<void()> fn);  // thread-safe; the ticket's one result
    static void Abandon(Ticket ticket);                  // the result will not come; its frame does not wait

    // ---- work the main thread drives itself (main thread only)
    class Driver {
    public:
        virtual bool busy() const = 0;                  // it has work under way
        virtual void Drive(double maxWaitSeconds) = 0;  // moves it on, waiting at most that long for it
    protected:
        ~Driver() = default;
    };
    static void SetDriver(Driver* driver);  // the one driver, or none (nullptr)
};

}  // namespace engine
