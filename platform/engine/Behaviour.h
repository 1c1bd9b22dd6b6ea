#pragma once
// Script component: lifecycle callbacks, routines and delayed calls by name.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/eBehaviourCallback.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledCalled_; }
    bool hasStarted() const { return started_; }

    // Routines: the first step runs inside this call. Refused (logged) when the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Delayed calls in game time. Two schedules of one name both run unless cancelled.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delaySeconds, float rateSeconds, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

protected:
    Behaviour() { isBehaviour_ = true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // A behaviour with nothing to do in a per-frame callback for a while leaves that callback's pass and
    // costs nothing there. It comes back, at its own place in the order, as soon as it has work again: a
    // pass under way then reaches it if it lies ahead, as it would any behaviour added then.
    void SetCallbackIdle(eBehaviourCallback callback, bool idle);

private:
    friend class World;
    friend class GameObject;
    friend class Engine;
    friend class CallbackList;

    // The per-frame callbacks T overrides, read from its type alone, so the loop lists it only for
    // those. An override that T's access hides from here still counts as one.
    template <class T>
    static constexpr uint8_t CallbacksOf() {
        using Default = void (Behaviour::*)();
        uint8_t mask = 0;
        if (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Default>; })
            mask |= CallbackBit(eBehaviourCallback::FixedUpdate);
        if (!requires { requires std::is_same_v<decltype(&T::Update), Default>; })
            mask |= CallbackBit(eBehaviourCallback::Update);
        if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Default>; })
            mask |= CallbackBit(eBehaviourCallback::LateUpdate);
        if (!requires { requires std::is_same_v<decltype(&T::OnGUI), Default>; })
            mask |= CallbackBit(eBehaviourCallback::OnGUI);
        return mask;
    }

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool startQueued_ = false;
    uint8_t callbacks_ = kAllCallbacks;  // set from the type when added to an object
    uint8_t idle_ = 0;                   // callbacks left out for now (SetCallbackIdle)
    uint8_t listedCallbacks() const { return callbacks_ & static_cast<uint8_t>(~idle_); }
    uint32_t registryIndex_ = 0;
    uint32_t liveRoutines_ = 0;  // its routines not yet done: a behaviour with none skips the routine list
    uint64_t serial_ = 0;  // order of registration: the order every callback visits behaviours in
};

}  // namespace engine
