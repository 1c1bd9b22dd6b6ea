#pragma once
// The phone's finger for tests and the headless run: it touches a control by its object path from the
// scene's root ("UI Root/Main/TopMenu/MailIcon"), at the middle of the control's screen rectangle, through
// the UI cameras as a real touch goes (UICamera::Tap), so it reaches only what a player could touch there.
//
//   if (Finger::Tap("UI Root/Main/TopMenu/MailIcon") != eTouchOutcome::Reached) ...
//
// A control that the touch would not reach is not touched at all: Tap answers why instead.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "widgets/eTouchOutcome.h"

namespace widgets {

class Finger {
public:
    // The object at this path from a root of the loaded scenes, inactive ones included; null when none.
    // Among siblings of one name, "Row[3]" is the third (PathOf writes it so for the second and later).
    static engine::GameObject* Find(std::string_view path);
    static std::string PathOf(const engine::GameObject* object);  // names joined by '/', from the root

    // The control's touch box in screen pixels, seen through the UI camera that takes touches on its layer
    // (or, while none does, the one that draws it); empty without a box or a camera.
    static std::optional<engine::Rect> ScreenRect(engine::GameObject* control);
    static std::optional<engine::Vector2> Middle(engine::GameObject* control);

    // Whether a touch at the control's middle would reach it now; `reached` gets what the touch would
    // reach instead (or the control).
    static eTouchOutcome Check(engine::GameObject* control, engine::GameObject** reached = nullptr);
    // Touches the control's middle when Check says it is reached; otherwise touches nothing.
    static eTouchOutcome Tap(engine::GameObject* control);
    static eTouchOutcome Tap(std::string_view path);

    // Every control a touch can reach now, in the order their touch boxes were made.
    static std::vector<engine::GameObject*> Reachable();
};

}  // namespace widgets
