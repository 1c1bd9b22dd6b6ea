/*
 * Folds the world corners of the widgets under one object into a single box in another object's
 * space, falling back to a point when no corner turns up.
 */
#include "widgets/WidgetBounds.h"

#include "widgets/Widget.h"

namespace widgets {

engine::Bounds CalculateRelativeWidgetBounds(const engine::Transform& relativeTo, engine::GameObject* content,
                                             bool includeInactive) {
    bool any = false;
    engine::Bounds b;
    for (Widget* w : content->GetComponentsInChildren<Widget>(includeInactive)) {
        if (!includeInactive && !w->enabled()) continue;
        for (const engine::Vector3& corner : w->worldCorners()) {
            engine::Vector3 p = relativeTo.InverseTransformPoint(corner);
            // The first corner seeds the box; encapsulating into the default one would stretch it
            // to a place no widget covers.
            if (!any) {
                b = engine::Bounds(p, {});
                any = true;
            } else {
                b.Encapsulate(p);
            }
        }
    }
    if (!any) b = engine::Bounds(relativeTo.InverseTransformPoint(content->transform().position()), {});
    return b;
}

}  // namespace widgets
