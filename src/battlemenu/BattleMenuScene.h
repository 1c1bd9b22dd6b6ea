#pragma once
// What an editor would have placed for the battle menu's windows: the rankings, the battle and respect logs,
// the PvP rewards and the profile, with their rows.
namespace BattleMenuScene {

void RegisterTemplates();  // safe to call more than once

}  // namespace BattleMenuScene
