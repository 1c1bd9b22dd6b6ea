#pragma once
// The box that the widgets of a subtree cover, measured in the space of another object (a panel, a table).
#include "engine/Bounds.h"
#include "engine/GameObject.h"

namespace widgets {

// Bounds of every widget on `content` and below it, in `relativeTo`'s local units; inactive objects are
// left out unless asked. Empty (zero size at the content's origin) when there is no widget.
engine::Bounds CalculateRelativeWidgetBounds(const engine::Transform& relativeTo, engine::GameObject* content,
                                             bool includeInactive = false);

}  // namespace widgets
