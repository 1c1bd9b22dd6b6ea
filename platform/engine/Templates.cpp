#include "engine/Templates.h"

#include <memory>
#include <unordered_map>

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
// Held by shared pointer so that a build can hold on to its factory without copying it (and the captures in
// it) while the factory registers, replaces or clears others, itself included.
using Held = std::shared_ptr<const Templates::Factory>;

std::unordered_map<std::string, Held>& Factories() {
    static std::unordered_map<std::string, Held> factories;
    return factories;
}
}  // namespace

void Templates::Register(const std::string& path, Factory factory) {
    Factories()[path] = std::make_shared<const Factory>(std::move(factory));
}

bool Templates::Exists(const std::string& path) { return Factories().count(path) > 0; }

GameObject* Templates::Instantiate(const std::string& path, GameObject* parent) {
    auto it = Factories().find(path);
    if (it == Factories().end()) {
        Debug::LogError("Template not found: " + path);
        return nullptr;
    }
    const Held factory = it->second;  // stays alive if the build replaces or clears its own entry
    return (*factory)(parent);
}

void Templates::Clear() { Factories().clear(); }

}  // namespace engine
