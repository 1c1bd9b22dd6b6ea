/*
 * Converts numbers to display text, and reads numbers and saved option flags back from text. The
 * string parsers share ParseInteger and signal bad input with an empty optional instead of a
 * default value. The abbreviating formatters choose a letter by size and leave the digits to
 * ToDecimalPointFormat. WriteFlags and ReadFlags are the two halves of one comma-separated format,
 * so they must change together. The only state kept between calls is the per-thread cache in
 * ToAbbFormat.
 */
#include "core/ExtensionMethods.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Format.h"
#include "core/UtilNumber.h"

namespace ExtensionMethods {
namespace {

// Accepts the text only if all of it is a number, apart from spaces and tabs at the ends and one
// leading sign. Empty text, a lone sign or any other character gives no value. A negative number
// is checked against min alone and a positive one against max alone, so min must not be above zero
// nor max below it.
std::optional<int64_t> ParseInteger(std::string_view s, int64_t min, int64_t max) {
    size_t i = 0, end = s.size();
    while (i < end && (s[i] == ' ' || s[i] == '\t')) ++i;
    while (end > i && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
    bool negative = false;
    if (i < end && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    if (i == end) return std::nullopt;
    uint64_t magnitude = 0;
    for (; i < end; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        // Tested before multiplying, so that ten times the magnitude plus a digit of up to 9
        // cannot wrap around.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - 9) / 10) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<uint64_t>(s[i] - '0');
    }
    if (negative) {
        // Adding 1 before negating avoids overflow when min is INT64_MIN, whose positive
        // counterpart does not fit the signed type. The unsigned subtraction below handles that
        // same value.
        if (magnitude > static_cast<uint64_t>(-(min + 1)) + 1) return std::nullopt;
        return static_cast<int64_t>(0 - magnitude);
    }
    if (magnitude > static_cast<uint64_t>(max)) return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

std::string WithoutCommas(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != ',') out += c;
    return out;
}

// Each flag is followed by a comma, the last one too: true, false, true becomes "1,0,1,".
template <size_t N>
std::string WriteFlags(const std::array<bool, N>& flags) {
    std::string out;
    out.reserve(2 * N);
    for (bool f : flags) out += f ? "1," : "0,";
    return out;
}

// Only a field that is exactly "0" reads as false; an empty field counts as true. Flags after the
// last field stay false, so "0,1" read as four flags gives false, true, false, false. Fields
// beyond N are ignored.
template <size_t N>
std::array<bool, N> ReadFlags(std::string_view text) {
    std::array<bool, N> flags{};
    size_t start = 0;
    for (size_t i = 0; i < N && start <= text.size(); ++i) {
        size_t comma = text.find(',', start);
        std::string_view field = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        flags[i] = field != "0";
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return flags;
}

std::string Abbreviated(float quotient, const char* letter) { return ToDecimalPointFormat(quotient, 1) + letter; }

}  // namespace

// Returns the text unchanged.
std::string ToDecompress(std::string_view s) { return std::string(s); }

std::string ToNumberFormat(int value) { return Util::GetNumberFormat(int64_t{value}); }
std::string ToNumberFormat(int64_t value) { return Util::GetNumberFormat(value); }

std::string ToNumberFormat(float value) {
    std::string general = Format::Str("{0}", value);
    // Only text that parses as a whole 32-bit number goes on to the number formatter. A fraction,
    // an exponent or a larger value is returned as first written.
    if (std::optional<int64_t> whole = ParseInteger(general, INT32_MIN, INT32_MAX))
        return Util::GetNumberFormat(*whole);
    return general;
}

std::string ToNumberFormat(const Decimal& value) {
    if (Util::IsInteger(value)) return Util::GetNumberFormat(value);
    return Format::Str("{0:n2}", value);
}

std::string ToAbbFormat(int value, bool toAbs) { return ToAbbFormat(int64_t{value}, toAbs); }

namespace {
// Expects a value above 999, which ToAbbFormat ensures. The band is chosen on the exact integer
// and only the quotient is a float: 1234567 falls in the second band and becomes "1.2b".
std::string AbbreviatedOf(int64_t value) {
    float f = static_cast<float>(value);
    if (value <= 999999) return Abbreviated(f / 1000.0f, "a");
    if (value <= 999999999) return Abbreviated(f / 1e6f, "b");
    if (value <= 999999999999) return Abbreviated(f / 1e9f, "c");
    if (value <= 999999999999999) return Abbreviated(f / 1e12f, "d");
    if (value <= 999999999999999999) return Abbreviated(f / 1e15f, "e");
    return Abbreviated(f / 1e18f, "f");
}
}  // namespace

std::string ToAbbFormat(int64_t value, bool toAbs) {
    // INT64_MIN has no positive counterpart, so it becomes the largest value instead. Without
    // toAbs a negative amount passes the next test and is written out in full.
    if (toAbs && value < 0) value = value == INT64_MIN ? INT64_MAX : -value;
    if (value <= 999) return std::to_string(value);
    // The HUD asks for the same few amounts every frame (each hero's level-up prices, a counter counting
    // up): the latest answers are kept, an answer depending on the value alone.
    struct Kept {
        // Works as the empty mark, because only values above 999 reach the cache.
        int64_t value = -1;
        std::string text;
    };
    // One cache per thread needs no lock. Values equal modulo 64 share a slot and replace each
    // other, as 1000 and 1064 do in slot 40; the stored value tells whether the text still belongs
    // to the request.
    thread_local std::array<Kept, 64> kept;
    Kept& k = kept[static_cast<uint64_t>(value) % kept.size()];
    if (k.value != value) {
        k.text = AbbreviatedOf(value);
        k.value = value;
    }
    return k.text;
}

std::string ToAssetAbbFormat(int64_t value) {
    // Amounts stay in full for longer than in ToAbbFormat: 99999 is written out and 100000 becomes
    // "100a". Beyond the last band the plain digits return.
    if (value <= 99999) return ToNumberFormat(value);
    float f = static_cast<float>(value);
    if (value <= 999999) return Abbreviated(f / 1000.0f, "a");
    if (value <= 999999999) return Abbreviated(f / 1e6f, "b");
    if (value <= 999999999999) return Abbreviated(f / 1e9f, "c");
    if (value <= 999999999999999) return Abbreviated(f / 1e12f, "d");
    return std::to_string(value);
}

namespace {
// One float alone in a fixed form: the same text as "{0:F1}" without reading a composite format.
std::string FloatFixed(float value, std::string_view form) { return Format::Arg(value).Write(form); }
}  // namespace

std::string ToDecimalPointFormat(float value, int digit) {
    // Zero is shown without decimals whatever digit asks for.
    if (value == 0) return "0";
    switch (digit) {
        case 0:
            // Rounds down where the other cases round to nearest, so 2.9 gives "2".
            return FloatFixed(std::floor(value), "F0");
        case 1:
            // Above 99 the decimal is dropped to keep the text short, so 123.4 gives "123".
            return value > 99 ? FloatFixed(value, "F0") : FloatFixed(value, "F1");
        case 2:
            return FloatFixed(value, "F2");
        case 3:
            return FloatFixed(value, "F3");
        case 4:
            return FloatFixed(value, "F4");
        case 5:
            return FloatFixed(value, "F5");
        default:
            return FloatFixed(value, "F6");
    }
}

std::string ToDecimalPointFormat(float value) {
    if (value == 0) return "0";
    // Smaller values get more decimals so that they do not show as zero: 0.05 uses two and 0.004
    // three. Negative values fail all three tests and get four.
    if (value >= 0.1f) return FloatFixed(value, "F1");
    if (value >= 0.01f) return FloatFixed(value, "F2");
    if (value >= 0.001f) return FloatFixed(value, "F3");
    return FloatFixed(value, "F4");
}

std::string ToAutoDecimalPointFormat(float value) {
    // 123.9 gives "123" because digit 0 rounds down, 12.34 gives "12.3" and 1.5 gives "1.50".
    return ToDecimalPointFormat(value, value >= 100 ? 0 : value >= 10 ? 1 : 2);
}

std::string ToFormat(float value, int count) {
    if (value == 0) return "0";
    // count matters only when it is 0; any other value leaves the choice to the size. Large values
    // are rounded here, so 123.9 gives "124", unlike in ToAutoDecimalPointFormat.
    if (count == 0 || value >= 100) return Format::Str("{0:F0}", value);
    if (value >= 10) return Format::Str("{0:F1}", value);
    return Format::Str("{0:F2}", value);
}

int GetDecimalPlaces(float value) {
    if (!std::isfinite(value)) return 0;  // the digit walk would never end
    float v = std::fabs(value);
    v -= std::trunc(v);
    int places = 0;
    // Each pass moves one decimal digit in front of the point and cuts it off: 0.25 becomes 2.5,
    // then 0.5 becomes 5, which makes two places.
    while (v != 0) {
        v *= 10.0f;
        v -= std::trunc(v);
        ++places;
    }
    return places;
}

std::string GetByteUnit(int64_t bytes) {
    if (bytes < 1024) return Format::Str("{0:n1}b", bytes);
    // Each unit is 1024 times the one before, so 1536 bytes give "1.5kb".
    float b = static_cast<float>(bytes);
    if (bytes < 1048576) return Format::Str("{0:n1}kb", b / 1024.0f);
    if (bytes < 1073741824) return Format::Str("{0:n1}mb", b / 1048576.0f);
    return Format::Str("{0:n1}gb", b / 1073741824.0f);
}

std::string ToHourToRemainTime(int64_t hours) {
    const RemainTimeInfo& info = Util::GetRemainTimeInfo(hours * 3600);
    // Only the largest unit above zero is shown and the rest is dropped: one day and one hour read
    // as one day. If nothing is above zero the text is zero seconds.
    if (info.day > 0) return Format::Str("{0}일간", info.day);
    if (info.hour > 0) return Format::Str("{0}시간", info.hour);
    if (info.min > 0) return Format::Str("{0}분간", info.min);
    return Format::Str("{0}초간", info.sec > 0 ? info.sec : 0);
}

std::optional<int> ToInt(std::string_view s) {
    // Commas are removed wherever they stand, so "1,234" gives 1234. A number outside the 32-bit
    // range gives no value instead of being cut.
    std::optional<int64_t> v = ParseInteger(WithoutCommas(s), INT32_MIN, INT32_MAX);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<int64_t> ToLong(std::string_view s) { return ParseInteger(WithoutCommas(s), INT64_MIN, INT64_MAX); }

int ToInt(float f) {
    // Converting NaN or an out-of-range float to int is undefined in C++, so both are caught
    // first. The upper limit is written as 2147483648 because a float cannot hold 2147483647
    // exactly. In range, the fraction is cut off: -1.9 gives -1.
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

std::optional<bool> ToBool(std::string_view s) {
    // Takes numbers only: "2" is true, while "true" gives no value. Commas are not removed here.
    std::optional<int64_t> v = ParseInteger(s, INT32_MIN, INT32_MAX);
    if (!v) return std::nullopt;
    return *v != 0;
}

Util::DateTime ToDateTime(std::string_view s) { return Util::DateTimeParse(s); }

// The array sizes are part of the saved format. Text written for four flags ends in a comma, so
// reading it as six would turn the fifth flag on from the empty last field.
std::string ToItemSortOption(const std::array<bool, 6>& flags) { return WriteFlags(flags); }
std::array<bool, 6> ToItemSortOption(std::string_view text) { return ReadFlags<6>(text); }
std::string ToItemSellOption(const std::array<bool, 6>& flags) { return WriteFlags(flags); }
std::array<bool, 6> ToItemSellOption(std::string_view text) { return ReadFlags<6>(text); }
std::string ToItemSellQualityOption(const std::array<bool, 4>& flags) { return WriteFlags(flags); }
std::array<bool, 4> ToItemSellQualityOption(std::string_view text) { return ReadFlags<4>(text); }
std::string ToStorageItemSellOption(const std::array<bool, 8>& flags) { return WriteFlags(flags); }
std::array<bool, 8> ToStorageItemSellOption(std::string_view text) { return ReadFlags<8>(text); }

}  // namespace ExtensionMethods
