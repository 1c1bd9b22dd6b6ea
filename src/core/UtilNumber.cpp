/*
 * Converts and formats numbers, tests whether a value's text is a whole number, and computes
 * angles and curve points. The number functions check ranges before they cast, since an
 * out-of-range cast from floating point is undefined. The list of arc points calls the
 * four-argument Bezier, which places a control point and hands over to the three-point form. No
 * function keeps state between calls.
 */
#include "core/UtilNumber.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/Format.h"

namespace Util {
namespace {

// Accepts one optional sign followed by digits alone; empty text, a lone sign, spaces, a decimal
// point or an exponent fail. The output is written on success only.
bool ParseInt32(const std::string& text, int& out) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
        // Stops long digit strings before v can overflow, yet lets 2147483648 through, because
        // with a minus sign it is the lowest 32-bit value.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::string GetNumberFormat(int64_t number) { return Format::Str("{0:n0}", number); }
std::string GetNumberFormat(const Decimal& number) { return Format::Str("{0:n0}", number); }
std::string ToString(float f) { return Format::Str("{0:F2}", f); }

// Judged by the printed text and not by the value, so any digits lost in formatting do not count.
bool IsInteger(float v) {
    int ignored;
    return ParseInt32(Format::Str("{0}", v), ignored);
}

bool IsInteger(const Decimal& v) {
    int ignored;
    return ParseInt32(v.ToString(), ignored);
}

int GetBoolToInt(bool b) { return b ? 1 : 0; }
bool GetIntToBool(int i) { return i == 1; }

int64_t Clamp(int64_t val, int64_t min, int64_t max) {
    if (val < min) val = min;
    if (val > max) val = max;
    return val;
}

// For example, 1000 x 1.239 gives k = 123 and a result of 1230, because the third decimal of the
// factor is dropped before the multiplication.
int64_t ToLongMulti(int64_t val, float f) {
    float scaled = f * 100.0f;
    int64_t k;
    if (std::isnan(scaled)) {
        k = 0;
    } else if (scaled >= 0x1p63f) {
        k = INT64_MAX;
    } else if (scaled < -0x1p63f) {
        k = INT64_MIN;
    } else {
        k = static_cast<int64_t>(scaled);  // cut toward zero
    }
    // Two 64-bit factors can need up to 127 bits, so the product is formed in 128 bits and limited
    // only after the division.
    __int128 product = static_cast<__int128>(val) * k / 100;
    if (product > INT64_MAX) return INT64_MAX;
    if (product < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(product);
}

int64_t ToLong(int64_t val) { return val; }

int64_t ToLong(float val) {
    float r = std::nearbyint(val);  // the default rounding mode: halves to even
    // Written as a negated range test so that NaN, which fails both comparisons, lands here too.
    if (!(r >= -0x1p63f && r < 0x1p63f)) return INT64_MAX;
    return static_cast<int64_t>(r);
}

int64_t ToLong(double val) {
    double r = std::nearbyint(val);
    if (!(r >= -0x1p63 && r < 0x1p63)) return 0;
    return static_cast<int64_t>(r);
}

int ToInt(int64_t val) {
    if (val < std::numeric_limits<int>::min() || val > std::numeric_limits<int>::max())
        throw std::overflow_error("value does not fit in 32 bits");
    return static_cast<int>(val);
}

float GetAngle(engine::Vector2 start, engine::Vector2 end) {
    return std::atan2(end.y - start.y, end.x - start.x) * 57.29578f;
}

float AngleBetweenVector2(engine::Vector2 from, engine::Vector2 v1, engine::Vector2 v2) {
    engine::Vector2 v = v1 - v2;
    float fromSq = from.x * from.x + from.y * from.y;
    float vSq = v.x * v.x + v.y * v.y;
    float d = std::sqrt(fromSq * vSq);
    float angle = 0;
    // A zero or nearly zero length would make the division below meaningless, so the angle stays
    // 0.
    if (!(d < 1e-15f)) {
        float cosine = (from.x * v.x + from.y * v.y) / d;
        // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN.
        cosine = cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine);
        angle = std::acos(cosine) * 57.29578f;
    }
    return v.y > 0 ? -angle : angle;
}

// Interpolates along both legs and then between the two results, which gives the quadratic curve:
// t = 0 is a and t = 1 is c.
engine::Vector2 Bezier(float t, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    engine::Vector2 p = a + (b - a) * t;
    engine::Vector2 q = b + (c - b) * t;
    return p + (q - p) * t;
}

engine::Vector2 Bezier(engine::Vector2 startPos, engine::Vector2 endPos, float time, float height) {
    engine::Vector2 delta = endPos - startPos;
    float dist = delta.Magnitude();
    // Coinciding ends have no direction; the zero vector then leaves the control point straight
    // above the start.
    engine::Vector2 dir = dist > 0.00001f ? engine::Vector2(delta.x / dist, delta.y / dist) : engine::Vector2();
    engine::Vector2 scaled = dir * dist;
    // From (0, 0) to (270, 0) with height 50 the control point is (100, 50).
    engine::Vector2 control = startPos + engine::Vector2(scaled.x / 2.7f, scaled.y / 2.7f);
    control.y += height;
    return Bezier(time, startPos, control, endPos);
}

std::vector<engine::Vector2> GetBezierList(engine::Vector2 startPos, engine::Vector2 endPos, float height,
                                           int resolution, bool autoFixedRes) {
    if (autoFixedRes && (endPos - startPos).Magnitude() < 8.0f) {
        // Halves go to the even number: 5 becomes 7.5 and then 8, while 7 becomes 10.5 and then
        // 10.
        resolution = static_cast<int>(std::nearbyint(static_cast<float>(resolution) * 1.5f));
        height *= 0.5f;
    }
    std::vector<engine::Vector2> points;
    if (resolution < 0) return points;
    if (resolution == 0) {  // one point, the start, rather than a division by zero
        points.push_back(startPos);
        return points;
    }
    points.reserve(static_cast<size_t>(resolution) + 1);
    // Both ends are included, so the last time is exactly 1.
    for (int i = 0; i <= resolution; ++i)
        points.push_back(Bezier(startPos, endPos, static_cast<float>(i) / static_cast<float>(resolution), height));
    return points;
}

}  // namespace Util
