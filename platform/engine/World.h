#pragma once
// Internal state of the loop and the scene graph; not for game code.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/eBehaviourCallback.h"

namespace engine {

class World {
public:
    static constexpr int kPersistentScene = 0;
    // Sums of frame lengths drift by a few ulps; a wait that is due to within this counts as due.
    static constexpr double kTimeEpsilon = 1e-7;

    struct RoutineEntry {
        uint64_t id;
        Ref<Behaviour> owner;
        Routine::Handle handle;
        // On the call stack now, stopped, done: bits of one byte, so the frame's walk passes over an entry
        // that is any of them with one test.
        static constexpr uint8_t kRunning = 1, kStopped = 2, kDone = 4;
        uint8_t state = 0;
        bool running() const { return state & kRunning; }
        bool stopped() const { return state & kStopped; }
        bool done() const { return state & kDone; }
        bool ended() const { return state & (kStopped | kDone); }
        bool resumable() const { return state == 0; }
    };
    struct InvokeEntry {
        Ref<Behaviour> owner;
        std::string name;
        double due;
        double rate;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };

    // scene graph
    static GameObject::ObjectList roots;
    static int activeScene;
    static std::string activeSceneName;
    static std::vector<Behaviour*> behaviours;  // every registered one; null entries closed between frames
    static bool behavioursDirty;
    static size_t behaviourHoles;  // null entries in behaviours
    static uint64_t nextSerial;
    // Per callback, the active and enabled behaviours that override it: what a frame visits.
    static std::array<CallbackList, static_cast<size_t>(eBehaviourCallback::Count)> callbacks;
    static CallbackList& CallbacksFor(eBehaviourCallback c) { return callbacks[static_cast<size_t>(c)]; }
    static std::vector<Ref<GameObject>> destroyQueue;
    static std::vector<std::pair<double, Ref<GameObject>>> timedDestroys;
    static std::vector<Ref<Component>> componentDestroyQueue;

    // routines and delayed calls
    static std::vector<RoutineEntry> routines;
    // Per wait kind, the routines suspended on it: a frame skips the walk for a kind nobody waits on.
    static std::array<uint32_t, detail::kWaitKinds> waiting;
    static bool routinesEnded;  // an entry is done: CompactRoutines has one to drop
    static uint64_t nextRoutineId;
    static std::vector<InvokeEntry> invokes;

    static void AddRoot(GameObject* go);
    static void RemoveRoot(GameObject* go);
    static void Register(Behaviour* b);
    static void Unregister(Behaviour* b);
    static void CompactBehaviours();

    // lifecycle transitions
    static void ActivateTree(GameObject* go);    // after activeInHierarchy became true
    static void DeactivateTree(GameObject* go);  // after it became false
    static void ComponentBecameActive(Behaviour* b);
    static void ComponentBecameInactive(Behaviour* b);
    static void RunPendingStarts();

    static void DestroyNow(GameObject* go);
    static void DestroyComponentNow(Component* c);
    static void DestroyAll();

    // routines
    static RoutineHandle StartRoutine(Behaviour* owner, Routine::Handle h);
    static void ResumeRoutine(size_t index);
    static void StopRoutine(uint64_t id);
    static void StopRoutinesOf(const Behaviour* owner);
    static RoutineEntry* FindRoutine(uint64_t id);
    // Whether a wait of the frame's routine pass is over at time t; inline, as that pass asks it of
    // nearly every routine every frame.
    static bool WaitSatisfied(const detail::RoutineWait& w, const TimeState& t) {
        using detail::WaitKind;
        if (t.frameCount <= w.frame) return false;
        // The two common kinds before the table of the others.
        if (w.kind == WaitKind::NextFrame) return true;
        if (w.kind == WaitKind::Seconds) return t.time + kTimeEpsilon >= w.until;
        switch (w.kind) {
            case WaitKind::RealSeconds: return t.realtime + kTimeEpsilon >= w.until;
            case WaitKind::Until: return w.predicate();
            case WaitKind::While: return !w.predicate();
            default: return false;
        }
    }
    static void ResumeWaitersOf(uint64_t finishedId);
    static void CompactRoutines();

private:
    // A deactivated or destroyed behaviour's routines end with it; most have none to look for.
    static void StopRoutinesIfAny(const Behaviour* b) {
        if (b->liveRoutines_) StopRoutinesOf(b);
    }
    static void ActivateComponents(const Ref<GameObject>& ref);
    static void DeactivateComponents(const Ref<GameObject>& ref);
};

}  // namespace engine
