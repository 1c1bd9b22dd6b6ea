#include "engine/MainThread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Escapes.h"
#include "engine/Time.h"

namespace engine {
namespace {
using Clock = std::chrono::steady_clock;

// A piece of work in lockstep: the game time its result is due, the wall time the frame stops waiting.
struct Pending {
    MainThread::Ticket ticket = 0;
    double due = 0;
    Clock::time_point waitLimit;
    std::optional<std::function<void()>> result;
};

std::mutex g_mutex;
std::condition_variable g_arrived;
std::vector<std::function<void()>> g_pending;
std::deque<Pending> g_lockstep;  // in the order the tickets were taken; due times only grow
double g_latency = 0;
MainThread::Ticket g_nextTicket = 1;
std::thread::id g_mainId = std::this_thread::get_id();
MainThread::Driver* g_driver = nullptr;  // the main thread's own
// Whether g_pending / g_lockstep hold anything, written under the lock: most frames have nothing
// posted and no ticket out, and skip the lock. A post that races the look runs with the next frame, as
// one that came a moment later would; tickets are only taken on the main thread.
std::atomic<bool> g_anyPending{false};
std::atomic<bool> g_anyLockstep{false};

void PendingAdded() { g_anyPending.store(true, std::memory_order_release); }
void LockstepChanged() { g_anyLockstep.store(!g_lockstep.empty(), std::memory_order_release); }

// The results whose game time has come, in ticket order; waits for those still on their way (driving the
// driver's work, while it has any, in place of the sleep). A ticket whose wait limit passes is dropped, and
// a result that comes after that is an ordinary Post.
std::vector<std::function<void()>> TakeDue(double now) {
    constexpr auto kDriveSlice = std::chrono::milliseconds(100);  // a result from elsewhere is seen after it
    std::vector<std::function<void()>> due;
    std::unique_lock lock(g_mutex);
    while (!g_lockstep.empty() && g_lockstep.front().due <= now + 1e-9) {
        Pending& p = g_lockstep.front();
        const Clock::time_point at = Clock::now();
        if (!p.result && at < p.waitLimit && g_driver && g_driver->busy()) {
            const Clock::duration slice = std::min<Clock::duration>(p.waitLimit - at, kDriveSlice);
            const double wait = std::chrono::duration<double>(slice).count();
            lock.unlock();
            g_driver->Drive(wait);
            lock.lock();
            continue;  // the front again: tickets may have gone meanwhile
        }
        g_arrived.wait_until(lock, p.waitLimit, [&p] { return p.result.has_value(); });
        if (p.result) due.push_back(std::move(*p.result));
        g_lockstep.pop_front();
    }
    LockstepChanged();
    return due;
}

}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_pending.push_back(std::move(fn));
    PendingAdded();
}

void MainThread::RunPending() {
    if (g_driver && g_driver->busy()) g_driver->Drive(0);
    std::vector<std::function<void()>> batch;
    if (g_anyPending.load(std::memory_order_acquire)) {
        std::lock_guard lock(g_mutex);
        batch.swap(g_pending);
        g_anyPending.store(false, std::memory_order_relaxed);
    }
    for (auto& fn : batch) Escapes::Guard("posted work", fn);
    if (!g_anyLockstep.load(std::memory_order_acquire)) return;
    for (auto& fn : TakeDue(Time::timeAsDouble())) Escapes::Guard("posted work", fn);
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_mainId; }
void MainThread::MarkCurrentAsMain() { g_mainId = std::this_thread::get_id(); }
void MainThread::SetDriver(Driver* driver) { g_driver = driver; }

void MainThread::SetLockstepLatency(double gameSeconds) {
    std::lock_guard lock(g_mutex);
    g_latency = gameSeconds > 0 ? gameSeconds : 0;
    // Tickets taken so far are let go: what already came runs with the next frame, the rest becomes an
    // ordinary post when it comes (a new run's clock starts again at zero).
    for (Pending& p : g_lockstep)
        if (p.result) g_pending.push_back(std::move(*p.result));
    g_lockstep.clear();
    PendingAdded();
    LockstepChanged();
}

double MainThread::lockstepLatency() {
    std::lock_guard lock(g_mutex);
    return g_latency;
}

MainThread::Ticket MainThread::Begin(double wallLimitSeconds) {
    std::lock_guard lock(g_mutex);
    if (g_latency <= 0 || !IsMainThread()) return 0;
    Pending p;
    p.ticket = g_nextTicket++;
    p.due = Time::timeAsDouble() + g_latency;
    p.waitLimit = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(wallLimitSeconds > 0 ? wallLimitSeconds : 0));
    g_lockstep.push_back(std::move(p));
    LockstepChanged();
    return g_lockstep.back().ticket;
}

void MainThread::Post(Ticket ticket, std::function<void()> fn) {
    {
        std::lock_guard lock(g_mutex);
        for (Pending& p : g_lockstep) {
            if (p.ticket != ticket) continue;
            p.result = std::move(fn);
            g_arrived.notify_all();
            return;
        }
        g_pending.push_back(std::move(fn));  // no ticket, or it is no longer waited for
        PendingAdded();
    }
}

void MainThread::Abandon(Ticket ticket) {
    std::lock_guard lock(g_mutex);
    std::erase_if(g_lockstep, [ticket](const Pending& p) { return p.ticket == ticket; });
    LockstepChanged();
}

}  // namespace engine
