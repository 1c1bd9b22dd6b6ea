/*
 * Turns one behaviour's enabling, idling, routines and delayed calls into changes of the lists
 * World holds. Those lists are shared by all behaviours, so stopping and cancelling here first
 * match an entry's owner against this.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or on an inactive object, only the flag is stored.
    if (!awoken_ || !gameObject() || !gameObject()->activeInHierarchy()) return;
    if (enabled)
        World::ComponentBecameActive(this);
    else
        World::ComponentBecameInactive(this);
}

void Behaviour::SetCallbackIdle(eBehaviourCallback callback, bool idle) {
    const uint8_t bit = CallbackBit(callback);
    if (((idle_ & bit) != 0) == idle) return;
    idle_ = idle ? static_cast<uint8_t>(idle_ | bit) : static_cast<uint8_t>(idle_ & ~bit);
    // The idle bit is already stored by now, so a constructor can mark itself idle before it is
    // listed anywhere.
    if (!enabledCalled_ || !(callbacks_ & bit)) return;  // listed only while enabled
    CallbackList& list = World::CallbacksFor(callback);
    if (idle)
        list.Remove(this);
    else
        list.Add(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return World::StartRoutine(this, routine.Release()); }

void Behaviour::StopCoroutine(RoutineHandle handle) {
    World::RoutineEntry* e = World::FindRoutine(handle.id());
    // A handle to another behaviour's routine, or to one no longer found, is ignored.
    if (e && e->owner.get() == this) World::StopRoutine(handle.id());
}

void Behaviour::StopAllCoroutines() { World::StopRoutinesOf(this); }

void Behaviour::Invoke(const std::string& name, float delaySeconds, std::function<void()> fn) {
    // The -1.0 marks a single call: InvokeRepeating never stores a rate below 0.
    World::invokes.push_back({Ref<Behaviour>(this), name, TimeState::Get().time + delaySeconds, -1.0, std::move(fn)});
}

void Behaviour::InvokeRepeating(const std::string& name, float delaySeconds, float rateSeconds,
                                std::function<void()> fn) {
    World::invokes.push_back(
        {Ref<Behaviour>(this), name, TimeState::Get().time + delaySeconds, rateSeconds > 0 ? rateSeconds : 0.0, std::move(fn)});
}

void Behaviour::CancelInvoke(const std::string& name) {
    // Entries are marked, not erased, so a walk of World::invokes under way stays valid;
    // IsInvoking passes over the marked ones.
    for (auto& e : World::invokes)
        if (e.owner.get() == this && e.name == name) e.cancelled = true;
}

void Behaviour::CancelInvoke() {
    for (auto& e : World::invokes)
        if (e.owner.get() == this) e.cancelled = true;
}

bool Behaviour::IsInvoking(const std::string& name) const {
    for (const auto& e : World::invokes)
        if (!e.cancelled && e.owner.get() == this && e.name == name) return true;
    return false;
}

}  // namespace engine
