/*
 * Fills numbered placeholders in a format text and writes the numbers that go into them. StrArgs
 * parses each placeholder and hands its spec to Arg::Write, which picks a path by the argument's
 * kind. Numbers become a Digits value that WriteFixed or WriteGeneral rounds and lays out; floats
 * under F or N usually take the integer path of SevenDigits and FixedOfSeven, which has to give
 * the same text. Binary values are rounded twice: to 7 or 15 significant digits with halves to
 * even, then to the wanted decimals with halves away from zero.
 */
#include "core/Format.h"
#include "core/FormatDigits.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Format {

ScientificText::ScientificText(double v, int decimals) {
    // The exact binary value rounded once, halves to even, as printf's and fmt's "%.*e" write it.
    size_ = static_cast<size_t>(std::to_chars(text_, text_ + sizeof text_, v, std::chars_format::scientific, decimals).ptr - text_);
}

// Splits a magnitude into seven significant digits and a power of ten: 1234.5 gives digits 1234500
// and exponent 3. The negated range test also refuses NaN. Zero and values out of range return
// false with both outputs untouched, and callers then take the text path.
bool SevenDigits(float magnitude, uint32_t& digits, int& exponent) {
    if (!(magnitude >= 1e-20f && magnitude < 1e30f)) return false;
    using Wide = unsigned __int128;
    static constexpr auto kPowers = [] {
        // 1e-20 is first estimated at exponent -21, which asks for scale 27, the last entry here.
        // A 24-bit mantissa times 10^27 stays below 2^114 and fits in Wide; a wider range would
        // need both limits worked out again.
        std::array<Wide, 28> p{};
        p[0] = 1;
        for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    const uint32_t bits = std::bit_cast<uint32_t>(magnitude);
    const int field = static_cast<int>(bits >> 23);  // a normal number this far from the subnormals
    const Wide mantissa = (bits & 0x7FFFFFu) | 0x800000u;
    const int binary = field - 150;  // magnitude = mantissa * 2^binary
    // floor(log10(2^(field - 127))): the decimal exponent or one less; the digit count below settles it.
    int e = ((field - 127) * 78913) >> 18;
    // Each retry starts again from the untouched mantissa, so no error builds up. For 10 the
    // estimate is 0 and whole comes to 10000000, one digit too many; with e = 1 it is 1000000.
    for (;;) {
        const int scale = 6 - e;  // the seven digits are floor(magnitude * 10^scale), then rounded
        Wide whole = 0, rest = 0, unit = 1;  // magnitude * 10^scale = whole + rest / unit
        if (scale >= 0 && binary < 0) {
            // The divisor is a power of two here, so a shift and a mask give the exact quotient
            // and remainder without a 128-bit division.
            const Wide n = mantissa * kPowers[static_cast<size_t>(scale)];
            const int shift = -binary;
            whole = n >> shift;
            unit = Wide{1} << shift;
            rest = n & (unit - 1);
        } else {
            Wide n = mantissa, d = 1;
            if (scale >= 0) n *= kPowers[static_cast<size_t>(scale)];
            else d = kPowers[static_cast<size_t>(-scale)];
            if (binary >= 0) n <<= binary;
            else d <<= -binary;
            whole = n / d;
            rest = n % d;
            unit = d;
        }
        if (whole < 1000000) {
            --e;
            continue;
        }
        if (whole >= 10000000) {
            ++e;
            continue;
        }
        // The remainder is exact, so a tie is a true tie and goes to the even digit: 1234567.5
        // becomes 1234568, while 1234566.5 stays 1234566.
        const Wide twice = rest * 2;
        if (twice > unit || (twice == unit && (whole & 1) != 0)) ++whole;
        if (whole == 10000000) {  // the carry moves the exponent
            whole = 1000000;
            ++e;
        }
        digits = static_cast<uint32_t>(whole);
        exponent = e;
        return true;
    }
}

namespace {

// A number as its significant decimal digits: value = 0.d1d2d3... x 10^point, zero when digits is empty.
struct Digits {
    // 1200 is digits "12" with point 4, and 0.05 is "5" with point -1. A zero is not negative, so
    // it is written without a minus sign.
    bool negative = false;
    std::string digits;
    int point = 0;
};

// The point is counted from the front, so dropping trailing zeros does not change the value.
void StripTrailingZeros(Digits& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.point = 0;
}

Digits FromUnsigned(uint64_t magnitude, bool negative) {
    Digits n;
    if (magnitude == 0) return n;
    n.negative = negative;
    n.digits = std::to_string(magnitude);
    n.point = static_cast<int>(n.digits.size());
    StripTrailingZeros(n);
    return n;
}

Digits FromSigned(int64_t v) {
    // Negating as unsigned keeps the smallest int64_t right: its magnitude, 9223372036854775808,
    // does not fit in the signed type.
    uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return FromUnsigned(magnitude, v < 0);
}

// The value rounded to `significant` digits first, as the phone's number texts do.
Digits FromFloating(double v, int significant) {
    Digits n;
    if (v == 0) return n;
    n.negative = v < 0;
    // One digit stands before the point, hence significant - 1 decimals. 1234.5 at 15 digits is
    // written 1.23450000000000e+03, which gives digits "12345" and point 4. Infinity and NaN have
    // no exponent part, so callers sort them out first.
    ScientificText sci(std::fabs(v), significant - 1);
    std::string_view text = sci.view();
    size_t e = text.find('e');
    n.digits.reserve(static_cast<size_t>(significant));
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') n.digits += text[i];
    int exponent = 0;
    // from_chars takes a minus sign but not a plus sign, so a '+' is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    n.point = exponent + 1;
    StripTrailingZeros(n);
    return n;
}

// The same digits as FromFloating(f, 7), without the text: the integer path where it serves.
Digits FromFloat(float f) {
    uint32_t seven = 0;
    int exponent = 0;
    if (f == 0 || !SevenDigits(std::fabs(f), seven, exponent)) return FromFloating(f, 7);
    // SevenDigits yields at least 1000000, so the loop that strips zeros ends before the number
    // reaches 0.
    Digits n;
    n.negative = f < 0;
    while (seven % 10 == 0) seven /= 10;  // the trailing zeros go, as StripTrailingZeros takes them
    char buffer[8];
    char* end = buffer + sizeof buffer;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + seven % 10);
        seven /= 10;
    } while (seven != 0);
    n.digits.assign(p, end);
    n.point = exponent + 1;
    return n;
}

