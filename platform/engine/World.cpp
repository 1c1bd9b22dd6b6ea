#include "engine/World.h"

#include <algorithm>

#include "engine/BehaviourCast.h"
#include "engine/Debug.h"
#include "engine/Escapes.h"
#include "engine/ScratchList.h"
#include "engine/Time.h"

namespace engine {

std::vector<GameObject*> World::roots;
int World::activeScene = 1;
std::string World::activeSceneName = "Untitled";
std::vector<Behaviour*> World::behaviours;
bool World::behavioursDirty = false;
size_t World::behaviourHoles = 0;
uint64_t World::nextSerial = 1;
std::array<CallbackList, static_cast<size_t>(eBehaviourCallback::Count)> World::callbacks;
std::vector<Ref<GameObject>> World::destroyQueue;
std::vector<std::pair<double, Ref<GameObject>>> World::timedDestroys;
std::vector<Ref<Component>> World::componentDestroyQueue;
std::vector<World::RoutineEntry> World::routines;
std::array<uint32_t, detail::kWaitKinds> World::waiting{};
bool World::routinesEnded = false;
uint64_t World::nextRoutineId = 1;
std::vector<World::InvokeEntry> World::invokes;

namespace {
// Sums of frame lengths drift by a few ulps; a wait that is due to within this counts as due.
constexpr double kTimeEpsilon = 1e-7;
std::vector<Ref<Behaviour>> g_pendingStart;

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (GameObject* c : go->children()) CollectSubtree(c, out);
}

// A behaviour joins the lists of its callbacks while it is active and enabled, and only those.
void List(Behaviour* b, uint8_t mask, bool listed) {
    for (size_t i = 0; i < World::callbacks.size(); ++i) {
        if (!(mask & (1u << i))) continue;
        if (listed)
            World::callbacks[i].Add(b);
        else
            World::callbacks[i].Remove(b);
    }
}

// Which behaviours own a routine that may still run, marked by instance id: stopping the routines of one
// that owns none (most behaviours of a tree turned off or destroyed) skips the walk over every routine.
// Routines only end or stop between starts, so marks left over cost a walk and nothing else: a start marks
// its owner, the next time one is asked, and a deleted component has every mark read afresh (an owner gone
// before its routines stopped makes every stop walk, as it must).
struct RoutineOwners {
    uint64_t readTo = 0;    // routines with lower ids are marked; 0: none read
    bool orphaned = false;  // an entry that may run has lost its owner
    std::vector<uint32_t> marked;
    std::vector<uint8_t> mark;  // by instance id
};
RoutineOwners g_routineOwners;

void ForgetRoutineOwners() { g_routineOwners.readTo = 0; }

bool MayOwnRoutine(const Behaviour* b) {
    RoutineOwners& o = g_routineOwners;
    if (o.readTo != World::nextRoutineId) {
        if (o.readTo == 0) {
            for (uint32_t id : o.marked) o.mark[id] = 0;
            o.marked.clear();
            o.orphaned = false;
        }
        // Entries stand in the order of their ids: those started since the last reading are at the back.
        for (auto it = World::routines.rbegin(); it != World::routines.rend() && it->id >= o.readTo; ++it) {
            if (it->done || it->stopped) continue;
            const Behaviour* owner = it->owner.get();
            if (!owner) {
                o.orphaned = true;
                continue;
            }
            const uint32_t id = owner->InstanceId();
            if (id >= o.mark.size()) o.mark.resize(size_t{id} + 1);
            if (!o.mark[id]) {
                o.mark[id] = 1;
                o.marked.push_back(id);
            }
        }
        o.readTo = World::nextRoutineId;
    }
    if (o.orphaned) return true;
    const uint32_t id = b->InstanceId();
    return id < o.mark.size() && o.mark[id];
}
}  // namespace

void World::AddRoot(GameObject* go) {
    go->place_ = static_cast<uint32_t>(roots.size());
    roots.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
    const size_t at = go->PlaceIn(roots);
    if (at < roots.size()) roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(at));
}

void World::Register(Behaviour* b) {
    b->registryIndex_ = static_cast<uint32_t>(behaviours.size());
    b->serial_ = nextSerial++;
    behaviours.push_back(b);
}

void World::Unregister(Behaviour* b) {
    // Listed only while its OnEnable stands (a teardown unregisters tens of thousands that are not).
    if (b->enabledCalled_) List(b, b->listedCallbacks(), false);
    if (b->registryIndex_ < behaviours.size() && behaviours[b->registryIndex_] == b) {
        behaviours[b->registryIndex_] = nullptr;
        behavioursDirty = true;
        ++behaviourHoles;
    }
}

