#pragma once
// What an editor would have placed for the quests and missions: the quest tab under the UI root as the main
// menu's quest tab, the mission bar at the top right, the guide arrow, the guide dialogue, and the
// templates of the quest rows, the mission window and its rows.
namespace engine {
class GameObject;
}

namespace QuestScene {

void RegisterTemplates();  // safe to call more than once
void Build(engine::GameObject* uiRoot);

}  // namespace QuestScene