Digits FromDecimal(const Decimal& d) {
    Digits n = FromSigned(d.units());
    // 12345 units at scale 2 have point 5 - 2 = 3, which reads 123.45. Zero has to keep point 0,
    // so it is left alone.
    if (!n.digits.empty()) n.point -= d.scale();
    return n;
}

// Keeps `decimals` digits after the point; a dropped half or more rounds away from zero.
void RoundToDecimals(Digits& n, int decimals) {
    if (n.digits.empty()) return;
    long keep = static_cast<long>(n.point) + decimals;
    // The first digit lies beyond the first dropped place, so the value is under half a unit and
    // becomes zero: 0.05 at no decimals has keep -1.
    if (keep < 0) {
        n = Digits{};
        return;
    }
    if (keep >= static_cast<long>(n.digits.size())) return;
    bool up = n.digits[keep] >= '5';
    n.digits.resize(keep);
    if (up) {
        // The carry runs back through the nines. 9.96 at one decimal keeps "99", turns it into
        // "00", gains a leading 1 and one more place before the point, and reads 10.0. With keep 0
        // the inserted 1 is the whole result, as for 0.5 at no decimals.
        long i = keep - 1;
        while (i >= 0 && n.digits[i] == '9') n.digits[i--] = '0';
        if (i >= 0) {
            ++n.digits[i];
        } else {
            n.digits.insert(n.digits.begin(), '1');
            ++n.point;
        }
    }
    StripTrailingZeros(n);
}

