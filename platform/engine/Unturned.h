#pragma once
// Most objects and cameras are neither turned nor scaled. These skip the arithmetic that cannot change a
// value: an unturned rotation (0, 0, 0, 1) leaves a vector or another rotation as it is, and a scale of one
// a vector, as long as no component is -0 (the sums would turn that into +0) and, for a vector turned, every
// component is finite (0 * inf is NaN); otherwise the full arithmetic runs, so the bits are the same.
#include <cmath>

#include "engine/Math.h"

namespace engine::unturned {

inline bool IsNegativeZero(float v) { return v == 0 && std::signbit(v); }
inline bool HasNegativeZero(Vector3 v) { return IsNegativeZero(v.x) || IsNegativeZero(v.y) || IsNegativeZero(v.z); }
inline bool HasNegativeZero(const Quaternion& q) {
    return IsNegativeZero(q.x) || IsNegativeZero(q.y) || IsNegativeZero(q.z) || IsNegativeZero(q.w);
}
inline bool IsUnturned(const Quaternion& q) {
    return q.w == 1 && q.x == 0 && q.y == 0 && q.z == 0 && !std::signbit(q.x) && !std::signbit(q.y) && !std::signbit(q.z);
}
inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsOne(Vector3 v) { return v.x == 1 && v.y == 1 && v.z == 1; }

// Turning a vector by (±0, ±0, ±0, 1) adds only zeros (of either sign) to each component: the zeros' signs
// of the rotation do not matter there, as they do when rotations are composed.
inline bool TurnsNothing(const Quaternion& q) { return q.w == 1 && q.x == 0 && q.y == 0 && q.z == 0; }

// q * v, or v where that is the same bits.
inline Vector3 Turn(const Quaternion& q, Vector3 v) {
    return TurnsNothing(q) && !HasNegativeZero(v) && IsFinite(v) ? v : q * v;
}
// q.Inverse() * v, or v where that is the same bits.
inline Vector3 TurnBack(const Quaternion& q, Vector3 v) {
    return TurnsNothing(q) && !HasNegativeZero(v) && IsFinite(v) ? v : q.Inverse() * v;
}

}  // namespace engine::unturned
