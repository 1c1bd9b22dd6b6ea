#pragma once
// Util: checks on texts that players type, markup stripped to plain text, rough printed widths.
// Texts are UTF-8; widths count UTF-16 units as the phone does.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Util {

enum class TextEncoding { UTF8, ASCII };  // ASCII writes every character above 127 as "?"

bool CheckEnglish(std::string_view letter);        // holds an ASCII letter
bool CheckNumber(std::string_view letter);         // holds an ASCII digit
bool CheckEnglishNumber(std::string_view letter);  // either of the two
bool CheckingSpecialText(std::string_view txt);    // holds one of ~!@#$%^&*()=+|\/:;?"<>'
int GetTextSize(std::string_view letter);          // letters and digits 1, " " "." "," 0.2, others 2
std::string ToPlainText(std::string_view source);  // HTML-ish markup to plain text
std::string Base64Encoding(std::string_view text, TextEncoding encoding = TextEncoding::UTF8);
std::optional<std::string> Base64Decoding(std::string_view text, TextEncoding encoding = TextEncoding::UTF8);

// Length in bytes of the UTF-8 sequence that starts with c (1 for a byte that starts none).
inline size_t Utf8SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// Each UTF-16 unit of UTF-8 text to `take`, in order, as ToUtf16 gives them (each byte of an invalid
// sequence one U+FFFD), without building the text.
template <class Take>
void ForEachUtf16Unit(std::string_view s, Take take) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t len = Utf8SequenceLength(c);
        char32_t cp = c;
        bool ok = len == 1 ? c < 0x80 : i + len <= s.size();
        if (ok && len > 1) {
            cp = c & (0xFF >> (len + 1));
            for (size_t k = 1; k < len && ok; ++k) {
                const unsigned char n = static_cast<unsigned char>(s[i + k]);
                ok = (n & 0xC0) == 0x80;
                cp = (cp << 6) | (n & 0x3F);
            }
            static constexpr char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
            ok = ok && cp >= minimum[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!ok) {
            take(u'\uFFFD');
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            take(static_cast<char16_t>(0xD800 + (cp >> 10)));
            take(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            take(static_cast<char16_t>(cp));
        }
        i += len;
    }
}

// UTF-16 view of UTF-8 text (invalid sequences become U+FFFD) and back.
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);
void AppendUtf8(std::string& out, char32_t codePoint);  // one code point, encoded

}  // namespace Util