char DigitAt(const Digits& n, long index) {  // index 0 is the first digit of 0.d1d2...
    return index >= 0 && index < static_cast<long>(n.digits.size()) ? n.digits[index] : '0';
}

// The fixed text of 0.d1d2... x 10^point already rounded to `decimals`: the integer part ("0" when there is
// none), its thousands marked when grouped, then the decimals; the digits past the given ones are zeros.
std::string FixedText(bool minus, std::string_view digits, long point, int decimals, bool group) {
    auto digitAt = [digits](long index) {
        return index >= 0 && index < static_cast<long>(digits.size()) ? digits[static_cast<size_t>(index)] : '0';
    };
    const long integerSize = point <= 0 ? 1 : point;
    const long commas = group ? (integerSize - 1) / 3 : 0;
    // The exact size is worked out first, since the writes below go through a bare pointer:
    // 1234567.5, grouped with two decimals, needs 7 + 2 + 3 = 12 characters. The '0' fill already
    // supplies the integer part when point <= 0.
    std::string out(static_cast<size_t>((minus ? 1 : 0) + integerSize + commas + (decimals > 0 ? 1 + decimals : 0)), '0');
    char* p = out.data();
    if (minus) *p++ = '-';
    if (point <= 0) {
        ++p;
    } else {
        for (long i = 0; i < point; ++i) {
            if (group && i > 0 && (point - i) % 3 == 0) *p++ = ',';
            *p++ = digitAt(i);
        }
    }
    if (decimals > 0) {
        *p++ = '.';
        // A negative index reads as '0', which supplies the zeros after the point: 0.05 has point
        // -1, so its decimals come from indexes -1 and 0.
        for (int i = 0; i < decimals; ++i) *p++ = digitAt(point + i);
    }
    return out;
}

std::string WriteFixed(Digits n, int decimals, bool group) {
    RoundToDecimals(n, decimals);
    // The sign is tested after rounding, so -0.001 at two decimals is written "0.00" without a
    // minus.
    return FixedText(n.negative && !n.digits.empty(), n.digits, n.point, decimals, group);
}

// The same text as WriteFixed(FromFloat(f), ...) from a float's seven digits (SevenDigits), rounded in
// integers: a dropped half or more rounds away from zero.
std::string FixedOfSeven(bool negative, uint32_t seven, int exponent, int decimals, bool group) {
    static constexpr uint32_t kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    long point = exponent + 1;
    const long keep = point + decimals;  // the digits kept
    if (keep < 0) return FixedText(false, {}, 0, decimals, group);
    uint32_t kept = seven;
    if (keep < 7) {
        // keep is 0 to 6 here, so both divisors are at least 1. For 1234.5 at no decimals keep is
        // 4: kept is 1234, the first dropped digit is 5, and the result is 1235.
        const uint32_t dropped = kTens[7 - keep];
        kept = seven / dropped;
        if (seven / (dropped / 10) % 10 >= 5) ++kept;
        if (kept == 0) return FixedText(false, {}, 0, decimals, group);
        // 9.996 at two decimals keeps 999 and rounds to 1000, which equals kTens[3], so the point
        // moves on and the text is 10.00.
        if (kept == kTens[keep]) ++point;  // all nines rounded up: one digit more before the point
    }
    char text[8];  // the kept digits, the first one not zero
    char* const end = text + sizeof text;
    char* first = end;
    do {
        *--first = static_cast<char>('0' + kept % 10);
        kept /= 10;
    } while (kept != 0);
    return FixedText(negative, std::string_view(first, static_cast<size_t>(end - first)), point, decimals, group);
}

