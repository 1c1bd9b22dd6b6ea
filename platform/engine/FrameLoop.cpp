// The frame loop. Compiled on its own (CMakeLists.txt): a pass's list holds only behaviours that override
// its callback, so GCC's guess that each call lands on the empty default (a compare and a branch at each of
// millions of visits) never holds, and here the calls go straight through the behaviours' tables.
#include "engine/Engine.h"

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/Escapes.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace detail {
void ProcessSceneLoads();  // SceneManager.cpp
void ResetSceneLoads();
}  // namespace detail

namespace {
bool g_realClock = false;
double g_virtualFrame = 1.0 / 60.0;
bool g_inFrame = false;
int64_t g_updatePassFrame = -1;  // the frame whose Update pass has begun
bool g_inUpdatePass = false;
std::chrono::steady_clock::time_point g_lastFrame = std::chrono::steady_clock::now();
std::vector<std::function<void()>> g_startHooks;
std::vector<std::function<void()>> g_endHooks;

double NextDelta() {
    if (!g_realClock) return g_virtualFrame;
    using clock = std::chrono::steady_clock;
    int fps = Time::targetFrameRate();
    if (fps > 0) {
        // The wait is measured from the previous frame's stamp, so the time that frame spent
        // working counts: at 50 fps with 15 ms used, about 5 ms of sleep remain. A time already
        // past returns at once.
        auto next = g_lastFrame + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(next);
    }
    auto now = clock::now();
    double d = std::chrono::duration<double>(now - g_lastFrame).count();
    g_lastFrame = now;
    return d;
}

// One per-frame callback to the behaviours that have it, active, enabled and started.
template <class Fn>
void RunCallback(eBehaviourCallback callback, const char* where, Fn fn) {
    World::CallbacksFor(callback).ForEach([&](Behaviour* b) { Escapes::Guard(where, [&] { fn(b); }); });
}

// WaitKind::None is the general pass, where WaitSatisfied decides per routine; another kind
// resumes just the routines waiting on it.
void ResumeWaiting(detail::WaitKind kind) {
    // The kinds of their own pass (end of frame, fixed step) are walked only while a routine waits on one.
    if (kind != detail::WaitKind::None && !World::waiting[static_cast<size_t>(kind)]) return;
    const TimeState& t = TimeState::Get();
    // The count is taken first, so routines appended by the ones resumed here wait for a later
    // pass, and entries are reached by index because growth could move them.
    size_t n = World::routines.size();
    for (size_t i = 0; i < n; ++i) {
        auto& e = World::routines[i];
        if (!e.resumable()) continue;
        if (!e.owner) {
            World::StopRoutine(e.id);
            continue;
        }
        const auto& w = e.handle.promise().wait;
        if (kind == detail::WaitKind::None ? World::WaitSatisfied(w, t) : w.kind == kind) World::ResumeRoutine(i);
    }
}

void RunInvokes() {
    TimeState& t = TimeState::Get();
    size_t n = World::invokes.size();
    for (size_t i = 0; i < n; ++i) {
        auto& e = World::invokes[i];
        if (e.cancelled) continue;
        if (!e.owner) {
            e.cancelled = true;
            continue;
        }
        if (t.time + 1e-7 < e.due) continue;
        // The entry is updated before its call, since e may dangle once the list grows. A negative
        // rate means once. A positive one steps from the due time, not the current one: due 1.0,
        // rate 0.5, run at 1.02 gives 1.5, so lateness does not add up. Rate zero makes it due
        // again in the next frame.
        if (e.rate < 0)
            e.cancelled = true;
        else
            e.due = e.rate > 0 ? e.due + e.rate : t.time;
        auto fn = e.fn;  // the list may grow while it runs
        Escapes::Guard([i] { return "delayed call \"" + World::invokes[i].name + "\""; }, fn);
    }
    std::erase_if(World::invokes, [](const World::InvokeEntry& e) { return e.cancelled; });
}

void RunDestroys() {
    TimeState& t = TimeState::Get();
    for (auto& [due, ref] : World::timedDestroys)
        if (ref && t.time >= due) Destroy(ref.get());
    std::erase_if(World::timedDestroys, [&](auto& p) { return !p.second || p.second->IsBeingDestroyed(); });
    // Destruction may queue more, so both queues are drained until neither has anything left. Each
    // batch is moved out first, so that pushes during it land in a fresh list rather than the one
    // being walked.
    while (!World::componentDestroyQueue.empty() || !World::destroyQueue.empty()) {
        auto components = std::move(World::componentDestroyQueue);
        World::componentDestroyQueue.clear();
        for (auto& c : components) World::DestroyComponentNow(c.get());
        auto objects = std::move(World::destroyQueue);
        World::destroyQueue.clear();
        for (auto& g : objects) World::DestroyNow(g.get());
    }
}
}  // namespace

