#pragma once
// The game scene's interface as an editor would have placed it: the UI root with its camera, the overlay,
// the window stack with every window, the toasts, the system message and the alarm icons. The game scene's
// builder calls RegisterTemplates() once and Build() when the scene is made.
#include "engine/GameObject.h"

namespace GameUI {

// The templates of this subsystem's windows and rows ("Prefabs/MessageBox/...", "Prefabs/UI/...").
void RegisterTemplates();
// Builds the interface in the active scene and returns its root ("UI Root").
engine::GameObject* Build();

}  // namespace GameUI
