#pragma once
// The small parts that come from the UI template group ("Prefabs/UI/<name>"): registered on first use when
// the scene brought none, and placed under their list's object.
#include <string_view>

#include "engine/GameObject.h"

namespace UITemplate {

// Registers, unless one is registered already, a template that is an object named `name` carrying a T.
template <class T>
void RegisterComponent(const char* name);

// A fresh instance of `name` under `parent`, at scale one and position zero; null when it cannot be made.
engine::GameObject* Instantiate(std::string_view name, engine::GameObject* parent);

}  // namespace UITemplate

#include "core/UtilScene.h"
#include "engine/Templates.h"

template <class T>
void UITemplate::RegisterComponent(const char* name) {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, name);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [name](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<T>();
        return go;
    });
}
