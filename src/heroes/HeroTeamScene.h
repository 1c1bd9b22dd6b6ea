#pragma once
// What the game scene holds of the hero encyclopedia, the team management panel and the training window:
// their templates and the panel with its formation grid and hero list.
namespace engine {
class GameObject;
}
class TeamManagementUI;

namespace HeroTeamScene {

void RegisterTemplates();  // the two windows and the rows
TeamManagementUI* Build(engine::GameObject* uiRoot);  // the team management panel, hidden

}  // namespace HeroTeamScene
