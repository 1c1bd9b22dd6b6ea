#pragma once
// A scene object: name, active flag, layer, transform, ordered children and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Object.h"
#include "engine/ObjectCells.h"
#include "engine/Transform.h"

namespace engine {

class GameObject final : public Object {
public:
    // Most objects carry a few components: their list lives in the engine's cells, not the general heap.
    using ComponentList = std::vector<std::unique_ptr<Component>, detail::CellAllocator<std::unique_ptr<Component>>>;
    // Children (and the scene's roots) in the objects' cells too: a launch gives thousands of objects their
    // first child, and the general heap's lists are cold after a teardown.
    using ObjectList = std::vector<GameObject*, detail::CellAllocator<GameObject*>>;

    // Creates an active object at the root of the active scene (layer 0), or under `parent` on its layer.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Asked of objects already in the wanted state far more often than not (a bar's parts every frame).
    void SetActive(bool active) {
        if (activeSelf_ != active) ChangeActive(active);
    }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer & 31; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy
    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const ObjectList& children() const { return children_; }
    // A copy of the children, for a walk that re-parents or destroys them (which edits the list).
    std::vector<GameObject*> childrenCopy() const { return {children_.begin(), children_.end()}; }
    GameObject* FindChild(std::string_view name) const;  // direct child by name
    GameObject* Find(std::string_view path) const;       // "a/b/c" below this object
    std::string Path() const;                            // "root/child/this"
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    GameObject* root();
    bool IsChildOf(const GameObject* ancestor) const;
    int sceneHandle() const;
    bool IsBeingDestroyed() const { return destroyPending_; }

    // Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        T* c = new T(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour*>(c)->callbacks_ = Behaviour::CallbacksOf<T>();
        Attach(std::unique_ptr<Component>(c));
        return c;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const ComponentList& components() const { return components_; }

private:
    friend class World;
    friend void Destroy(GameObject*, float);
    friend void DontDestroyOnLoad(GameObject*);
    explicit GameObject(std::string name);
    ~GameObject() override;
    void Attach(std::unique_ptr<Component> component);
    void ChangeActive(bool active);
    void Adopt(GameObject* child);  // appends child to the children
    // Where this object stands in `list` (its parent's children or the roots), list.size() when absent.
    size_t PlaceIn(const ObjectList& list) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        for (GameObject* child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool dying_ = false;
    int layer_ = 0;
    int scene_ = 0;  // scene of the root object
    // Its index among its siblings when it was last put there or found: a hint, since removals before it
    // move it towards the front and an insertion before it moves it back.
    mutable uint32_t place_ = 0;
    Transform transform_;
    GameObject* parent_ = nullptr;
    ObjectList children_;
    ComponentList components_;
};

// Here and not out of line: behaviours ask for their transform many times a frame.
inline Transform& Component::transform() const { return gameObject_->transform(); }

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

// Destruction is deferred to the end of the frame; the handle stays alive until then.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
void DontDestroyOnLoad(GameObject* object);

// Loaded scenes' root objects (active scene and the persistent one), in creation order.
std::vector<GameObject*> RootObjects();
GameObject* FindGameObject(std::string_view path);  // "root/child", active objects only

// Search across loaded scenes, depth first from each root; active objects only unless asked.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* root : RootObjects())
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* root : RootObjects()) {
        auto part = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace engine
