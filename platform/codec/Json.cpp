#include "codec/Json.h"
#include "codec/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>

namespace codec {

namespace {

// Deeper documents are refused: the writer and tree copies recurse once per level.
constexpr int kMaxDepth = 512;

// Length of the well-formed UTF-8 sequence at s[i], or the length of its longest valid prefix negated
// (at least one byte) when it is ill-formed.
int Utf8Sequence(const unsigned char* s, std::size_t n, std::size_t i) {
    unsigned char c = s[i];
    int len;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        return -1;
    }
    for (int k = 1; k < len; ++k) {
        if (i + k >= n) return -k;
        unsigned char b = s[i + k];
        unsigned char min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xBF;
        if (b < min || b > max) return -k;
    }
    return len;
}

// What a text byte needs: 0 goes over as it is, 1 a backslash and kEscaped's character, 2 a \u00XX
// escape, 3 is the lead of a UTF-8 sequence (or an ill-formed byte).
constexpr std::array<unsigned char, 256> MakeTextClasses() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = 2;
    for (unsigned char c : {'"', '\\', '\b', '\f', '\n', '\r', '\t'}) t[c] = 1;
    for (int c = 0x80; c < 0x100; ++c) t[c] = 3;
    return t;
}
constexpr auto kTextClass = MakeTextClasses();

// The character after the backslash for class 1, the byte itself otherwise.
constexpr std::array<char, 256> MakeEscaped() {
    std::array<char, 256> t{};
    for (int c = 0; c < 0x100; ++c) t[c] = static_cast<char>(c);
    t['\b'] = 'b';
    t['\f'] = 'f';
    t['\n'] = 'n';
    t['\r'] = 'r';
    t['\t'] = 't';
    return t;
}
constexpr auto kEscaped = MakeEscaped();

// 0x80 in each byte of `v` that is zero, exactly (no carry crosses a byte).
constexpr std::uint64_t ZeroBytes(std::uint64_t v) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((v & kLow7) + kLow7) | v) & ~kLow7;
}

// 0x80 in each byte of a block of text that is not of class 0: a quote, a backslash, below 0x20 or
// from 0x80 up.
constexpr std::uint64_t NeedsAttention(std::uint64_t block) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    return ZeroBytes(block ^ (kOnes * '"')) | ZeroBytes(block ^ (kOnes * '\\')) | ZeroBytes(block & (kOnes * 0xE0)) |
           (block & (kOnes * 0x80));
}

// The block test agrees with the table for every byte value in every place of a block.
constexpr bool BlockTestMatchesTheTable() {
    for (int place = 0; place < 8; ++place)
        for (int c = 0; c < 0x100; ++c) {
            std::uint64_t block = 0x6161616161616161ULL;  // "aaaaaaaa"
            block &= ~(0xFFULL << (8 * place));
            block |= static_cast<std::uint64_t>(c) << (8 * place);
            if (NeedsAttention(block) != (kTextClass[static_cast<std::size_t>(c)] ? 0x80ULL << (8 * place) : 0)) return false;
        }
    return true;
}
static_assert(BlockTestMatchesTheTable());

// Index in memory order of the first byte marked in a NeedsAttention mask (not 0) of a block loaded with
// memcpy.
std::size_t FirstMarked(std::uint64_t mask) {
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(mask)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(mask)) / 8;
}

int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::string WellFormedUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::string out;
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        if (s[i] < 0x80) {
            out += static_cast<char>(s[i++]);
            continue;
        }
        const int len = Utf8Sequence(s, n, i);
        if (len > 0) {
            out.append(text.substr(i, static_cast<std::size_t>(len)));
            i += static_cast<std::size_t>(len);
        } else {
            out += "\xEF\xBF\xBD";
            i += static_cast<std::size_t>(-len);
        }
    }
    return out;
}

std::string DumpJson(const Json& json) {
    std::string out;
    detail::AppendTree(out, json);
    return out;
}

bool ParseJson(std::string_view text, Json& out, std::string* error) {
    if (NestingDepth(text) > kMaxDepth) {
        if (error) *error = "invalid JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    try {
        Json parsed = Json::parse(text.begin(), text.end());
        out = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        if (error) {
            std::string what = e.what();
            // Drop the library's "[json.exception.parse_error.101] " tag.
            if (!what.empty() && what[0] == '[') {
                auto close = what.find("] ");
                if (close != std::string::npos) what.erase(0, close + 2);
            }
            *error = "invalid JSON: " + what;
        }
        return false;
    }
}

