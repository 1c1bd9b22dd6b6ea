#pragma once
// Layers of object trees. An object made under a parent starts on the parent's layer; one moved under
// another keeps its own, so a window or row re-parented onto a screen is put on that screen's layer here.
namespace engine {

class GameObject;

void SetLayerInChildren(GameObject* object, int layer);  // the object and every descendant

}  // namespace engine
