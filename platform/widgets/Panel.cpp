/*
 * Works out a panel's effective opacity and its clip region, in panel units, in world space and
 * for point tests. finalClipRegion is the shared base: worldCorners and IsVisible both take centre
 * and size from it, so clipOffset counts in each.
 */
#include "widgets/Panel.h"

#include <cmath>

#include "engine/GameObject.h"

namespace widgets {

float Panel::finalAlpha() const {
    // The nearest panel above already multiplies in those over it, so the search stops there: 0.5
    // under 0.8 under 1 gives 0.4.
    for (const engine::GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* p = g->GetComponent<Panel>()) return alpha * p->finalAlpha();
    return alpha;
}

engine::Vector4 Panel::finalClipRegion() const {
    return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z, baseClipRegion.w};
}

std::array<engine::Vector3, 4> Panel::worldCorners() const {
    engine::Vector4 r = finalClipRegion();
    float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f, y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
    const engine::Transform& t = transform();
    return {t.TransformPoint({x0, y0, 0}), t.TransformPoint({x0, y1, 0}), t.TransformPoint({x1, y1, 0}),
            t.TransformPoint({x1, y0, 0})};
}

bool Panel::IsVisible(engine::Vector3 worldPoint) const {
    // ConstrainButDontClip passes every point too.
    if (clipping != Clipping::SoftClip) return true;
    engine::Vector3 p = transform().InverseTransformPoint(worldPoint);
    engine::Vector4 r = finalClipRegion();
    return std::fabs(p.x - r.x) <= r.z * 0.5f && std::fabs(p.y - r.y) <= r.w * 0.5f;
}

Panel* Panel::Find(engine::GameObject* go) { return go ? go->GetComponentInParent<Panel>() : nullptr; }

}  // namespace widgets
