#pragma once
// Util: checks on texts that players type, markup stripped to plain text, rough printed widths.
// Texts are UTF-8; widths count UTF-16 units as the phone does.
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

// UTF-16 view of UTF-8 text (invalid sequences become U+FFFD) and back.
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);
void AppendUtf8(std::string& out, char32_t codePoint);  // one code point, encoded

}  // namespace Util
