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
constexpr int kMaxDepth = detail::kMaxNesting;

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

// ---- Text reader's tokens: each says false where the parser would fail or the reader leaves the value
// to the tree.

namespace {

bool Hex4(const char* p, const char* end, std::uint32_t& out) {
    if (end - p < 4) return false;
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
        const char ch = p[k];
        std::uint32_t d;
        if (ch >= '0' && ch <= '9')
            d = static_cast<std::uint32_t>(ch - '0');
        else if (ch >= 'a' && ch <= 'f')
            d = static_cast<std::uint32_t>(ch - 'a' + 10);
        else if (ch >= 'A' && ch <= 'F')
            d = static_cast<std::uint32_t>(ch - 'A' + 10);
        else
            return false;
        v = v * 16 + d;
    }
    out = v;
    return true;
}

// The escape at p (a backslash) added to out; p moves past it.
bool TakeEscape(const char*& p, const char* end, std::string& out) {
    if (end - p < 2) return false;
    const char ch = p[1];
    switch (ch) {
        case '"':
        case '\\':
        case '/': out += ch; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            std::uint32_t cp;
            if (!Hex4(p + 2, end, cp)) return false;
            p += 6;
            if (cp >= 0xD800 && cp <= 0xDBFF) {  // a high surrogate takes the low one that must follow
                std::uint32_t low;
                if (end - p < 6 || p[0] != '\\' || p[1] != 'u' || !Hex4(p + 2, end, low) || low < 0xDC00 || low > 0xDFFF)
                    return false;
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                p += 6;
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                return false;
            }
            AppendUtf8(out, cp);
            return true;
        }
        default: return false;
    }
    p += 2;
    return true;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

bool TakeText(TextCursor& c, std::string_view& text) {
    const char* const start = ++c.p;  // past the opening quote
    const char* const end = c.end;
    const char* p = start;
    const char* run = start;  // the plain bytes not yet copied, once there was an escape
    bool decoded = false;
    for (;;) {
        while (end - p >= 8) {
            std::uint64_t block;
            std::memcpy(&block, p, 8);
            const std::uint64_t mask = NeedsAttention(block);
            if (mask != 0) {
                p += FirstMarked(mask);
                break;
            }
            p += 8;
        }
        while (p != end && kTextClass[static_cast<unsigned char>(*p)] == 0) ++p;
        if (p == end) return false;
        const auto ch = static_cast<unsigned char>(*p);
        if (ch == '"') {
            if (decoded) {
                c.scratch.append(run, p);
                text = c.scratch;
            } else {
                text = std::string_view(start, static_cast<std::size_t>(p - start));
            }
            c.p = p + 1;
            return true;
        }
        if (ch >= 0x80) {
            const int len = Utf8Sequence(reinterpret_cast<const unsigned char*>(p), static_cast<std::size_t>(end - p), 0);
            if (len <= 0) return false;
            p += len;
            continue;
        }
        if (ch != '\\') return false;  // a control character
        if (!decoded) {
            c.scratch.assign(start, p);
            decoded = true;
        } else {
            c.scratch.append(run, p);
        }
        if (!TakeEscape(p, end, c.scratch)) return false;
        run = p;
    }
}

bool TakeNumber(TextCursor& c, NumberToken& n) {
    const char* const s = c.p;
    const char* const end = c.end;
    const char* p = s;
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    if (p == end) return false;
    if (*p == '0') {
        ++p;
    } else if (IsDigit(*p)) {
        while (p != end && IsDigit(*p)) ++p;
    } else {
        return false;
    }
    bool integer = true;
    if (p != end && *p == '.') {
        ++p;
        if (p == end || !IsDigit(*p)) return false;
        while (p != end && IsDigit(*p)) ++p;
        integer = false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-')) ++p;
        if (p == end || !IsDigit(*p)) return false;
        while (p != end && IsDigit(*p)) ++p;
        integer = false;
    }
    c.p = p;
    if (integer) {
        if (negative) {
            auto [ptr, ec] = std::from_chars(s, p, n.i);
            if (ec == std::errc() && ptr == p) {
                n.kind = NumberToken::Negative;
                return true;
            }
        } else {
            auto [ptr, ec] = std::from_chars(s, p, n.u);
            if (ec == std::errc() && ptr == p) {
                n.kind = NumberToken::Unsigned;
                return true;
            }
        }
    }
    // Out of range (overflow and underflow alike) is left to the parser's own rule.
    auto [ptr, ec] = std::from_chars(s, p, n.d);
    if (ec != std::errc() || ptr != p || !std::isfinite(n.d)) return false;
    n.kind = NumberToken::Double;
    return true;
}

bool TakeLiteral(TextCursor& c, std::string_view word) {
    if (static_cast<std::size_t>(c.end - c.p) < word.size() || std::memcmp(c.p, word.data(), word.size()) != 0)
        return false;
    c.p += word.size();
    return true;
}

bool SkipValue(TextCursor& c) {
    std::string_view text;
    switch (c.Peek()) {
        case '"': return TakeText(c, text);
        case 't': return TakeLiteral(c, "true");
        case 'f': return TakeLiteral(c, "false");
        case 'n': return TakeLiteral(c, "null");
        case '[': return c.TakeItems('[', ']', [&c] { return SkipValue(c); });
        case '{': return c.TakeItems('{', '}', [&c, &text] { return TakeName(c, text) && SkipValue(c); });
        default: {
            NumberToken n;
            return IsNumberStart(c.Peek()) && TakeNumber(c, n);
        }
    }
}

bool TakeSubtree(TextCursor& c, Json& out) {
    const char* const start = c.p;
    if (!SkipValue(c)) return false;
    return ParseJson(std::string_view(start, static_cast<std::size_t>(c.p - start)), out);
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
