#pragma once
// The main screen's bands, in UI root units of the 720 x 1280 screen ((0, 0) its middle, y up): the top
// menu's band (the top 195), the content frame (down to 180 above the bottom), the band of a tab's own
// buttons (the 70 above the main menu) and the main menu's row of tab buttons (the bottom 110).
#include <span>

#include "engine/GameObject.h"

namespace MainScreenLayout {

// A tab's buttons in one row across its band, each 96 x 64, seven at most.
void TabButtonRow(std::span<engine::GameObject* const> buttons);

}  // namespace MainScreenLayout
