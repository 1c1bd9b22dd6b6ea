/*
 * Builds and maintains the scene tree: a parent deletes its children, and objects without a parent
 * are listed in World::roots. Each object caches whether it is active through all its ancestors,
 * and when a change of its own flag or its parent alters that, World switches the subtree on or
 * off. Destroy only queues, for the frame loop to carry out at the end of a frame, while
 * DestroyImmediate goes straight to World. Sibling order is list order, with place_ as a hint to
 * an object's position.
 */
#include "engine/GameObject.h"
#include "engine/Layers.h"

#include <algorithm>

#include "engine/BehaviourCast.h"
#include "engine/Debug.h"
#include "engine/World.h"

namespace engine {

namespace {
// Most objects get a few children or components, one at a time: room for four at the first saves the
// regrowths (tens of thousands of allocations at a launch).
template <class List, class T>
void PushWithRoom(List& list, T item) {
    if (list.capacity() == 0) list.reserve(4);
    list.push_back(std::move(item));
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

// Nothing here takes the object off its parent's list or World::roots, so that must be done before
// deletion.
GameObject::~GameObject() {
    for (GameObject* child : children_) delete child;
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto* go = new GameObject(std::move(name));
    if (parent) {
        go->parent_ = parent;
        go->scene_ = parent->scene_;
        go->layer_ = parent->layer_;
        go->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->Adopt(go);
    } else {
        go->scene_ = World::activeScene;
        World::AddRoot(go);
    }
    return go;
}

void GameObject::Adopt(GameObject* child) {
    child->place_ = static_cast<uint32_t>(children_.size());
    PushWithRoom(children_, child);
}

// Lists grow at their end and removals move later entries only towards the front, so the object is mostly at
// its hint or a little before it: searched from there to the front, then (after an insertion before it) on
// from there. A pool's container holds thousands of children, and its objects come and go all the time.
size_t GameObject::PlaceIn(const ObjectList& list) const {
    const size_t n = list.size();
    if (n == 0) return 0;
    // A hint past the end falls back to the last entry. With hint 5 in a longer list and two
    // earlier siblings removed, entries 5, 4 and 3 are tried. A result of list.size() means not
    // found.
    const size_t start = place_ < n ? place_ : n - 1;
    for (size_t i = start + 1; i-- > 0;)
        if (list[i] == this) return place_ = static_cast<uint32_t>(i);
    for (size_t i = start + 1; i < n; ++i)
        if (list[i] == this) return place_ = static_cast<uint32_t>(i);
    return n;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointer and ownership are in place before OnAttached, which may rely on both.
    // Registration follows it, so a behaviour is registered only once it is attached.
    c->gameObject_ = this;
    PushWithRoom(components_, std::move(component));
    c->OnAttached();
    if (auto* b = AsBehaviour(c)) {
        World::Register(b);
        if (activeInHierarchy_) World::ComponentBecameActive(b);
    }
}

void GameObject::ChangeActive(bool active) {
    // The object's own flag is kept even when the effective state stays the same: switched on
    // under an inactive parent, only activeSelf_ changes and World is not called.
    activeSelf_ = active;
    bool newState = active && (parent_ ? parent_->activeInHierarchy_ : true);
    if (newState == activeInHierarchy_) return;
    if (newState)
        World::ActivateTree(this);
    else
        World::DeactivateTree(this);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

// The root's scene_ decides; a child's own copy may be out of date, as DontDestroyOnLoad and
// SetParent write one object's only.
int GameObject::sceneHandle() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("SetParent refused: the new parent is the object itself or one of its children");
        return;
    }
    // The world values are read only to be kept (reading them leaves no trace: a frame worked out later has
    // the same bits), and the scene only for an object that becomes a root.
    Vector3 worldPos{};
    Quaternion worldRot{};
    Vector3 worldScale{};
    if (worldPositionStays) {
        worldPos = transform_.position();
        worldRot = transform_.rotation();
        worldScale = transform_.lossyScale();
    }
    // This has to be read while the old parent is still linked, because it comes from the old
    // root.
    const int scene = newParent ? 0 : sceneHandle();

    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(PlaceIn(sib)));
    } else {
        World::RemoveRoot(this);
    }
    parent_ = newParent;
    transform_.ParentChanged();
    if (newParent) {
        newParent->Adopt(this);
    } else {
        scene_ = scene;
        World::AddRoot(this);
    }

    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->transform_.lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 becomes local 3; a zero parent scale keeps the
        // world value instead of dividing by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }

    // Activity is settled last, so whatever this sets off sees the object at its new place.
    bool newState = activeSelf_ && (newParent ? newParent->activeInHierarchy_ : true);
    if (newState != activeInHierarchy_) {
        if (newState)
            World::ActivateTree(this);
        else
            World::DeactivateTree(this);
    }
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* g = this;
    size_t start = 0;
    // Empty parts are skipped, so "a//b" finds what "a/b" does, and a path with no names leaves g
    // at this, which is answered with null. Inactive children are found too.
    while (g && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!part.empty()) g = g->FindChild(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(g == this ? nullptr : g);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* g = parent_; g; g = g->parent_) path = g->name_ + "/" + path;
    return path;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : World::roots;
    const size_t i = PlaceIn(list);
    return i == list.size() ? 0 : static_cast<int>(i);
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : World::roots;
    const size_t at = PlaceIn(list);
    if (at == list.size()) return;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    // Clamped after the removal, so the index is the final place: A moved to 2 in A, B, C gives B,
    // C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    place_ = static_cast<uint32_t>(index);
}

// ---- free functions

void Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->IsBeingDestroyed()) return;
    if (delaySeconds > 0) {
        // The object is not marked yet, so it can still be destroyed sooner; RunDestroys then
        // drops the timer.
        World::timedDestroys.push_back({TimeState::Get().time + delaySeconds, Ref<GameObject>(object)});
        return;
    }
    object->destroyPending_ = true;
    World::destroyQueue.push_back(Ref<GameObject>(object));
}

void Destroy(Component* component) {
    if (!component) return;
    World::componentDestroyQueue.push_back(Ref<Component>(component));
}

void DestroyImmediate(GameObject* object) { World::DestroyNow(object); }
void DestroyImmediate(Component* component) { World::DestroyComponentNow(component); }

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Marking the root covers the whole tree, even when a child is passed, since sceneHandle reads
    // the root.
    object->root()->scene_ = World::kPersistentScene;
}

std::vector<GameObject*> RootObjects() {
    return {World::roots.begin(), World::roots.end()};
}

namespace {
GameObject* FindByName(GameObject* g, std::string_view name) {
    if (!g->activeInHierarchy()) return nullptr;
    if (g->name() == name) return g;
    for (GameObject* c : g->children())
        if (GameObject* f = FindByName(c, name)) return f;
    return nullptr;
}
}  // namespace

GameObject* FindGameObject(std::string_view path) {
    // A bare name is looked up at any depth, a path only from the roots: "Door" may match a nested
    // object, "/Door" only a root.
    if (path.find('/') == std::string_view::npos) {
        for (GameObject* r : World::roots)
            if (GameObject* f = FindByName(r, path)) return f;
        return nullptr;
    }
    if (path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : World::roots) {
        if (r->name() != first || !r->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) return r;
        // When the rest of the path is missing or inactive under one root, another root of the
        // same name is tried.
        if (GameObject* f = r->Find(path.substr(slash + 1)); f && f->activeInHierarchy()) return f;
    }
    return nullptr;
}

}  // namespace engine

namespace engine {

void SetLayerInChildren(GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (GameObject* child : object->children()) SetLayerInChildren(child, layer);
}

}  // namespace engine