void World::CompactBehaviours() {
    for (CallbackList& list : callbacks) list.Compact();
    // Only the rare application events walk this list, and they skip its holes: closing them each frame
    // that destroyed something walked thousands of behaviours for a few projectiles. They are closed once
    // they make up half the list, which keeps the walk's cost within twice the live behaviours.
    if (!behavioursDirty || behaviourHoles * 2 < behaviours.size()) return;
    size_t w = 0;
    for (Behaviour* b : behaviours) {
        if (!b) continue;
        b->registryIndex_ = static_cast<uint32_t>(w);
        behaviours[w++] = b;
    }
    behaviours.resize(w);
    behavioursDirty = false;
    behaviourHoles = 0;
}

// ---- activation

void World::ComponentBecameActive(Behaviour* b) {
    Ref<Behaviour> ref(b);
    if (!b->awoken_) {
        b->awoken_ = true;
        Escapes::Guard("Awake", [b] { b->Awake(); });
        if (!ref || !b->gameObject()->activeInHierarchy()) return;
    }
    if (b->enabled_ && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        List(b, b->listedCallbacks(), true);
        Escapes::Guard("OnEnable", [b] { b->OnEnable(); });
        if (!ref) return;
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            g_pendingStart.push_back(ref);
        }
    }
}

void World::ComponentBecameInactive(Behaviour* b) {
    if (b->enabledCalled_) {
        b->enabledCalled_ = false;
        List(b, b->listedCallbacks(), false);
        Escapes::Guard("OnDisable", [b] { b->OnDisable(); });
    }
}

namespace {
// Flips activeInHierarchy over the part of the subtree that changes (an inactive-self child keeps its
// state) and lists those objects in `changed`, parents first, before any callback runs.
void FlipSubtree(GameObject* go, bool active, bool (*changes)(GameObject*, GameObject*), void (*set)(GameObject*, bool),
                 std::vector<Ref<GameObject>>& changed) {
    // The walk's own list is kept between calls (no callback runs inside the walk, so no call nests in
    // another): pooling deactivates thousands of small trees at a launch.
    thread_local std::vector<GameObject*> stack;
    stack.assign(1, go);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!changes(g, go)) continue;
        set(g, active);
        changed.emplace_back(g);
        for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) stack.push_back(*it);
    }
}
}  // namespace

void World::ActivateTree(GameObject* go) {
    auto changes = [](GameObject* g, GameObject* top) { return g->activeSelf_ && (!g->activeInHierarchy_ || g == top); };
    auto set = [](GameObject* g, bool v) { g->activeInHierarchy_ = v; };
    // Pooling flips thousands of small trees at a launch: the list of each flip is borrowed, not made.
    ScratchList<Ref<GameObject>> changed;
    FlipSubtree(go, true, changes, set, *changed);
    for (auto& ref : *changed) {
        GameObject* g = ref.get();
        for (size_t i = 0; g && i < g->components_.size() && g->activeInHierarchy_; ++i) {
            if (auto* b = AsBehaviour(g->components_[i].get())) ComponentBecameActive(b);
            g = ref.get();
        }
    }
}

void World::DeactivateTree(GameObject* go) {
    auto changes = [](GameObject* g, GameObject*) { return g->activeInHierarchy_; };
    auto set = [](GameObject* g, bool v) { g->activeInHierarchy_ = v; };
    ScratchList<Ref<GameObject>> changed;
    FlipSubtree(go, false, changes, set, *changed);
    for (auto& ref : *changed) {
        GameObject* g = ref.get();
        for (size_t i = 0; g && i < g->components_.size(); ++i) {
            if (auto* b = AsBehaviour(g->components_[i].get())) {
                StopRoutinesOf(b);
                ComponentBecameInactive(b);
            }
            g = ref.get();
        }
    }
}

void World::RunPendingStarts() {
    for (size_t i = 0; i < g_pendingStart.size(); ++i) {
        Behaviour* b = g_pendingStart[i].get();
        if (!b) continue;
        b->startQueued_ = false;
        if (!b->started_ && b->enabledCalled_) {
            b->started_ = true;
            Escapes::Guard("Start", [b] { b->Start(); });
        }
    }
    g_pendingStart.clear();
}

// ---- destruction

void World::DestroyNow(GameObject* go) {
    if (!go || go->dying_) return;  // a second destroy of a dying object (or part of one) is ignored
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) {
        g->destroyPending_ = true;
        g->dying_ = true;
    }
    if (go->parent_) {
        auto& sib = go->parent_->children_;
        sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(go->PlaceIn(sib)));
        go->parent_ = nullptr;
        go->transform().ParentChanged();
    } else {
        RemoveRoot(go);
    }
    for (GameObject* g : subtree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            c->destroyPending_ = true;
            if (auto* b = AsBehaviour(c)) {
                StopRoutinesOf(b);
                ComponentBecameInactive(b);
                if (b->awoken_) Escapes::Guard("OnDestroy", [b] { b->OnDestroy(); });
                Unregister(b);
            }
            c->OnDetaching();
        }
    }
    delete go;
    ForgetRoutineOwners();
}

