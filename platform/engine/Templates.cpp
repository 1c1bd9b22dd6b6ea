#include "engine/Templates.h"

#include <unordered_map>

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
std::unordered_map<std::string, Templates::Factory>& Factories() {
    static std::unordered_map<std::string, Templates::Factory> factories;
    return factories;
}
}  // namespace

void Templates::Register(const std::string& path, Factory factory) { Factories()[path] = std::move(factory); }

bool Templates::Exists(const std::string& path) { return Factories().count(path) > 0; }

GameObject* Templates::Instantiate(const std::string& path, GameObject* parent) {
    auto it = Factories().find(path);
    if (it == Factories().end()) {
        Debug::LogError("Template not found: " + path);
        return nullptr;
    }
    auto factory = it->second;  // a factory may register others
    return factory(parent);
}

void Templates::Clear() { Factories().clear(); }

}  // namespace engine
