#pragma once
// The three ways a manager is one instance reached through T::Instance():
//   Singleton<T>                  a plain object that lives for the whole run
//   SingletonMono<T>              a component on a scene object that persists across scene loads
//   SingletonMono_Destroyable<T>  a component that belongs to the scene it was found or created in
// A plain singleton's constructor may be private if T befriends Singleton<T>.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace singleton_detail {

template <class T>
constexpr std::string_view TypeName() {
    std::string_view p = __PRETTY_FUNCTION__;  // "... TypeName() [with T = Name; ...]"
    size_t start = p.find("T = ") + 4;
    size_t end = p.find_first_of(";]", start);
    return p.substr(start, end - start);
}

constexpr const char* kDuplicateError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
    "scene might fix it.";

// Find-or-create shared by both scene-object bases; `persist` marks the object to survive scene loads.
// `live` counts the objects of the base alive now: while it is 0 no walk could find one.
template <class T>
T* FindOrCreate(engine::Ref<T>& instance, std::recursive_mutex& lock, bool persist, const std::atomic<int>& live) {
    std::lock_guard guard(lock);
    if (T* t = instance.get()) {
        if (persist) engine::DontDestroyOnLoad(t->gameObject());
        return t;
    }
    // One walk of the scenes finds the instance and any duplicate alike. Most managers are first asked for
    // before any exists, and a walk of the launch's scenes costs some 170,000 instructions.
    std::vector<T*> found;
    if (live.load(std::memory_order_acquire) > 0) found = engine::FindObjectsOfType<T>();
    instance = found.empty() ? nullptr : found.front();
    if (found.size() >= 2) {
        engine::Debug::LogError(kDuplicateError);
        return instance.get();
    }
    if (!instance) {
        auto* go = engine::GameObject::Create("(singleton) " + std::string(TypeName<T>()));
        T* created = go->AddComponent<T>();
        if (!instance) instance = created;  // Awake may already have stored it
    }
    if (persist) engine::DontDestroyOnLoad(instance->gameObject());
    return instance.get();
}

}  // namespace singleton_detail

template <class T>
class Singleton {
public:
    static T* Instance() {
        // Once made, the instance is one load away: a frame asks for some managers thousands of times.
        if (T* t = current_.load(std::memory_order_acquire)) return t;
        std::lock_guard guard(lock_);
        if (!instance_) instance_.reset(new T());
        current_.store(instance_.get(), std::memory_order_release);
        return instance_.get();
    }
    // Forgets the instance; the object itself stays valid for whoever still holds it.
    void Dispose() {
        std::lock_guard guard(lock_);
        if (instance_.get() != this) return;
        current_.store(nullptr, std::memory_order_release);
        Retired().push_back(std::move(instance_));
    }
    virtual ~Singleton() = default;

protected:
    Singleton() = default;

private:
    static std::vector<std::unique_ptr<T>>& Retired() {
        static std::vector<std::unique_ptr<T>> retired;
        return retired;
    }
    static inline std::unique_ptr<T> instance_;
    static inline std::atomic<T*> current_{nullptr};  // instance_, readable without the lock
    static inline std::recursive_mutex lock_;
};

template <class T>
class SingletonMono : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* t = instance_.get()) return t;  // fast path: one aliveness test
        return createInstance();
    }
    static void SetInstance(T* component) { instance_ = component; }
    void Destroy() { instance_.reset(); }  // forgets the instance; the object stays

protected:
    SingletonMono() { live_.fetch_add(1, std::memory_order_acq_rel); }
    ~SingletonMono() override { live_.fetch_sub(1, std::memory_order_acq_rel); }

private:
    static T* createInstance() { return singleton_detail::FindOrCreate(instance_, lock_, true, live_); }
    static inline engine::Ref<T> instance_;
    static inline std::recursive_mutex lock_;
    static inline std::atomic<int> live_{0};  // objects with this base, of T or a class derived from it
};

template <class T>
class SingletonMono_Destroyable : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* t = instance_.get()) return t;
        return createInstance();
    }
    void Destroy() { instance_.reset(); }

protected:
    SingletonMono_Destroyable() { live_.fetch_add(1, std::memory_order_acq_rel); }
    ~SingletonMono_Destroyable() override { live_.fetch_sub(1, std::memory_order_acq_rel); }

private:
    static T* createInstance() { return singleton_detail::FindOrCreate(instance_, lock_, false, live_); }
    static inline engine::Ref<T> instance_;
    static inline std::recursive_mutex lock_;
    static inline std::atomic<int> live_{0};  // objects with this base, of T or a class derived from it
};
