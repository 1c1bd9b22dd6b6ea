#pragma once
// The templates of the guild membership windows (creation, list and search, detail and information),
// registered with the game scene's.
namespace GuildWindows {
void RegisterTemplates();
}