std::string WriteGeneral(Digits n, int significant) {
    if (n.digits.empty()) return "0";
    // Taking the point off makes RoundToDecimals keep exactly `significant` digits, wherever the
    // point lies.
    RoundToDecimals(n, significant - n.point);
    if (n.digits.empty()) return "0";
    int exponent = n.point - 1;
    std::string out = n.negative ? "-" : "";
    // 0.0001 has exponent -4 and stays plain, while 0.00001 is written 1E-05. At seven digits
    // 1234567 stays plain and 12345678 becomes 1.234568E+07.
    if (exponent > -5 && exponent < significant) {
        if (n.point <= 0) {
            out += "0.";
            out.append(static_cast<size_t>(-n.point), '0');
            out += n.digits;
        } else {
            for (long i = 0; i < n.point; ++i) out += DigitAt(n, i);
            if (static_cast<long>(n.digits.size()) > n.point) {
                out += '.';
                out.append(n.digits, n.point, std::string::npos);
            }
        }
        return out;
    }
    out += n.digits[0];
    if (n.digits.size() > 1) {
        out += '.';
        out.append(n.digits, 1, std::string::npos);
    }
    out += exponent < 0 ? "E-" : "E+";
    out += fmt::format("{:02d}", std::abs(exponent));
    return out;
}

// Reads "F2" as ('F', 2); precision -1 when absent, -2 when the text is not a standard format.
std::pair<char, int> ParseSpec(std::string_view formatSpec) {
    if (formatSpec.empty()) return {'G', -1};
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(formatSpec[0])));
    if (formatSpec.size() == 1) return {letter, -1};
    if (formatSpec.size() > 3) return {letter, -2};
    int precision = 0;
    for (char c : formatSpec.substr(1)) {
        if (c < '0' || c > '9') return {letter, -2};
        precision = precision * 10 + (c - '0');
    }
    return {letter, precision};
}

// `plain` is the text for a missing, unknown or malformed spec, and for D on a number that is not
// an integer.
std::string WriteNumber(const Digits& n, std::string_view formatSpec, int generalDigits, bool isInteger,
                        const std::string& plain) {
    auto [letter, precision] = ParseSpec(formatSpec);
    if (precision == -2) return plain;
    switch (letter) {
        case 'N':
            return WriteFixed(n, precision < 0 ? 2 : precision, true);
        case 'F':
            return WriteFixed(n, precision < 0 ? 2 : precision, false);
        case 'D': {
            if (!isInteger) return plain;
            std::string digits = WriteFixed(n, 0, false);
            bool negative = !digits.empty() && digits[0] == '-';
            // The precision counts digits only, so the sign is set aside while padding: -5 as D3
            // is -005.
            if (negative) digits.erase(0, 1);
            if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
            return negative ? "-" + digits : digits;
        }
        case 'G':
            if (precision <= 0) return plain.empty() ? WriteGeneral(n, generalDigits) : plain;
            return WriteGeneral(n, precision);
        default:
            return plain;
    }
}

std::string WriteDigits(const Digits& n, std::string_view formatSpec, int significant) {
    // The fixed forms never fall back to the general text, so it is built only for the others.
    if (auto [letter, precision] = ParseSpec(formatSpec); (letter == 'F' || letter == 'N') && precision != -2)
        return WriteFixed(n, precision < 0 ? 2 : precision, letter == 'N');
    return WriteNumber(n, formatSpec, significant, false, WriteGeneral(n, significant));
}

const char* NotFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    return nullptr;
}

// Rounding to `significant` digits first can turn a near half into a half: the double 2.675 lies
// just below its decimal text, but at 15 digits it is 2.675 again, so F2 writes 2.68.
std::string WriteFloating(double v, std::string_view formatSpec, int significant) {
    if (const char* text = NotFiniteText(v)) return text;
    return WriteDigits(FromFloating(v, significant), formatSpec, significant);
}

std::string WriteFloat(float f, std::string_view formatSpec) {
    if (const char* text = NotFiniteText(f)) return text;
    uint32_t seven = 0;
    int exponent = 0;
    if (auto [letter, precision] = ParseSpec(formatSpec);
        (letter == 'F' || letter == 'N') && precision != -2 && f != 0 && SevenDigits(std::fabs(f), seven, exponent))
        return FixedOfSeven(f < 0, seven, exponent, precision < 0 ? 2 : precision, letter == 'N');
    return WriteDigits(FromFloat(f), formatSpec, 7);
}

