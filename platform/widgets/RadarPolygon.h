#pragma once
// A filled polygon graph ("radar"): n corners around the widget's centre, corner 0 straight up and the
// others clockwise at equal angles; corner i lies at value(i) x half the widget's smaller side from the
// centre. Values are kept in 0..1. Headless: the corner points are computed, not drawn.
#include <vector>

#include "engine/Math.h"
#include "widgets/Widget.h"

namespace widgets {

class RadarPolygon : public Widget {
public:
    RadarPolygon() : values_(8, 0.0f) {}

    int cornerCount() const { return static_cast<int>(values_.size()); }
    void SetCornerCount(int count);  // at least 3; new corners start at 0
    float value(int corner) const;
    void SetValue(int corner, float value);           // ignored outside 0..cornerCount-1
    void SetValues(const std::vector<float>& values);  // corner 0 first; missing ones keep theirs
    const std::vector<float>& values() const { return values_; }
    engine::Vector3 Corner(int corner) const;          // local point of a corner

    void Redraw() { ++redrawCount_; }
    int redrawCount() const { return redrawCount_; }

private:
    std::vector<float> values_;
    int redrawCount_ = 0;
};

}  // namespace widgets
