#pragma once
// A drawing panel: the widgets below it draw in its depth order and, when it clips, only inside its clip
// region. The region is given in the panel's own units as centre and size (baseClipRegion) and is moved
// by clipOffset; a scroll view moves the panel's object and the clip offset by opposite amounts, so the
// region stays where it is on the screen while the content moves. Headless: nothing is drawn, but touches
// outside a clipping panel's region do not reach its widgets.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Vector4.h"

namespace widgets {

class Panel : public engine::Behaviour {
public:
    enum class Clipping { None, SoftClip, ConstrainButDontClip };

    int depth = 0;
    float alpha = 1;
    Clipping clipping = Clipping::None;
    engine::Vector4 baseClipRegion{0, 0, 300, 200};  // centre x, centre y, width, height
    engine::Vector2 clipOffset{};
    engine::Vector2 clipSoftness{4, 4};

    float finalAlpha() const;  // alpha times that of the panels above
    // The clip region after the offset: centre x, centre y, width, height.
    engine::Vector4 finalClipRegion() const;
    // Corners of the clip region in world space (bottom-left, top-left, top-right, bottom-right).
    std::array<engine::Vector3, 4> worldCorners() const;
    // Whether a world point lies inside the clip region (always true when not clipping).
    bool IsVisible(engine::Vector3 worldPoint) const;

    // Redraw request after the panel or its widgets were changed from code.
    void Refresh() { ++refreshCount_; }
    int refreshCount() const { return refreshCount_; }

    static Panel* Find(engine::GameObject* go);  // nearest panel on the object or above it

private:
    int refreshCount_ = 0;
};

}  // namespace widgets
