#include "scenes/Scenes.h"

#include <string>

#include "engine/SceneManager.h"

namespace Scenes {

void RegisterAll() {
    for (eSCENE scene : codec::EnumValues<eSCENE>()) {
        std::string name(codec::EnumName(scene));
        if (!engine::SceneManager::IsRegistered(name)) engine::SceneManager::Register(name, [] {});
    }
}

}  // namespace Scenes
