/*
 * Turns bytes into Base64 text and back, three bytes to four digits of six bits each. Both
 * directions size their result first and then fill it by position, so the size formulas and the
 * loops must agree. The decoder looks digits up in a table derived at compile time from the
 * encoder's alphabet, and accepts just the one spelling that the encoder would produce.
 */
#include "codec/Base64.h"

#include <array>

namespace codec {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> MakeDecodeTable() {
    std::array<signed char, 256> t{};
    // -1 marks a byte outside the alphabet, '=' included, so the sign alone tells a bad digit.
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return t;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::string_view data) {
    std::string out((data.size() + 2) / 3 * 4, '\0');
    const auto* s = reinterpret_cast<const unsigned char*>(data.data());
    char* w = out.data();
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        unsigned v = (s[i] << 16) | (s[i + 1] << 8) | s[i + 2];
        w[0] = kAlphabet[v >> 18];
        w[1] = kAlphabet[(v >> 12) & 63];
        w[2] = kAlphabet[(v >> 6) & 63];
        w[3] = kAlphabet[v & 63];
        w += 4;
    }
    std::size_t rest = data.size() - i;
    // One or two bytes are left. "Ma" gives v = 0x4D6100, the digits 19, 22 and 4, and so "TWE=".
    if (rest > 0) {
        unsigned v = s[i] << 16;
        if (rest == 2) v |= s[i + 1] << 8;
        w[0] = kAlphabet[v >> 18];
        w[1] = kAlphabet[(v >> 12) & 63];
        w[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        w[3] = '=';
    }
    return out;
}

bool Base64Decode(std::string_view text, std::string& out) {
    if (text.size() % 4 != 0) return false;
    std::size_t pad = 0;
    if (!text.empty() && text.back() == '=') pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t n = text.size();
    // "TWE=" has pad 1 and holds 1 * 3 - 1 = 2 bytes; empty text has pad 0 and holds none.
    std::string result(n / 4 * 3 - pad, '\0');
    std::size_t w = 0;
    std::size_t i = 0;
    // Whole groups before the last one: four digits, three bytes.
    for (; i + 4 < n; i += 4) {
        const int a = kDecode[static_cast<unsigned char>(text[i])], b = kDecode[static_cast<unsigned char>(text[i + 1])];
        const int c = kDecode[static_cast<unsigned char>(text[i + 2])], d = kDecode[static_cast<unsigned char>(text[i + 3])];
        if ((a | b | c | d) < 0) return false;  // outside the alphabet, or '=' before the end
        const unsigned v = (static_cast<unsigned>(a) << 18) | (static_cast<unsigned>(b) << 12) |
                           (static_cast<unsigned>(c) << 6) | static_cast<unsigned>(d);
        result[w++] = static_cast<char>(v >> 16);
        result[w++] = static_cast<char>((v >> 8) & 0xFF);
        result[w++] = static_cast<char>(v & 0xFF);
    }
    // The last group, where padding may stand; empty text skips it. Padding counts as zero digits:
    // "TQ==" gives v = 0x4D0000 and the byte "M", while "TR==" leaves 0x1000 in the dropped bits
    // and is refused.
    for (; i < n; i += 4) {
        const bool last = i + 4 == n;
        const std::size_t digits = last ? 4 - pad : 4;
        unsigned v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int d = 0;
            if (k < digits) {
                d = kDecode[static_cast<unsigned char>(text[i + k])];
                if (d < 0) return false;  // outside the alphabet, or '=' before the end
            }
            v = (v << 6) | static_cast<unsigned>(d);
        }
        // Canonical form only: the bits that padding drops must be zero.
        if ((pad == 1 && last && (v & 0xFF)) || (pad == 2 && last && (v & 0xFFFF))) return false;
        result[w++] = static_cast<char>(v >> 16);
        if (digits >= 3) result[w++] = static_cast<char>((v >> 8) & 0xFF);
        if (digits == 4) result[w++] = static_cast<char>(v & 0xFF);
    }
    // Assigned only here, so a failed decode leaves out as it was.
    out = std::move(result);
    return true;
}

}  // namespace codec
