#pragma once
// Scrolls the content of the clipping panel on its object: dragging moves the panel's object (and its
// clip offset the other way, so the clip region stays on the screen) along the allowed axes; released,
// the content keeps its momentum, which dies down, and then springs back inside the view when it has
// left it. Switching the scroll view off stops dragging; with disableDragIfFits, content that fits the
// view cannot be dragged.
#include "engine/Behaviour.h"
#include "engine/Bounds.h"
#include "engine/Math.h"

namespace widgets {

class Panel;

class ScrollView : public engine::Behaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    float momentumAmount = 35;    // how much of the drag speed carries on
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;

    Panel* panel() const;
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement != Movement::Horizontal; }
    engine::Bounds bounds() const;  // the content's widgets, in the panel's units
    bool shouldMove() const;        // content larger than the view on an allowed axis

    // Moves the content by `delta` panel units (the clip offset moves the other way).
    void MoveRelative(engine::Vector3 delta);
    // Content back to its start: its top edge (vertical) and left edge (horizontal) on the view's.
    void ResetPosition();
    // Brings content that has left the view back; at once, or with the panel's spring. True when it moved.
    bool RestrictWithinBounds(bool instant);
    void DisableSpring();  // stops a running spring of the panel

    engine::Vector3 currentMomentum() const { return momentum_; }
    void SetMomentum(engine::Vector3 momentum) { momentum_ = momentum; }
    void StopMomentum() { momentum_ = {}; }
    bool isDragging() const { return dragging_; }

    // Touches (the UI camera sends them for the widgets under this panel)
    void Press(bool pressed);
    void Drag(engine::Vector2 screenDelta);

protected:
    void OnDisable() override;
    void Update() override;

private:
    engine::Vector3 ConstrainOffset() const;
    engine::Vector3 momentum_{};  // panel units per second
    bool dragging_ = false;
    bool pressed_ = false;
    bool settle_ = false;  // spring back once the momentum has died down
};

}  // namespace widgets