// Continuation bytes are skipped, so a three-byte Hangul syllable counts once towards the
// placeholder's width.
size_t CountChars(std::string_view s) {  // code points of UTF-8 text
    size_t count = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

// Integers pass 0 general digits because their plain text is never empty and WriteNumber uses that
// instead. Bool and text arguments ignore the spec.
std::string Arg::Write(std::string_view formatSpec) const {
    switch (kind_) {
        case Kind::Signed: {
            Digits n = FromSigned(i_);
            return WriteNumber(n, formatSpec, 0, true, std::to_string(i_));
        }
        case Kind::Unsigned: {
            Digits n = FromUnsigned(u_, false);
            return WriteNumber(n, formatSpec, 0, true, std::to_string(u_));
        }
        case Kind::Float:
            return WriteFloat(f_, formatSpec);
        case Kind::Double:
            return WriteFloating(d_, formatSpec, 15);
        case Kind::Dec: {
            Digits n = FromDecimal(dec_);
            return WriteNumber(n, formatSpec, 29, false, dec_.ToString());
        }
        case Kind::Bool:
            return b_ ? "True" : "False";
        case Kind::Text:
            return std::string(s_);
    }
    return {};
}

// "{0,6:F1}" with 12.34 writes 12.3 after two blanks. A placeholder that can't be parsed, or whose
// index has no argument, is copied as it stands.
std::string StrArgs(std::string_view format, std::span<const Arg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            out += '}';
            // Both "}}" and a lone '}' write one brace.
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {  // an unclosed brace is plain text
            out.append(format.substr(i));
            break;
        }
        std::string_view body = format.substr(i + 1, close - i - 1);
        std::string_view whole = format.substr(i, close - i + 1);
        i = close + 1;

        size_t p = 0;
        size_t index = 0;
        bool ok = p < body.size() && body[p] >= '0' && body[p] <= '9';
        // The bound stops a long run of digits from overflowing the index. Digits left over fail
        // the ':' test below, so the placeholder is copied unchanged.
        while (p < body.size() && body[p] >= '0' && body[p] <= '9' && index < 1000000)
            index = index * 10 + static_cast<size_t>(body[p++] - '0');
        while (p < body.size() && body[p] == ' ') ++p;
        long width = 0;
        if (ok && p < body.size() && body[p] == ',') {
            ++p;
            while (p < body.size() && body[p] == ' ') ++p;
            // A minus sign puts the text on the left: the width turns negative and the blanks
            // follow the text.
            bool left = p < body.size() && body[p] == '-';
            if (left) ++p;
            ok = p < body.size() && body[p] >= '0' && body[p] <= '9';
            while (p < body.size() && body[p] >= '0' && body[p] <= '9' && width < 10000) width = width * 10 + (body[p++] - '0');
            while (p < body.size() && body[p] == ' ') ++p;
            if (left) width = -width;
        }
        std::string_view formatSpec;
        if (ok && p < body.size()) {
            if (body[p] == ':') {
                formatSpec = body.substr(p + 1);
            } else {
                ok = false;
            }
        }
        if (!ok || index >= args.size()) {
            out.append(whole);
            continue;
        }
        std::string text = args[index].Write(formatSpec);
        size_t chars = CountChars(text);
        // The comparison comes before the subtraction because the sizes are unsigned; a text wider
        // than its field is written whole, without blanks.
        size_t pad = static_cast<size_t>(std::labs(width)) > chars ? static_cast<size_t>(std::labs(width)) - chars : 0;
        if (width > 0) out.append(pad, ' ');
        out += text;
        if (width < 0) out.append(pad, ' ');
    }
    return out;
}

}  // namespace Format
