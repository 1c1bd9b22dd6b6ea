#pragma once
// Templates: factories registered by resource path ("Prefabs/UI/FadeInOut") that build an object tree.
#include <functional>
#include <string>

namespace engine {

class GameObject;

class Templates {
public:
    using Factory = std::function<GameObject*(GameObject* parent)>;
    static void Register(const std::string& path, Factory factory);  // replaces an earlier one
    static bool Exists(const std::string& path);
    // Builds a new instance under `parent` (the active scene's root when null); null when unknown.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    static void Clear();
};

}  // namespace engine
