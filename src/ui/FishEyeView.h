#pragma once
// A cell of a horizontally scrolling list that narrows as it moves away from the list's centre: full width
// in the centre, 35 % narrower from one cell width away on.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Panel;
class Widget;
}  // namespace widgets

class FishEyeView : public engine::Behaviour {
public:
    engine::Ref<widgets::Panel> panel;    // the scrolling panel, found on the parent's parent
    engine::Ref<widgets::Widget> widget;  // the widget to resize
    float cellWidth = 95.91f;
    float downScale = 0.35f;
    float pos = 0;   // the cell's offset from the panel's centre
    float dist = 0;  // its distance, at most cellWidth

    // The width for an offset from the centre (single precision, nearest whole number, halves to even).
    static int WidthFor(float offset, float cellWidth, float downScale);

protected:
    void Awake() override;
    void FixedUpdate() override;
};
