#include "widgets/TouchBox.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "widgets/Widget.h"
#include "widgets/WidgetBounds.h"

namespace widgets {

namespace {
// Every attached box in the order attached. A detached box leaves a hole, closed (in order) when the list
// is next read or once holes are half of it: a screen torn down detaches its boxes by the thousand, and
// closing each hole at once moved all the boxes after it.
struct TouchBoxRegistry {
    std::vector<TouchBox*> boxes;
    size_t holes = 0;
};
TouchBoxRegistry& Registry() {
    static TouchBoxRegistry registry;
    return registry;
}
}  // namespace

void TouchBox::CloseRegistryHoles() {
    TouchBoxRegistry& r = Registry();
    if (r.holes == 0) return;
    size_t kept = 0;
    for (TouchBox* box : r.boxes) {
        if (!box) continue;
        box->registryIndex_ = static_cast<uint32_t>(kept);
        r.boxes[kept++] = box;
    }
    r.boxes.resize(kept);
    r.holes = 0;
}

void TouchBox::OnAttached() {
    TouchBoxRegistry& r = Registry();
    if (r.holes * 2 > r.boxes.size()) CloseRegistryHoles();
    registryIndex_ = static_cast<uint32_t>(r.boxes.size());
    r.boxes.push_back(this);
}

void TouchBox::OnDetaching() {
    TouchBoxRegistry& r = Registry();
    if (registryIndex_ < r.boxes.size() && r.boxes[registryIndex_] == this) {
        r.boxes[registryIndex_] = nullptr;
        ++r.holes;
    }
}

const std::vector<TouchBox*>& TouchBox::all() {
    CloseRegistryHoles();
    return Registry().boxes;
}

namespace {
// The local box that a zero size follows.
engine::Bounds FollowedBox(const TouchBox& box) {
    if (auto* w = box.GetComponent<Widget>()) {
        auto c = w->localCorners();
        return {(c[0] + c[2]) * 0.5f, {static_cast<float>(w->width()), static_cast<float>(w->height()), 0}};
    }
    return CalculateRelativeWidgetBounds(box.transform(), box.gameObject());
}
}  // namespace

engine::Vector3 TouchBox::localCenter() const { return size == engine::Vector3{} ? FollowedBox(*this).center : center; }

engine::Vector3 TouchBox::localSize() const {
    if (size != engine::Vector3{}) return size;
    engine::Vector3 s = FollowedBox(*this).size;
    return {s.x, s.y, 0};
}

engine::Bounds TouchBox::bounds() const {
    engine::Vector3 c = localCenter(), e = localSize() * 0.5f;
    const engine::Transform& t = transform();
    engine::Bounds b(t.TransformPoint(c), {});
    for (int i = 0; i < 8; ++i) {
        engine::Vector3 corner{c.x + (i & 1 ? e.x : -e.x), c.y + (i & 2 ? e.y : -e.y), c.z + (i & 4 ? e.z : -e.z)};
        b.Encapsulate(t.TransformPoint(corner));
    }
    return b;
}

bool TouchBox::ContainsWorld(engine::Vector3 world) const {
    engine::Vector3 p = transform().InverseTransformPoint(world);
    engine::Vector3 c = localCenter(), s = localSize();
    return std::fabs(p.x - c.x) <= s.x * 0.5f && std::fabs(p.y - c.y) <= s.y * 0.5f;
}

}  // namespace widgets
