#pragma once
// The battle menu's scrolling lists sit in the main overlay's content frame and follow it when the screen
// size or the safe area changes.
#include "engine/Object.h"

namespace widgets {
class Panel;
}

namespace ContentPanel {

void Fit(widgets::Panel* panel);     // prepares the panel and the frame for the current screen
void Update(widgets::Panel* panel);  // re-fits the panel to the frame's height now
// Re-fits the panel after every screen change from now on; `subscribed` keeps it to one handler however
// often the list is shown.
void Follow(engine::Ref<widgets::Panel> panel, bool& subscribed);

}  // namespace ContentPanel
