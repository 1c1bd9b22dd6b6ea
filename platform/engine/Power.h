#pragma once
// The engine's one single-precision power: the exact power rounded once to float (taken through double,
// whose result is far finer than a float step), so no result depends on the C library's powf.
#include <cmath>

namespace engine::Mathf {

inline float Pow(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }

}  // namespace engine::Mathf