namespace detail {

// A save record carries its parts as texts full of quotes: eight bytes are tested at once, the plain ones
// go through a small buffer and only the bytes that need something are looked at one by one.
void AppendText(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    out.reserve(out.size() + n + 2);
    char buf[512];
    constexpr std::size_t kRoom = sizeof buf - 16;  // one step adds at most 13 bytes (7 plain, a 6-byte escape)
    std::size_t k = 0;
    buf[k++] = '"';
    std::size_t i = 0;
    while (i < n) {
        if (k >= kRoom) {
            out.append(buf, k);
            k = 0;
        }
        if (i + 8 <= n) {
            std::uint64_t block;
            std::memcpy(&block, s + i, 8);
            const std::uint64_t mask = NeedsAttention(block);
            std::memcpy(buf + k, &block, 8);  // the plain bytes before the first that needs attention
            if (mask == 0) {
                k += 8;
                i += 8;
                continue;
            }
            const std::size_t plain = FirstMarked(mask);
            k += plain;
            i += plain;
        }
        const unsigned char c = s[i];
        const unsigned char kind = kTextClass[c];
        if (kind <= 1) {  // without a branch on which
            buf[k] = kind ? '\\' : static_cast<char>(c);
            buf[k + 1] = kEscaped[c];
            k += 1u + kind;
            ++i;
        } else if (kind == 2) {
            std::memcpy(buf + k, "\\u00", 4);
            buf[k + 4] = kHex[c >> 4];
            buf[k + 5] = kHex[c & 15];
            k += 6;
            ++i;
        } else {
            const int len = Utf8Sequence(s, n, i);
            if (len > 0) {
                std::memcpy(buf + k, s + i, static_cast<std::size_t>(len));
                k += static_cast<std::size_t>(len);
                i += static_cast<std::size_t>(len);
            } else {
                std::memcpy(buf + k, "\xEF\xBF\xBD", 3);  // U+FFFD for the ill-formed part
                k += 3;
                i += static_cast<std::size_t>(-len);
            }
        }
    }
    buf[k++] = '"';
    out.append(buf, k);
}

void AppendNumber(std::string& out, double d) {
    if (!std::isfinite(d)) {  // JSON has no spelling for these
        out += "null";
        return;
    }
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    if (ec != std::errc()) {
        out += "null";
        return;
    }
    out.append(buf, end);
    // Keep a fraction mark so that readers see a floating-point value.
    if (std::find_if(buf, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) out += ".0";
}

void AppendTree(std::string& out, const Json& j) {
    switch (j.type()) {
        case Json::value_t::boolean:
            out += j.get<bool>() ? "true" : "false";
            break;
        case Json::value_t::number_integer:
            AppendDigits(out, j.get<std::int64_t>());
            break;
        case Json::value_t::number_unsigned:
            AppendDigits(out, j.get<std::uint64_t>());
            break;
        case Json::value_t::number_float:
            AppendNumber(out, j.get<double>());
            break;
        case Json::value_t::string:
            AppendText(out, j.get_ref<const std::string&>());
            break;
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& e : j.get_ref<const Json::array_t&>()) {
                if (!first) out += ',';
                first = false;
                AppendTree(out, e);
            }
            out += ']';
            break;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : j.get_ref<const Json::object_t&>()) {
                if (!first) out += ',';
                first = false;
                AppendText(out, key);
                out += ':';
                AppendTree(out, value);
            }
            out += '}';
            break;
        }
        default:  // null, and kinds that never come from text
            out += "null";
    }
}

std::string ReadContext::Describe() const {
    std::string where;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (!where.empty() && (*it)[0] != '[') where += '.';
        where += *it;
    }
    return where.empty() ? message : where + ": " + message;
}

const char* TypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unknown value";
    }
}

bool Mismatch(ReadContext& ctx, const char* expected, const Json& j) {
    return ctx.Fail(std::string("expected ") + expected + ", got " + TypeName(j));
}

bool OutOfRange(ReadContext& ctx, const Json& j, int bits, bool isSigned) {
    return ctx.Fail(DumpJson(j) + " is out of range for " + (isSigned ? "a signed " : "an unsigned ") +
                    std::to_string(bits) + "-bit integer");
}

double FloatAsDouble(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    if (ec != std::errc() || std::from_chars(buf, end, d).ec != std::errc()) return static_cast<double>(f);
    // Double rounding could in theory land on a neighbour; then keep the exact value.
    return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

bool IsDigitText(std::string_view s) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace detail

}  // namespace codec
