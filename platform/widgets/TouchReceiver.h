#pragma once
// What a component on a touchable object implements to hear the touches the UI camera sends it.
#include "engine/Math.h"

namespace widgets {

class TouchReceiver {
public:
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    // Movement of a held touch in screen pixels; answers true when it used the drag (a slider does), so
    // the scroll view around it does not scroll as well.
    virtual bool OnDrag(engine::Vector2 /*screenDelta*/) { return false; }

protected:
    ~TouchReceiver() = default;
};

}  // namespace widgets