// The frame hooks are left in place, so what a module registered once keeps running in the fresh
// world.
void Engine::Reset() {
    World::DestroyAll();
    detail::OrderFreeSlots();
    for (auto& e : World::routines)
        if (e.handle) e.handle.destroy();
    World::routines.clear();
    World::waiting = {};
    World::routinesEnded = false;
    World::invokes.clear();
    World::CompactBehaviours();
    Escapes::Reset();
    World::activeScene = 1;
    World::activeSceneName = "Untitled";
    detail::ResetSceneLoads();
    TimeState& t = TimeState::Get();
    t = TimeState{};
    g_realClock = false;
    g_virtualFrame = 1.0 / 60.0;
    g_lastFrame = std::chrono::steady_clock::now();
    g_updatePassFrame = -1;
    g_inUpdatePass = false;
}

void Engine::UseVirtualClock(double frameSeconds) {
    g_realClock = false;
    g_virtualFrame = frameSeconds > 0 ? frameSeconds : 1.0 / 60.0;
}

void Engine::UseRealClock() {
    g_realClock = true;
    g_lastFrame = std::chrono::steady_clock::now();
}

double Engine::virtualFrameSeconds() { return g_virtualFrame; }
bool Engine::InFrame() { return g_inFrame; }

bool Engine::UpdatePassReached(const Behaviour* b) {
    // A stamp from another frame means this frame's pass has not begun. During the pass the Update
    // list is asked by serial; once it is over the answer is true for every behaviour.
    if (g_updatePassFrame != TimeState::Get().frameCount) return false;
    return !g_inUpdatePass || World::CallbacksFor(eBehaviourCallback::Update).PassedSerial(b->serial_);
}

void Engine::AddFrameStartHook(std::function<void()> fn) { g_startHooks.push_back(std::move(fn)); }
void Engine::AddFrameEndHook(std::function<void()> fn) { g_endHooks.push_back(std::move(fn)); }

void Engine::Step() {
    TimeState& t = TimeState::Get();
    double raw = NextDelta();
    t.realtime += raw;
    // Only realtime takes the raw step; the other clocks are clamped so a long stall is not
    // simulated at once. With maximumDelta 0.1 and a 0.5 s stall, realtime gains 0.5, unscaledTime
    // 0.1 and, at timeScale 0.5, time 0.05.
    double dt = raw > t.maximumDelta ? t.maximumDelta : raw;
    t.frameCount++;
    t.unscaledDelta = dt;
    t.unscaledTime += dt;
    t.delta = dt * t.timeScale;
    t.time += t.delta;
    g_inFrame = true;

    MainThread::RunPending();
    for (auto& hook : g_startHooks) Escapes::Guard("frame start hook", hook);
    World::RunPendingStarts();

    // 1. fixed steps
    t.fixedAccumulator += t.delta;
    // Copied once, so a callback that changes fixedDelta affects the next frame, not this loop.
    const double fixed = t.fixedDelta;
    // Whatever is left over carries to the next frame: 0.05 accumulated at a step of 0.02 runs two
    // steps and keeps 0.01. The small tolerance stops rounding from putting off a step that is
    // due.
    while (t.fixedAccumulator + 1e-7 >= fixed) {
        t.fixedAccumulator -= fixed;
        t.fixedTime += fixed;
        t.inFixedStep = true;
        RunCallback(eBehaviourCallback::FixedUpdate, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
        ResumeWaiting(detail::WaitKind::FixedUpdate);
        t.inFixedStep = false;
    }
    World::RunPendingStarts();

    // 2. update
    g_updatePassFrame = t.frameCount;
    g_inUpdatePass = true;
    RunCallback(eBehaviourCallback::Update, "Update", [](Behaviour* b) { b->Update(); });
    g_inUpdatePass = false;
    // 3. delayed calls
    RunInvokes();
    // 4. routines
    ResumeWaiting(detail::WaitKind::None);
    // 5. late update and the immediate-mode pass
    RunCallback(eBehaviourCallback::LateUpdate, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
    RunCallback(eBehaviourCallback::OnGUI, "OnGUI", [](Behaviour* b) { b->OnGUI(); });
    // 6. end of frame
    ResumeWaiting(detail::WaitKind::EndOfFrame);
    RunDestroys();
    for (auto& hook : g_endHooks) Escapes::Guard("frame end hook", hook);
    g_inFrame = false;

    // Scene switches and list compaction come last, when this frame's passes are over and InFrame
    // is already false.
    detail::ProcessSceneLoads();
    World::CompactRoutines();
    World::CompactBehaviours();
}

}  // namespace engine
