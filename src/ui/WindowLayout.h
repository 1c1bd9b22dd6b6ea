#pragma once
// The frame every window of the stack shares, in the window's units (the 720 x 1280 screen, (0, 0) its
// middle): its close button at the top right corner, its answer buttons (OK, cancel) in one row along the
// bottom, and a top menu's buttons in one row below the title. Controls of other names are the window's own
// builder's to place.
#include "engine/GameObject.h"

namespace WindowLayout {

void LayOutFrame(engine::GameObject* window);

}  // namespace WindowLayout
