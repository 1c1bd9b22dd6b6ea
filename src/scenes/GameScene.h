#pragma once
// What an editor would have placed in the Game scene for the road from launch to the loaded game: the
// interface of the window layer, the start screen with its main-server list and account screen, the
// prologue's dialog layer, the loading spinner, the battle field (roster, projectiles, background strip,
// treasure chest, battle-info panel) and the game driver, whose start begins the start-up.
namespace engine {
class GameObject;
}
class GameManager;
class StageTreasureBox;

namespace Scenes {

void BuildGame();
// The start screen's rows and windows ("Prefabs/UI/ServerAccountItem", "Prefabs/MessageBox/ServerTransfer" ...)
// and the window layer's templates; safe to call more than once.
void RegisterGameTemplates();
// The start screen under `uiRoot`, as BuildGame places it.
engine::GameObject* BuildStartScreen(engine::GameObject* uiRoot);
// The stage treasure chest (hidden) with its coin container under `parent`, and the coin template.
StageTreasureBox* BuildStageTreasureBox(engine::GameObject* parent);
// The background strip with its three pictures and decorations, the stage label and the battle-info
// panel, linked to the driver; the "BG" pictures are registered as resources.
void BuildBattleBackground(GameManager* game, engine::GameObject* parent);

}  // namespace Scenes
