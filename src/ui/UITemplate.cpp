/*
 * Creates a named UI template instance and resets it under its parent; a failed creation returns
 * null before any parent, layer or transform is set.
 */
#include "ui/UITemplate.h"

#include "engine/Layers.h"

namespace UITemplate {

engine::GameObject* Instantiate(std::string_view name, engine::GameObject* parent) {
    engine::GameObject* go = Util::CreateGameObject(eGamePrefabType::UI, name);
    if (!go) return nullptr;
    go->SetParent(parent, false);
    if (parent) engine::SetLayerInChildren(go, parent->layer());  // a row takes its list's screen's layer
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetLocalPosition({0, 0, 0});
    return go;
}

}  // namespace UITemplate
