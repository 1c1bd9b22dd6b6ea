#pragma once
// The templates of the guild membership windows (creation, list and search, detail and information), of the
// guild battle reward, help and ranking windows, of the gift window and of the guild chat line, registered with the game scene's.
namespace GuildWindows {
void RegisterTemplates();
}
