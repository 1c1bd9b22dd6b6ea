/*
 * Works out a pixel rectangle, picks a point in it from the side and the offsets, and sends that
 * point back through the same camera to get a world position. Attached anchors sit in one shared
 * registry, which UpdateAll walks; detaching takes them out again.
 */
#include "widgets/Anchor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "widgets/Panel.h"
#include "widgets/Widget.h"

namespace widgets {

namespace {
std::vector<Anchor*>& Registry() {
    static std::vector<Anchor*> anchors;
    return anchors;
}

engine::Vector2 SidePoint(Anchor::Side side) {
    switch (side) {
        case Anchor::Side::BottomLeft: return {0, 0};
        case Anchor::Side::Left: return {0, 0.5f};
        case Anchor::Side::TopLeft: return {0, 1};
        case Anchor::Side::Top: return {0.5f, 1};
        case Anchor::Side::TopRight: return {1, 1};
        case Anchor::Side::Right: return {1, 0.5f};
        case Anchor::Side::BottomRight: return {1, 0};
        case Anchor::Side::Bottom: return {0.5f, 0};
        case Anchor::Side::Center: return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}
}  // namespace

void Anchor::OnAttached() { Registry().push_back(this); }
void Anchor::OnDetaching() { std::erase(Registry(), this); }

void Anchor::UpdateAll() {
    // Walks a copy, because an anchor attached during the pass would grow the registry and
    // invalidate the iteration.
    auto list = Registry();
    for (Anchor* a : list)
        if (a->isActiveAndEnabled()) a->Refresh();
}

void Anchor::Refresh() {
    engine::Camera* cam = uiCamera.get();
    if (!cam) cam = engine::Camera::ForLayer(gameObject()->layer());
    if (!cam) return;

    // The rectangle in screen pixels.
    engine::Rect r = cam->pixelRect();
    // Stays null when there is no container, or when it has neither a widget nor a clipping panel;
    // the camera's full rectangle is then used. A widget takes precedence over a panel.
    const engine::Vector3* corners = nullptr;
    std::array<engine::Vector3, 4> c;
    if (engine::GameObject* box = container.get()) {
        if (auto* w = box->GetComponent<Widget>()) {
            c = w->worldCorners();
            corners = c.data();
        } else if (auto* p = box->GetComponent<Panel>(); p && p->clipping != Panel::Clipping::None) {
            c = p->worldCorners();
            corners = c.data();
        }
    }
    if (corners) {
        engine::Vector3 lo = cam->WorldToScreenPoint(corners[0]), hi = cam->WorldToScreenPoint(corners[2]);
        r = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
    }
    engine::Vector2 s = SidePoint(side);
    // With r.x 100, r.width 400, the Right side (1), relativeOffset.x -0.25 and pixelOffset.x 10,
    // x is 100 + 400 * 0.75 + 10 = 410.
    float x = r.x + r.width * (s.x + relativeOffset.x) + pixelOffset.x;
    float y = r.y + r.height * (s.y + relativeOffset.y) + pixelOffset.y;
    // Keeps the object's present depth from the camera, so anchoring moves it only across the
    // view.
    float z = cam->WorldToScreenPoint(transform().position()).z;
    transform().SetPosition(cam->ScreenToWorldPoint({x, y, z}));
}

}  // namespace widgets
