/*
 * Makes scene objects from templates and walks object trees to change layers, activation or
 * particle order, or to destroy children. Creation runs from a group and name to a template path,
 * an existence check, an instance and then its fonts. The two guarded layer walks go through one
 * shared body, each with its own stop test, and record the layer in currentLayer, which
 * SetToCurrentLayer later applies without a test. Where a walk over children takes an object, it
 * forwards to the transform overload, and a null start is ignored.
 */
#include "core/UtilScene.h"

#include <string_view>

#include "core/FadeInOut.h"
#include "core/UtilFont.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "phone/ActivityIndicator.h"
#include "phone/Clipboard.h"

namespace Util {

namespace {
constexpr int kGuildUI = static_cast<int>(eLayerType::GuildUI);
constexpr int kGuildUIUnit = static_cast<int>(eLayerType::GuildUIUnit);
constexpr int kGuildNameUI = static_cast<int>(eLayerType::GuildNameUI);

bool IsProtectedLayer(int layer) { return layer == kGuildUI || layer == kGuildUIUnit || layer == kGuildNameUI; }

// Both layer walks share their body; they differ in what stops them. `go` has passed the stop test (or the
// walk is forced): it takes the layer, then each child is set (unless spared) and walked in turn, as a walk
// started at the child would be. No callback runs inside the walk, so the lists hold still.
template <class StopsAt>
void WalkLayer(engine::GameObject* go, int layer, bool setForce, StopsAt stopsAt) {
    go->SetLayer(layer);
    // The third test reads the walked object, not the child: under a GuildNameUI object every child moves.
    const bool walkedIsNameUI = go->layer() == kGuildNameUI;
    for (engine::GameObject* child : go->children()) {
        if (setForce || (child->layer() != kGuildUI && child->layer() != kGuildUIUnit && !walkedIsNameUI))
            child->SetLayer(layer);
        // The test comes after the child's own layer was handled: a child named "Exclude" may
        // already have taken the new layer, while its descendants keep theirs.
        if (setForce || !stopsAt(child)) WalkLayer(child, layer, setForce, stopsAt);
    }
}

template <class StopsAt>
void LayerWalk(engine::Transform* parent, eLayerType lt, bool setForce, StopsAt stopsAt) {
    if (!parent) return;
    engine::GameObject* go = parent->gameObject();
    if (!setForce && stopsAt(go)) return;
    // Recorded once the start has passed, so a refused start leaves currentLayer at the layer of
    // the last walk that ran.
    currentLayer = lt;
    WalkLayer(go, static_cast<int>(lt), setForce, stopsAt);
}
}  // namespace

std::string GetPrefabPath(eGamePrefabType group, std::string_view name) {
    std::string path = "Prefabs/";
    // The enumerator's own name is the folder, so renaming a group changes where its templates are
    // looked up.
    path += codec::EnumName(group);
    path += '/';
    path += name;
    return path;
}

bool IsExistPrefab(const std::string& path) { return engine::Templates::Exists(path); }

engine::GameObject* CreateGameObject(eGamePrefabType group, std::string_view name) {
    std::string path = GetPrefabPath(group, name);
    // Only this check logs; an Instantiate that yields null below returns null without a line from
    // here.
    if (!IsExistPrefab(path)) {
        engine::Debug::Log("Error CreateGameObject, path:" + path + ", name:" + std::string(name));
        return nullptr;  // the caller sees the failed instancing
    }
    engine::GameObject* go = engine::Templates::Instantiate(path, nullptr);
    if (!go) return nullptr;
    go->SetActive(true);
    ChangeUIFont(&go->transform());
    return go;
}

FadeInOut* GetFade() {
    engine::GameObject* go = CreateGameObject(eGamePrefabType::UI, "FadeInOut");
    // Null also when the instance carries no FadeInOut component. Each call makes another
    // instance, as nothing is cached.
    return go ? go->GetComponent<FadeInOut>() : nullptr;
}

namespace {
// Whether "/root/.../node" contains "MessageBox"; the text has no "/", so it lies within one name.
bool PathContainsMessageBox(const engine::GameObject* node) {
    // Starts at the node itself, so a new parent named "MessageBox" counts as well as one lying
    // deeper under it.
    for (const engine::GameObject* g = node; g; g = g->parent())
        if (g->name().find("MessageBox") != std::string::npos) return true;
    return false;
}
}  // namespace

void SetParent(engine::GameObject* parent, engine::Transform* transform) {
    if (!parent) return;
    // Runs before the move, so the walk covers the new parent's subtree as it stood until then. It
    // is an unforced SetLayer: protected layers stop it, and when it does run, currentLayer
    // becomes MessageBox.
    if (transform && PathContainsMessageBox(transform->gameObject())) SetLayer(transform, eLayerType::MessageBox, false);
    parent->SetParent(transform ? transform->gameObject() : nullptr, true);
}

std::string GetGameObjectPath(const engine::Transform* node) { return node ? node->gameObject()->Path() : ""; }

std::string GetGameObjectPath(const engine::GameObject* object) {
    std::string path;
    // Built from the leaf up by prepending: c under b under a gives "/c", then "/b/c", then
    // "/a/b/c". A null object gives an empty text.
    for (const engine::GameObject* g = object; g; g = g->parent()) path = "/" + g->name() + path;
    return path;
}

void SetLayer(engine::Transform* parent, eLayerType lt, bool setForce) {
    LayerWalk(parent, lt, setForce, [](const engine::GameObject* go) {
        if (IsProtectedLayer(go->layer())) return true;
        const std::string_view name = go->name();  // lengths first: most names differ there
        return name == "Exclude" || name == "AssetInfo";
    });
}

// Passes setForce as false, so protected layers and "Exclude" still stop it; the difference from
// SetLayer is that it also goes through objects named "AssetInfo".
void ForceSetLayer(engine::Transform* parent, eLayerType lt) {
    LayerWalk(parent, lt, false, [](const engine::GameObject* go) {
        return IsProtectedLayer(go->layer()) || std::string_view(go->name()) == "Exclude";
    });
}

// Reads currentLayer without changing it; before the first layer walk that is the UI layer.
void SetToCurrentLayer(engine::Transform* parent) {
    if (!parent) return;
    engine::GameObject* go = parent->gameObject();
    go->SetLayer(static_cast<int>(currentLayer));
    for (size_t i = 0; i < go->childCount(); ++i) SetToCurrentLayer(&go->GetChild(i)->transform());
}

void SetActiveChild(engine::GameObject* parent, bool active, bool recurrence) {
    if (parent) SetActiveChild(&parent->transform(), active, recurrence);
}

void SetActiveChild(engine::Transform* parent, bool active, bool recurrence) {
    if (!parent) return;
    engine::GameObject* go = parent->gameObject();
    for (size_t i = 0; i < go->childCount(); ++i) {
        engine::GameObject* child = go->GetChild(i);
        child->SetActive(active);
        if (recurrence) SetActiveChild(&child->transform(), active, recurrence);
    }
}

void DestroyChild(engine::GameObject* parent, bool recurrence) {
    if (parent) DestroyChild(&parent->transform(), recurrence);
}

void DestroyChild(engine::Transform* parent, bool recurrence) {
    if (!parent) return;
    engine::GameObject* go = parent->gameObject();
    // Counting up by index relies on the deferred destroy: a list that shrank here would make the
    // walk skip every second child.
    for (size_t i = 0; i < go->childCount(); ++i) {
        engine::GameObject* child = go->GetChild(i);
        engine::Destroy(child);  // deferred: the child stays in the list while the walk runs
        if (recurrence) DestroyChild(&child->transform(), recurrence);
    }
}

void SetParticleSortLayerOrder(engine::GameObject* parent, int order, bool recurrence) {
    if (parent) SetParticleSortLayerOrder(&parent->transform(), order, recurrence);
}

void SetParticleSortLayerOrder(engine::Transform* parent, int order, bool recurrence) {
    if (!parent) return;
    engine::GameObject* go = parent->gameObject();
    for (size_t i = 0; i < go->childCount(); ++i) {
        engine::GameObject* child = go->GetChild(i);
        auto* particles = child->GetComponent<engine::ParticleSystem>();
        // This also skips the recursion, so particle systems below a plain child keep their order.
        // The system of the object first passed in is not touched.
        if (!particles) continue;
        particles->sortingOrder = order;
        if (recurrence) SetParticleSortLayerOrder(&child->transform(), order, recurrence);
    }
}

void StartLoadingIndicator() {
    phone::ActivityIndicator::SetStyle(phone::IndicatorStyle::Small);
    phone::ActivityIndicator::Start();
}

void StopLoadingIndicator() { phone::ActivityIndicator::Stop(); }

void CopyToClipboard(std::string_view str) { phone::Clipboard::SetText(str); }

}  // namespace Util
