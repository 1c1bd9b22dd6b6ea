#pragma once
// What an editor would have placed for the store: the store tab under the UI root as the main menu's store
// tab, and the templates of its rows, the purchase confirmation, the special market and the box windows.
namespace engine {
class GameObject;
}

namespace StoreScene {

void RegisterTemplates();  // safe to call more than once
void Build(engine::GameObject* uiRoot);

}  // namespace StoreScene
