#pragma once
// Where the settings windows put their controls: a control of `width` x `height` units centred at (x, y)
// of its window's body, inside the 720 x 1280 screen.
#include "engine/GameObject.h"
#include "widgets/Layout.h"

namespace SettingsLayout {

constexpr float CLOSE_X = 310;  // the close button in the top-right corner
constexpr float TOP_Y = 560;    // the title's and the close button's height

inline void Place(engine::GameObject* control, float x, float y, int width, int height) {
    widgets::Layout::Place(control, {x, y}, {static_cast<float>(width), static_cast<float>(height)});
}

// The title at the top and the close button beside it.
inline void PlaceTop(engine::GameObject* title, engine::GameObject* close) {
    if (title) title->transform().SetLocalPosition({0, TOP_Y, 0});
    if (close) Place(close, CLOSE_X, TOP_Y, 80, 80);
}

}  // namespace SettingsLayout
