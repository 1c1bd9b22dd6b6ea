#pragma once
// What an editor would have placed for the hero tab: its row, star, skill-bar and representative-hero
// templates, and the tab under the UI root as the hero tab of the main menu.
namespace engine {
class GameObject;
}

namespace HeroUIScene {

void RegisterTemplates();  // safe to call more than once
void Build(engine::GameObject* uiRoot);

}  // namespace HeroUIScene
