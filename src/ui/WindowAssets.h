#pragma once
// Building blocks of the window objects that the scene would otherwise hold: a window with its panel, its
// background (child 0) and its body (child 1), labels, and touchable buttons.
#include <functional>
#include <string>

#include "engine/GameObject.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace WindowAssets {

// A window object named `name` under `parent`: a drawing panel at its root, "Back" and "Body" children.
engine::GameObject* MakeWindow(engine::GameObject* parent, const std::string& name);
engine::GameObject* Body(engine::GameObject* window);  // child 1
widgets::Label* MakeLabel(engine::GameObject* parent, const std::string& name);
// A touchable button (a 160 x 64 sprite until laid out, a touch box following it, button) running `onClick`.
widgets::Button* MakeButton(engine::GameObject* parent, const std::string& name, std::function<void()> onClick);
// The OK of a one-result window: `ok` is disabled at once, so that a second touch before the window has gone
// is ignored and the caller gets one result; the top window then closes with Confirm.
void ConfirmOnce(widgets::Button* ok);

}  // namespace WindowAssets
