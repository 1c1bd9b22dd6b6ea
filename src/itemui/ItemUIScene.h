#pragma once
// What an editor would have placed for the item windows: their window and row templates, the bag as the
// inventory tab of the main menu and the kingdom storage.
namespace engine {
class GameObject;
}

namespace ItemUIScene {

void RegisterTemplates();  // safe to call more than once
// The bag, the storage and the artifact tab under `uiRoot`; the bag and the artifacts become main menu tabs.
void Build(engine::GameObject* uiRoot);

}  // namespace ItemUIScene
