#include "widgets/Widget.h"

#include <algorithm>
#include <cmath>

#include "widgets/Panel.h"
#include "widgets/UIRoot.h"

namespace widgets {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

Vector2 PivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft: return {0, 1};
        case Pivot::Top: return {0.5f, 1};
        case Pivot::TopRight: return {1, 1};
        case Pivot::Left: return {0, 0.5f};
        case Pivot::Center: return {0.5f, 0.5f};
        case Pivot::Right: return {1, 0.5f};
        case Pivot::BottomLeft: return {0, 0};
        case Pivot::Bottom: return {0.5f, 0};
        case Pivot::BottomRight: return {1, 0};
    }
    return {0.5f, 0.5f};
}

namespace {
// Alpha of the nearest widget or panel above `go` (not on it), 1 when there is none.
float ParentAlpha(const GameObject* go) {
    for (const GameObject* g = go->parent(); g; g = g->parent()) {
        if (auto* w = g->GetComponent<Widget>()) return w->finalAlpha();
        if (auto* p = g->GetComponent<Panel>()) return p->finalAlpha();
    }
    return 1;
}

// The rectangle (left, bottom, right, top) of an anchor target, in world space.
bool TargetRect(GameObject* target, Vector3& bl, Vector3& tr) {
    if (!target) return false;
    if (auto* w = target->GetComponent<Widget>()) {
        auto c = w->worldCorners();
        bl = c[0], tr = c[2];
        return true;
    }
    if (auto* p = target->GetComponent<Panel>(); p && p->clipping != Panel::Clipping::None) {
        auto c = p->worldCorners();
        bl = c[0], tr = c[2];
        return true;
    }
    UIRoot* root = target->GetComponent<UIRoot>();
    if (!root) root = target->GetComponentInParent<UIRoot>();
    if (!root) return false;
    Vector2 size = root->screenSize();
    const engine::Transform& t = root->transform();
    bl = t.TransformPoint({-size.x * 0.5f, -size.y * 0.5f, 0});
    tr = t.TransformPoint({size.x * 0.5f, size.y * 0.5f, 0});
    return true;
}
}  // namespace

float Widget::finalAlpha() const { return color_.a * ParentAlpha(gameObject()); }

bool Widget::IsVisible() const { return isActiveAndEnabled() && finalAlpha() > 0.001f; }

void Widget::SetDimensions(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    OnDimensionsChanged();
}

void Widget::SetDimensionsQuietly(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

void Widget::SetRawPivot(Pivot pivot) { pivot_ = pivot; }

void Widget::SetPivot(Pivot pivot) {
    if (pivot == pivot_) return;
    Vector3 before = worldCorners()[0];
    pivot_ = pivot;
    Vector3 after = worldCorners()[0];
    engine::Transform& t = transform();
    t.SetPosition(t.position() + (before - after));
}

std::array<Vector3, 4> Widget::localCorners() const {
    Vector2 po = pivotOffset();
    float w = static_cast<float>(width_), h = static_cast<float>(height_);
    float x0 = -po.x * w, y0 = -po.y * h, x1 = x0 + w, y1 = y0 + h;
    return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> Widget::worldCorners() const {
    auto c = localCorners();
    const engine::Transform& t = transform();
    for (auto& v : c) v = t.TransformPoint(v);
    return c;
}

Panel* Widget::panel() const { return gameObject()->GetComponentInParent<Panel>(); }

int Widget::raycastDepth() const {
    Panel* p = panel();
    return p ? p->depth * 1000 + depth_ : depth_;
}

void Widget::SetAnchors(const AnchorPoint& left, const AnchorPoint& bottom, const AnchorPoint& right, const AnchorPoint& top) {
    leftAnchor_ = left;
    bottomAnchor_ = bottom;
    rightAnchor_ = right;
    topAnchor_ = top;
    SetCallbackIdle(engine::eBehaviourCallback::Update, !updatesEveryFrame_ && !isAnchored());
}

void Widget::SetAnchor(GameObject* target, float left, float bottom, float right, float top) {
    SetAnchors({target, 0, left}, {target, 0, bottom}, {target, 1, right}, {target, 1, top});
}

void Widget::ResetAnchors() { SetAnchors({}, {}, {}, {}); }

void Widget::UpdateEveryFrame() {
    updatesEveryFrame_ = true;
    SetCallbackIdle(engine::eBehaviourCallback::Update, false);
}

bool Widget::isAnchored() const {
    return leftAnchor_.target || bottomAnchor_.target || rightAnchor_.target || topAnchor_.target;
}

void Widget::UpdateAnchors() {
    if (!isAnchored()) return;
    engine::Transform& t = transform();
    engine::Transform* parent = t.parent();
    auto toParent = [&](Vector3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
    Vector3 scale = t.localScale();
    float sx = scale.x != 0 ? scale.x : 1, sy = scale.y != 0 ? scale.y : 1;

    // Current sides in the parent's space; an unanchored side stays where it is.
    auto corners = worldCorners();
    Vector3 bl = toParent(corners[0]), tr = toParent(corners[2]);
    float left = bl.x, bottom = bl.y, right = tr.x, top = tr.y;
    // Sides usually share one target: its rectangle is found once, not once per side.
    GameObject* rectOf = nullptr;
    bool haveRect = false;
    Vector3 lo, hi;
    auto side = [&](const AnchorPoint& a, bool horizontal, float& out) {
        GameObject* target = a.target.get();
        if (!target) return;
        if (target != rectOf) {
            rectOf = target;
            Vector3 tbl, ttr;
            haveRect = TargetRect(target, tbl, ttr);
            if (haveRect) lo = toParent(tbl), hi = toParent(ttr);
        }
        if (!haveRect) return;
        out = horizontal ? lo.x + (hi.x - lo.x) * a.relative + a.absolute : lo.y + (hi.y - lo.y) * a.relative + a.absolute;
    };
    side(leftAnchor_, true, left);
    side(rightAnchor_, true, right);
    side(bottomAnchor_, false, bottom);
    side(topAnchor_, false, top);

    int w = static_cast<int>(std::lround((right - left) / sx));
    int h = static_cast<int>(std::lround((top - bottom) / sy));
    SetDimensions(w, h);
    Vector2 po = pivotOffset();
    Vector3 pos = t.localPosition();
    t.SetLocalPosition({left + (right - left) * po.x, bottom + (top - bottom) * po.y, pos.z});
}

void Widget::OnEnable() { UpdateAnchors(); }

void Widget::Update() {
    if (anchorUpdate == AnchorUpdate::OnUpdate) UpdateAnchors();
}

}  // namespace widgets
