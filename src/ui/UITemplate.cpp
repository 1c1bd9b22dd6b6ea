#include "ui/UITemplate.h"

#include "engine/Layers.h"

namespace UITemplate {

engine::GameObject* Instantiate(std::string_view name, engine::GameObject* parent) {
    engine::GameObject* go = Util::CreateGameObject(eGamePrefabType::UI, name);
    if (!go) return nullptr;
    go->SetParent(parent, false);
    // Made at the scene's root: the row takes its new parent's layer, so the camera that takes the parent's
    // touches takes its touches too.
    if (parent) engine::SetLayerInChildren(go, parent->layer());
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetLocalPosition({0, 0, 0});
    return go;
}

}  // namespace UITemplate
