#pragma once
// The templates of the guild battle windows: the two formation editors and the member formation view with
// their rows and slots, the elite squad picker and view, the battle and activity logs.
namespace GuildBattleWindows {
void RegisterTemplates();
}
