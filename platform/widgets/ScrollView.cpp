/*
 * Turns touches into movement of a clipped panel and brings the content back when it leaves the
 * view. Press starts or ends a drag, Drag moves the panel and builds momentum, and after release
 * Update plays the momentum out and then settles the content. MoveRelative carries drags, momentum
 * and instant corrections, while a springing return is handed to SpringPanel; ConstrainOffset
 * decides how far off the content is.
 */
#include "widgets/ScrollView.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "widgets/Panel.h"
#include "widgets/SpringPanel.h"
#include "widgets/UICamera.h"
#include "widgets/WidgetBounds.h"

namespace widgets {

using engine::Vector3;

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }

engine::Bounds ScrollView::bounds() const { return CalculateRelativeWidgetBounds(transform(), gameObject()); }

bool ScrollView::shouldMove() const {
    Panel* p = panel();
    if (!p) return false;
    engine::Bounds b = bounds();
    engine::Vector4 r = p->finalClipRegion();
    return (canMoveHorizontally() && b.size.x > r.z + 0.001f) || (canMoveVertically() && b.size.y > r.w + 0.001f);
}

void ScrollView::MoveRelative(Vector3 delta) {
    engine::Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + delta);
    // The offset is in the panel's own space, so with an unscaled panel the opposite shift leaves
    // the region fixed in the parent while the content slides.
    if (Panel* p = panel()) p->clipOffset = p->clipOffset - engine::Vector2{delta.x, delta.y};
}

void ScrollView::DisableSpring() {
    if (auto* sp = GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

void ScrollView::ResetPosition() {
    Panel* p = panel();
    if (!p) return;
    engine::Bounds b = bounds();
    if (b.size == Vector3{}) return;
    engine::Vector4 r = p->finalClipRegion();
    Vector3 offset{};
    if (canMoveHorizontally()) offset.x = (r.x - r.z * 0.5f) - b.min().x;
    if (canMoveVertically()) offset.y = (r.y + r.w * 0.5f) - b.max().y;
    StopMomentum();
    // A spring left running would pull the panel away again toward its old target.
    DisableSpring();
    MoveRelative(offset);
}

Vector3 ScrollView::ConstrainOffset() const {
    Panel* p = panel();
    if (!p) return {};
    engine::Bounds b = bounds();
    engine::Vector4 r = p->finalClipRegion();
    // The shift that brings one axis back: with a view of -200..200, content at -150..450 is too
    // wide to fit and leaves a gap of 50 at the left, so the result is -50. Content that fits is
    // lined up with its start, left or top, even when wholly in view.
    auto axis = [](float cmin, float cmax, float vmin, float vmax, bool alignMin) {
        if (cmax - cmin <= vmax - vmin) return alignMin ? vmin - cmin : vmax - cmax;  // fits: to the start
        if (cmin > vmin) return vmin - cmin;
        if (cmax < vmax) return vmax - cmax;
        return 0.0f;
    };
    Vector3 off{};
    if (canMoveHorizontally()) off.x = axis(b.min().x, b.max().x, r.x - r.z * 0.5f, r.x + r.z * 0.5f, true);
    if (canMoveVertically()) off.y = axis(b.min().y, b.max().y, r.y - r.w * 0.5f, r.y + r.w * 0.5f, false);
    return off;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    Vector3 off = ConstrainOffset();
    // Less than a hundredth of a unit counts as in place, so rounding leftovers start no new
    // correction.
    if (off.Magnitude() < 0.01f) return false;
    if (instant) {
        MoveRelative(off);
        StopMomentum();
    } else {
        SpringPanel::Begin(gameObject(), transform().localPosition() + off, 13);
    }
    return true;
}

void ScrollView::Press(bool pressed) {
    if (!isActiveAndEnabled()) return;
    if (pressed) {
        pressed_ = true;
        dragging_ = false;
        StopMomentum();
        DisableSpring();
    } else {
        pressed_ = false;
        dragging_ = false;
        if (dragEffect == DragEffect::None) StopMomentum();
        // Left for Update to act on once the momentum has faded; a release past the edge is dealt
        // with right below and clears it.
        settle_ = restrictWithinPanel;
        // Let go past an edge: no momentum carries it further out; it goes back at once.
        if (restrictWithinPanel && ConstrainOffset().Magnitude() >= 0.01f) {
            StopMomentum();
            settle_ = false;
            RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
        }
    }
}

void ScrollView::Drag(engine::Vector2 screenDelta) {
    if (!isActiveAndEnabled() || !pressed_) return;
    if (disableDragIfFits && !shouldMove()) return;
    engine::Camera* cam = UICamera::currentCamera();
    if (!cam) cam = engine::Camera::ForLayer(gameObject()->layer());
    if (!cam) return;
    // Screen pixels to the panel's parent space, where its local position lives.
    engine::Vector3 at = UICamera::lastWorldPosition();
    engine::Vector3 sa = cam->WorldToScreenPoint(at);
    // Where the touch was before this move, at the same depth. Subtracting the two points in the
    // parent's space gives the panel's shift, whatever the parent's position or scale.
    engine::Vector3 before = cam->ScreenToWorldPoint({sa.x - screenDelta.x, sa.y - screenDelta.y, sa.z});
    engine::Transform* parent = transform().parent();
    Vector3 d = parent ? parent->InverseTransformPoint(at) - parent->InverseTransformPoint(before) : at - before;
    if (!canMoveHorizontally()) d.x = 0;
    if (!canMoveVertically()) d.y = 0;
    d.z = 0;
    dragging_ = true;
    MoveRelative(d);
    float dt = engine::Time::unscaledDeltaTime();
    if (dt <= 0) dt = 1.0f / 60.0f;
    // A running average of the drag speed, half old and half new. At momentumAmount 35, a steady
    // 10 units per 0.02 s frame adds 250 each time and levels out at 500 units per second.
    momentum_ = momentum_ * 0.5f + d * (0.5f / dt * momentumAmount / 35.0f);
}

void ScrollView::OnDisable() {
    dragging_ = pressed_ = false;
    StopMomentum();
}

void ScrollView::Update() {
    if (pressed_) return;
    float dt = engine::Time::unscaledDeltaTime();
    if (dragEffect != DragEffect::None && momentum_.Magnitude() > 1.0f) {
        MoveRelative(momentum_ * dt);
        // Decays by elapsed time, not by frame count: after 0.1 s about 41% is left.
        momentum_ = momentum_ * std::exp(-9.0f * dt);
        // Momentum ends on the content's edge, or a fling would carry every row out of view.
        if (restrictWithinPanel && RestrictWithinBounds(true)) settle_ = false;
        return;
    }
    momentum_ = {};
    if (settle_) {
        settle_ = false;
        if (restrictWithinPanel) RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
    }
}

}  // namespace widgets
