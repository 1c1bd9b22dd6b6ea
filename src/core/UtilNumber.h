#pragma once
// Util: whole-number conversions and number texts. Stored amounts and shown numbers depend on the exact
// treatment of fractions here, so every rounding rule is spelled out on its line.
#include <cstdint>
#include <string>

#include "core/Decimal.h"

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

}  // namespace Util
