#pragma once
// The settings windows' templates, registered with the game scene's.
namespace SettingsScene {
void RegisterTemplates();
}
