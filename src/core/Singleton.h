#pragma once
// The three ways a manager is one instance reached through T::Instance():
//   Singleton<T>                  a plain object that lives for the whole run
//   SingletonMono<T>              a component on a scene object that persists across scene loads
//   SingletonMono_Destroyable<T>  a component that belongs to the scene it was found or created in
// A plain singleton's constructor may be private if T befriends Singleton<T>.
#include <algorithm>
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

// The objects alive now of one scene-object base (of T or a class derived from it), kept by its constructor
// and destructor: the walk below can find no other.
class LiveList {
public:
    void Add(engine::Component* c) {
        std::lock_guard guard(lock_);
        live_.push_back(c);
    }
    void Remove(engine::Component* c) {
        std::lock_guard guard(lock_);
        for (size_t i = live_.size(); i-- > 0;)
            if (live_[i] == c) {
                live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    // How many are alive; the one in *only when that is one.
    size_t Count(engine::Component** only) {
        std::lock_guard guard(lock_);
        if (live_.size() == 1) *only = live_.front();
        return live_.size();
    }

private:
    std::mutex lock_;
    std::vector<engine::Component*> live_;
};

// Whether the scene walk (active objects, from the loaded scenes' roots down) reaches `c`: it is among its
// object's components, and from that object up to a root each object is active and among its parent's
// children, or among the roots.
inline bool WalkReaches(engine::Component* c) {
    engine::GameObject* g = c->gameObject();
    if (!g) return false;
    bool attached = false;
    for (const auto& held : g->components())
        if (held.get() == c) attached = true;
    if (!attached) return false;
    for (;;) {
        if (!g->activeInHierarchy()) return false;
        engine::GameObject* parent = g->parent();
        if (!parent) {
            const std::vector<engine::GameObject*> roots = engine::RootObjects();
            return std::find(roots.begin(), roots.end(), g) != roots.end();
        }
        const std::vector<engine::GameObject*>& siblings = parent->children();
        if (std::find(siblings.begin(), siblings.end(), g) == siblings.end()) return false;
        g = parent;
    }
}

// Find-or-create shared by both scene-object bases; `persist` marks the object to survive scene loads.
template <class T>
T* FindOrCreate(engine::Ref<T>& instance, std::recursive_mutex& lock, bool persist, LiveList& live) {
    std::lock_guard guard(lock);
    if (T* t = instance.get()) {
        if (persist) engine::DontDestroyOnLoad(t->gameObject());
        return t;
    }
    // One walk of the scenes finds the instance and any duplicate alike. A walk of the launch's scenes costs
    // some 170,000 instructions, and a manager is first asked for while none or one of it is alive: none is
    // found then, or the one if the walk reaches it.
    std::vector<T*> found;
    engine::Component* only = nullptr;
    const size_t alive = live.Count(&only);
    if (alive == 1 && engine::ComponentAs<T>(only)) {
        if (WalkReaches(only)) found.push_back(engine::ComponentAs<T>(only));
    } else if (alive > 0) {
        found = engine::FindObjectsOfType<T>();
    }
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
    SingletonMono() { Live().Add(this); }
    ~SingletonMono() override { Live().Remove(this); }

private:
    static T* createInstance() { return singleton_detail::FindOrCreate(instance_, lock_, true, Live()); }
    static inline engine::Ref<T> instance_;
    static inline std::recursive_mutex lock_;
    // Never destroyed: objects may still go after the statics at exit.
    static singleton_detail::LiveList& Live() {
        static auto* live = new singleton_detail::LiveList;
        return *live;
    }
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
    SingletonMono_Destroyable() { Live().Add(this); }
    ~SingletonMono_Destroyable() override { Live().Remove(this); }

private:
    static T* createInstance() { return singleton_detail::FindOrCreate(instance_, lock_, false, Live()); }
    static inline engine::Ref<T> instance_;
    static inline std::recursive_mutex lock_;
    // Never destroyed: objects may still go after the statics at exit.
    static singleton_detail::LiveList& Live() {
        static auto* live = new singleton_detail::LiveList;
        return *live;
    }
};
