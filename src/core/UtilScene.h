#pragma once
// Util: scene objects from templates, re-parenting, object paths and the recursive walks over children
// (layers, activation, destruction, particle drawing order). Main thread only.
//
// A "hierarchy node" is an object's transform; walks start at the node passed and visit children in the
// engine's order. The layer walks leave the protected guild layers (20, 21, 22) and the objects named
// "Exclude" (and, for SetLayer, "AssetInfo") alone unless forced.
#include <string>
#include <string_view>

#include "core/eGamePrefabType.h"
#include "core/eLayerType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class FadeInOut;

namespace Util {

inline eLayerType currentLayer = eLayerType::UI;  // the layer the last layer walk applied

// ---- templates and objects
std::string GetPrefabPath(eGamePrefabType group, std::string_view name);  // "Prefabs/UI/FadeInOut"
bool IsExistPrefab(const std::string& path);
// A new active instance at the scene root with the language's fonts; null (after one log line) when the
// template is missing.
engine::GameObject* CreateGameObject(eGamePrefabType group, std::string_view name);
// Moves `parent` (the object) under `transform` (its new parent), keeping its world position. A new parent
// whose path contains "MessageBox" first has its own subtree moved to the MessageBox layer.
void SetParent(engine::GameObject* parent, engine::Transform* transform);
std::string GetGameObjectPath(const engine::Transform* node);     // "a/b/c"
std::string GetGameObjectPath(const engine::GameObject* object);  // "/a/b/c"
FadeInOut* GetFade();  // a new fade object from the UI template "FadeInOut"; null when it is missing

// ---- walks over children
void SetLayer(engine::Transform* parent, eLayerType lt, bool setForce);
void ForceSetLayer(engine::Transform* parent, eLayerType lt);
void SetToCurrentLayer(engine::Transform* parent);  // parent and every descendant, no exceptions
void SetActiveChild(engine::GameObject* parent, bool active, bool recurrence);
void SetActiveChild(engine::Transform* parent, bool active, bool recurrence);
void DestroyChild(engine::GameObject* parent, bool recurrence);  // at the end of the frame
void DestroyChild(engine::Transform* parent, bool recurrence);
// Only through children that draw particles: a child without a particle system ends its branch.
void SetParticleSortLayerOrder(engine::GameObject* parent, int order, bool recurrence);
void SetParticleSortLayerOrder(engine::Transform* parent, int order, bool recurrence);

// ---- phone conveniences
void StartLoadingIndicator();  // the phone's own spinner, small style
void StopLoadingIndicator();
void CopyToClipboard(std::string_view str);

}  // namespace Util
