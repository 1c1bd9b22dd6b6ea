#include "engine/World.h"

#include <algorithm>

#include "engine/BehaviourCast.h"
#include "engine/Debug.h"
#include "engine/Escapes.h"
#include "engine/ScratchList.h"
#include "engine/Time.h"

namespace engine {

GameObject::ObjectList World::roots;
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
std::vector<Ref<Behaviour>> g_pendingStart;

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (GameObject* c : go->children()) CollectSubtree(c, out);
}

// A behaviour joins the lists of its callbacks while it is active and enabled, and only those.
// Most behaviours (widgets, idle ones) override none, so the walk goes over the set bits only.
void List(Behaviour* b, uint8_t mask, bool listed) {
    for (unsigned bits = mask & kAllCallbacks; bits; bits &= bits - 1) {
        CallbackList& list = World::callbacks[static_cast<size_t>(__builtin_ctz(bits))];
        if (listed)
            list.Add(b);
        else
            list.Remove(b);
    }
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
template <class Changes, class Set>
void FlipSubtree(GameObject* go, bool active, Changes changes, Set set, std::vector<Ref<GameObject>>& changed) {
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

// The callbacks of one flipped object's behaviours, in component order; they may destroy the object or
// flip it back, which ends its turn.
void World::ActivateComponents(const Ref<GameObject>& ref) {
    GameObject* g = ref.get();
    for (size_t i = 0; g && i < g->components_.size() && g->activeInHierarchy_; ++i) {
        if (auto* b = AsBehaviour(g->components_[i].get())) ComponentBecameActive(b);
        g = ref.get();
    }
}

void World::DeactivateComponents(const Ref<GameObject>& ref) {
    GameObject* g = ref.get();
    for (size_t i = 0; g && i < g->components_.size(); ++i) {
        if (auto* b = AsBehaviour(g->components_[i].get())) {
            StopRoutinesIfAny(b);
            ComponentBecameInactive(b);
        }
        g = ref.get();
    }
}

// An object without children (a bar's part, a pooled text, most of what SetActive is asked of) flips
// alone: no walk and no list of the flipped.
void World::ActivateTree(GameObject* go) {
    if (go->children_.empty()) {
        if (!go->activeSelf_) return;
        go->activeInHierarchy_ = true;
        ActivateComponents(Ref<GameObject>(go));
        return;
    }
    auto changes = [](GameObject* g, GameObject* top) { return g->activeSelf_ && (!g->activeInHierarchy_ || g == top); };
    auto set = [](GameObject* g, bool v) { g->activeInHierarchy_ = v; };
    // Pooling flips thousands of small trees at a launch: the list of each flip is borrowed, not made.
    ScratchList<Ref<GameObject>> changed;
    FlipSubtree(go, true, changes, set, *changed);
    for (auto& ref : *changed) ActivateComponents(ref);
}

void World::DeactivateTree(GameObject* go) {
    if (go->children_.empty()) {
        if (!go->activeInHierarchy_) return;
        go->activeInHierarchy_ = false;
        DeactivateComponents(Ref<GameObject>(go));
        return;
    }
    auto changes = [](GameObject* g, GameObject*) { return g->activeInHierarchy_; };
    auto set = [](GameObject* g, bool v) { g->activeInHierarchy_ = v; };
    ScratchList<Ref<GameObject>> changed;
    FlipSubtree(go, false, changes, set, *changed);
    for (auto& ref : *changed) DeactivateComponents(ref);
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
                StopRoutinesIfAny(b);
                ComponentBecameInactive(b);
                if (b->awoken_) Escapes::Guard("OnDestroy", [b] { b->OnDestroy(); });
                Unregister(b);
            }
            c->OnDetaching();
        }
    }
    delete go;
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
    ++owner->liveRoutines_;
    ResumeRoutine(routines.size() - 1);
    return RoutineHandle(id);
}

namespace {
size_t KindIndex(detail::WaitKind kind) { return static_cast<size_t>(kind); }
}  // namespace

void World::ResumeRoutine(size_t index) {
    Routine::Handle h = routines[index].handle;
    uint64_t id = routines[index].id;
    routines[index].state |= RoutineEntry::kRunning;
    // A routine suspends only on a wait; one not yet started has none.
    detail::RoutineWait& w = h.promise().wait;
    if (w.kind != detail::WaitKind::None) --waiting[KindIndex(w.kind)];
    // Cleared in place: most waits hold no predicate, and building an empty one to move in cost more
    // than the rest of a resume. Of the rest only the kind: each suspend sets what its kind reads.
    w.kind = detail::WaitKind::None;
    if (w.predicate) w.predicate = nullptr;
    h.resume();
    // Routines started meanwhile only append, so the index still names this entry.
    RoutineEntry& e = routines[index];
    e.state &= static_cast<uint8_t>(~RoutineEntry::kRunning);
    if (h.done() || e.stopped()) {
        e.state |= RoutineEntry::kDone;
        if (Behaviour* owner = e.owner.get()) --owner->liveRoutines_;  // gone, if the routine destroyed it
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
    if (!e || e->ended()) return;
    e->state |= RoutineEntry::kStopped;
    if (e->running()) return;  // destroyed when it next suspends
    Routine::Handle h = e->handle;
    if (h.promise().wait.kind != detail::WaitKind::None) --waiting[KindIndex(h.promise().wait.kind)];
    e->state |= RoutineEntry::kDone;
    if (Behaviour* owner = e->owner.get()) --owner->liveRoutines_;
    routinesEnded = true;
    e->handle = {};
    h.destroy();
    ResumeWaitersOf(id);
}

void World::StopRoutinesOf(const Behaviour* owner) {
    // Deactivating or destroying a tree asks this of each of its behaviours, and most have no routine.
    // A routine whose owner is gone was stopped on the way (destruction stops them first, and a behaviour
    // being destroyed starts none), so there is no orphan for the walk to find either.
    if (owner && owner->liveRoutines_ == 0) return;
    for (size_t i = 0; i < routines.size(); ++i) {
        if (routines[i].ended()) continue;
        if (routines[i].owner.get() == owner || !routines[i].owner) StopRoutine(routines[i].id);
    }
}

void World::ResumeWaitersOf(uint64_t finishedId) {
    if (!waiting[KindIndex(detail::WaitKind::Routine)]) return;
    for (size_t i = 0; i < routines.size(); ++i) {
        RoutineEntry& e = routines[i];
        if (!e.resumable()) continue;
        if (e.handle.promise().wait.kind == detail::WaitKind::Routine && e.handle.promise().wait.routine == finishedId)
            ResumeRoutine(i);
    }
}

void World::CompactRoutines() {
    if (!routinesEnded) return;
    routinesEnded = false;
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const RoutineEntry& e) { return e.done(); }),
                   routines.end());
}

}  // namespace engine