void World::DestroyComponentNow(Component* c) {
    if (!c || !c->gameObject_) return;
    GameObject* g = c->gameObject_;
    auto it = std::find_if(g->components_.begin(), g->components_.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it == g->components_.end()) return;
    c->destroyPending_ = true;
    if (auto* b = AsBehaviour(c)) {
        StopRoutinesOf(b);
        ComponentBecameInactive(b);
        if (b->awoken_) Escapes::Guard("OnDestroy", [b] { b->OnDestroy(); });
        Unregister(b);
    }
    c->OnDetaching();
    // The callbacks may have changed the list: look the component up again.
    it = std::find_if(g->components_.begin(), g->components_.end(),
                      [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != g->components_.end()) g->components_.erase(it);
    ForgetRoutineOwners();
}

void World::DestroyAll() {
    while (!roots.empty()) DestroyNow(roots.back());
    destroyQueue.clear();
    timedDestroys.clear();
    componentDestroyQueue.clear();
    g_pendingStart.clear();
}

// ---- routines

World::RoutineEntry* World::FindRoutine(uint64_t id) {
    for (auto it = routines.rbegin(); it != routines.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

RoutineHandle World::StartRoutine(Behaviour* owner, Routine::Handle h) {
    if (!h) return {};
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->IsBeingDestroyed()) {
        Debug::LogError("Routine could not be started: its object is inactive or destroyed");
        h.destroy();
        return {};
    }
    uint64_t id = nextRoutineId++;
    h.promise().id = id;
    h.promise().owner = owner;
    routines.push_back({id, Ref<Behaviour>(owner), h});
    ResumeRoutine(routines.size() - 1);
    return RoutineHandle(id);
}

namespace {
size_t KindIndex(detail::WaitKind kind) { return static_cast<size_t>(kind); }
}  // namespace

void World::ResumeRoutine(size_t index) {
    Routine::Handle h = routines[index].handle;
    uint64_t id = routines[index].id;
    routines[index].running = true;
    // A routine suspends only on a wait; one not yet started has none.
    if (h.promise().wait.kind != detail::WaitKind::None) --waiting[KindIndex(h.promise().wait.kind)];
    h.promise().wait = {};
    h.resume();
    // Routines started meanwhile only append, so the index still names this entry.
    RoutineEntry& e = routines[index];
    e.running = false;
    if (h.done() || e.stopped) {
        e.done = true;
        routinesEnded = true;
        e.handle = {};
        h.destroy();
        ResumeWaitersOf(id);
    } else {
        ++waiting[KindIndex(h.promise().wait.kind)];
    }
}

void World::StopRoutine(uint64_t id) {
    RoutineEntry* e = FindRoutine(id);
    if (!e || e->done || e->stopped) return;
    e->stopped = true;
    if (e->running) return;  // destroyed when it next suspends
    Routine::Handle h = e->handle;
    if (h.promise().wait.kind != detail::WaitKind::None) --waiting[KindIndex(h.promise().wait.kind)];
    e->done = true;
    routinesEnded = true;
    e->handle = {};
    h.destroy();
    ResumeWaitersOf(id);
}

void World::StopRoutinesOf(const Behaviour* owner) {
    if (owner && !MayOwnRoutine(owner)) return;
    for (size_t i = 0; i < routines.size(); ++i) {
        if (routines[i].done || routines[i].stopped) continue;
        if (routines[i].owner.get() == owner || !routines[i].owner) StopRoutine(routines[i].id);
    }
}

bool World::WaitSatisfied(const detail::RoutineWait& w) {
    using detail::WaitKind;
    const TimeState& t = TimeState::Get();
    if (t.frameCount <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return t.time + kTimeEpsilon >= w.until;
        case WaitKind::RealSeconds: return t.realtime + kTimeEpsilon >= w.until;
        case WaitKind::Until: return w.predicate();
        case WaitKind::While: return !w.predicate();
        default: return false;
    }
}

void World::ResumeWaitersOf(uint64_t finishedId) {
    if (!waiting[KindIndex(detail::WaitKind::Routine)]) return;
    for (size_t i = 0; i < routines.size(); ++i) {
        RoutineEntry& e = routines[i];
        if (e.done || e.running || e.stopped) continue;
        if (e.handle.promise().wait.kind == detail::WaitKind::Routine && e.handle.promise().wait.routine == finishedId)
            ResumeRoutine(i);
    }
}

void World::CompactRoutines() {
    if (!routinesEnded) return;
    routinesEnded = false;
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const RoutineEntry& e) { return e.done; }),
                   routines.end());
}

}  // namespace engine
