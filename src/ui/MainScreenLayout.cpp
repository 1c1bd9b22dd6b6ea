/*
 * Sizes and places a tab's own buttons.
 */
#include "ui/MainScreenLayout.h"

#include "widgets/Layout.h"

namespace MainScreenLayout {

void TabButtonRow(std::span<engine::GameObject* const> buttons) {
    for (engine::GameObject* b : buttons) widgets::Layout::Size(b, {96, 64});
    // Seven buttons have their centres from -306 to -306 + 6 * 102 = 306, with gaps of 6. The band
    // spans -530 to -460, so its middle is -495.
    widgets::Layout::Row(buttons, {-306, -495}, 102);
}

}  // namespace MainScreenLayout
