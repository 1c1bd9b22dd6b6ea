#pragma once
// The guild's windows and rows that the game scene would otherwise hold: the management window with its
// member and request rows, the research rows.
namespace GuildScene {
void RegisterTemplates();
}
