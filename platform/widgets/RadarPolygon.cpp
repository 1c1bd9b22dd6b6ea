/*
 * Stores one value per corner and turns each into a point in the widget's local space. Accepted
 * writes clamp to 0..1 and count a redraw; Corner computes afresh from the current size and pivot.
 */
#include "widgets/RadarPolygon.h"

#include <algorithm>
#include <cmath>

namespace widgets {

void RadarPolygon::SetCornerCount(int count) {
    values_.resize(static_cast<size_t>(std::max(3, count)), 0.0f);
    Redraw();
}

float RadarPolygon::value(int corner) const {
    return corner >= 0 && corner < cornerCount() ? values_[static_cast<size_t>(corner)] : 0.0f;
}

void RadarPolygon::SetValue(int corner, float value) {
    if (corner < 0 || corner >= cornerCount()) return;
    values_[static_cast<size_t>(corner)] = std::clamp(value, 0.0f, 1.0f);
    Redraw();
}

void RadarPolygon::SetValues(const std::vector<float>& values) {
    for (size_t i = 0; i < values.size() && i < values_.size(); ++i) values_[i] = std::clamp(values[i], 0.0f, 1.0f);
    Redraw();
}

engine::Vector3 RadarPolygon::Corner(int corner) const {
    float radius = static_cast<float>(std::min(width(), height())) * 0.5f * value(corner);
    // A quarter turn up minus the corner's share of a full turn: corner 2 of 8 gives angle 0,
    // straight right. The 2.0 keeps the division from truncating.
    double angle = 3.14159265358979 * (0.5 - 2.0 * corner / cornerCount());
    engine::Vector2 po = pivotOffset();
    // The local origin is the pivot, so the centre is offset from it.
    float cx = (0.5f - po.x) * static_cast<float>(width()), cy = (0.5f - po.y) * static_cast<float>(height());
    return {cx + radius * static_cast<float>(std::cos(angle)), cy + radius * static_cast<float>(std::sin(angle)), 0};
}

}  // namespace widgets
