#pragma once
// What a touch at a control's middle would do, as the finger stand-in (widgets/Finger.h) finds it.
namespace widgets {

enum class eTouchOutcome {
    Reached,     // the touch reaches the control itself
    NoObject,    // the path names nothing
    Hidden,      // the control or an object above it is inactive
    NoTouchBox,  // nothing on the control takes a touch
    Disabled,    // its touch box or its button is switched off
    LayerShut,   // no UI camera takes touches on its layer now (a window is over it, the spinner shows)
    OffScreen,   // its middle lies outside the screen
    Covered,     // something else (or nothing: a clipping panel) takes the touch at its middle
};

const char* Describe(eTouchOutcome outcome);  // a short reason for a person

}  // namespace widgets
