#include "engine/Power.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

// A double power is within one double ulp of the exact value, which decides the float rounding unless the
// value lies that close to the midpoint between two floats; only then is the wider type asked, and a value
// still on the midpoint within its error is taken as the midpoint's even neighbour.
float Mathf::Pow(float base, float exponent) {
    const double r = std::pow(static_cast<double>(base), static_cast<double>(exponent));
    if (!std::isfinite(r) || r == 0) return static_cast<float>(r);
    const float f = static_cast<float>(r);
    if (!std::isfinite(f)) return f;
    // The float neighbour on the side of r, and the midpoint between the two.
    const float other = std::nextafter(f, static_cast<double>(f) < r ? HUGE_VALF : -HUGE_VALF);
    const double mid = (static_cast<double>(f) + static_cast<double>(other)) / 2;
    const double margin = std::fabs(r) * 0x1p-50;
    if (std::fabs(r - mid) > margin) return f;
    const long double wide = std::pow(static_cast<long double>(base), static_cast<long double>(exponent));
    const long double wideMargin = std::fabs(wide) * 0x1p-60L;
    if (wide > static_cast<long double>(mid) + wideMargin) return std::fmax(f, other);
    if (wide < static_cast<long double>(mid) - wideMargin) return std::fmin(f, other);
    // On the midpoint: the neighbour whose last mantissa bit is 0.
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return (bits & 1u) == 0 ? f : other;
}

}  // namespace engine
