#pragma once
// Util: whole-number conversions and number texts. Stored amounts and shown numbers depend on the exact
// treatment of fractions here, so every rounding rule is spelled out on its line.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "engine/Math.h"

namespace Util {

std::string GetNumberFormat(int64_t number);         // "{0:n0}": 1234567 -> "1,234,567"
std::string GetNumberFormat(const Decimal& number);  // "{0:n0}", halves away from zero
std::string ToString(float f);                       // "{0:F2}": 1.5 -> "1.50"
bool IsInteger(float v);           // its general text (7 significant digits) reads as a 32-bit integer
bool IsInteger(const Decimal& v);  // its text reads as a 32-bit integer ("1.0" does not)
int GetBoolToInt(bool b);
bool GetIntToBool(int i);  // true only for 1

int64_t Clamp(int64_t val, int64_t min, int64_t max);  // min first, then max: min > max gives max
// val x f to hundredths: k = trunc(f x 100) in single precision, then val x k / 100 cut toward zero.
// The product is exact; a result beyond the 64-bit range saturates.
int64_t ToLongMulti(int64_t val, float f);
int64_t ToLong(int64_t val);
int64_t ToLong(float val);   // nearest, halves to even; out of range or NaN -> INT64_MAX
int64_t ToLong(double val);  // nearest, halves to even; out of range or NaN -> 0
int ToInt(int64_t val);      // throws std::overflow_error outside the 32-bit range

// ---- angles (degrees) and arcs, in single precision
float GetAngle(engine::Vector2 start, engine::Vector2 end);  // direction from start to end, -180..180
// The unsigned angle between from and v = v1 - v2, negated when v.y > 0; 0 for a zero-length vector.
float AngleBetweenVector2(engine::Vector2 from, engine::Vector2 v1, engine::Vector2 v2);
engine::Vector2 Bezier(float t, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);  // t limited to 0..1
// The arc from startPos to endPos whose control point lies 1/2.7 of the way along, lifted by height.
engine::Vector2 Bezier(engine::Vector2 startPos, engine::Vector2 endPos, float time, float height);
// resolution + 1 points of that arc; with autoFixedRes, short arcs (< 8) get 1.5x the points, half as high.
std::vector<engine::Vector2> GetBezierList(engine::Vector2 startPos, engine::Vector2 endPos, float height,
                                           int resolution, bool autoFixedRes);

}  // namespace Util
