#pragma once
// The root of an interface: it scales its object so that the interface is laid out in a virtual screen of
// interface units (720 x 1280 by default) whatever the phone's pixels, and the UI camera (orthographic
// size 1, under the root) sees exactly that screen.
//
// Constrained (the default): the virtual screen keeps the design width on screens taller than the design
// (its height grows) and the design height on wider ones (its width grows). Flexible: one unit per pixel.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace widgets {

class UIRoot : public engine::Behaviour {
public:
    enum class Scaling { Flexible, Constrained };

    UIRoot() { ++made_; }

    Scaling scalingStyle = Scaling::Constrained;
    int manualWidth = 720;
    int manualHeight = 1280;
    bool fitWidth = true;
    bool fitHeight = true;

    int activeHeight() const;               // virtual screen height in units
    engine::Vector2 screenSize() const;     // virtual screen (width, height) in units
    float pixelSizeAdjustment() const;      // units per screen pixel
    void UpdateScale();                     // scale = 2 / activeHeight on all axes

    static UIRoot* Find(engine::GameObject* go);  // the root above an object
    // Roots made so far: while it stands, no object gained a root above it that a search would meet first.
    static uint64_t made() { return made_; }

protected:
    void Awake() override { UpdateScale(); }
    void OnEnable() override { UpdateScale(); }
    void Update() override { UpdateScale(); }

private:
    static inline uint64_t made_ = 0;
};

}  // namespace widgets
