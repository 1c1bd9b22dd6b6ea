/*
 * Sets a cell's width on every fixed step from its offset to the panel's clip centre.
 */
#include "ui/FishEyeView.h"

#include <cmath>

#include "widgets/Panel.h"
#include "widgets/Widget.h"

// With cell 95.91 and scale 0.35, offset 0 gives 96; offsets of 95.91 or more give 95.91 - 33.57 =
// 62.34, so 62.
int FishEyeView::WidthFor(float offset, float cell, float scale) {
    const float d = std::fmin(std::fabs(offset), cell);
    const float width = cell * ((cell - d * scale) / cell);
    return static_cast<int>(std::nearbyint(width));  // the default rounding: nearest, halves to even
}

void FishEyeView::Awake() {
    engine::GameObject* p = gameObject()->parent();
    engine::GameObject* grand = p ? p->parent() : nullptr;
    if (grand) panel = grand->GetComponent<widgets::Panel>();
}

void FishEyeView::FixedUpdate() {
    widgets::Panel* p = panel.get();
    if (!p) return;
    pos = transform().localPosition().x - p->clipOffset.x;
    dist = std::fmin(std::fabs(pos), cellWidth);
    if (widgets::Widget* w = widget.get()) w->SetWidth(WidthFor(pos, cellWidth, downScale));
}
