#include "core/UtilNumber.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/Format.h"

namespace Util {
namespace {

bool ParseInt32(const std::string& text, int& out) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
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
    __int128 product = static_cast<__int128>(val) * k / 100;
    if (product > INT64_MAX) return INT64_MAX;
    if (product < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(product);
}

int64_t ToLong(int64_t val) { return val; }

int64_t ToLong(float val) {
    float r = std::nearbyint(val);  // the default rounding mode: halves to even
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

}  // namespace Util
