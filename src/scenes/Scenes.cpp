/*
 * Registers a builder for each scene name, skipping names already taken so that a repeated call
 * changes nothing.
 */
#include "scenes/Scenes.h"

#include <string>

#include "core/eSCENE.h"
#include "engine/SceneManager.h"
#include "scenes/CoreScenes.h"
#include "scenes/GameScene.h"

namespace Scenes {

void RegisterAll() {
    RegisterCoreTemplates();
    if (!engine::SceneManager::IsRegistered("Start")) engine::SceneManager::Register("Start", BuildStart);
    if (!engine::SceneManager::IsRegistered("Bridge")) engine::SceneManager::Register("Bridge", BuildBridge);
    if (!engine::SceneManager::IsRegistered("Game")) engine::SceneManager::Register("Game", BuildGame);
    // Runs after the three real builders: a scene name still free gets an empty builder, which
    // would otherwise block the real one.
    for (eSCENE scene : codec::EnumValues<eSCENE>()) {
        std::string name(codec::EnumName(scene));
        if (!engine::SceneManager::IsRegistered(name)) engine::SceneManager::Register(name, [] {});
    }
}

}  // namespace Scenes
