#include "codec/Base64.h"
#include "core/UtilText.h"

namespace Util {
namespace {

// Every character above 127 becomes one "?", as an ASCII encoder writes it.
std::string ToAscii(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c & 0xC0) != 0x80) {  // the lead byte of a sequence stands for the character
            out += '?';
        }
    }
    return out;
}

}  // namespace

std::string Base64Encoding(std::string_view text, TextEncoding encoding) {
    return codec::Base64Encode(encoding == TextEncoding::ASCII ? ToAscii(text) : std::string(text));
}

std::optional<std::string> Base64Decoding(std::string_view text, TextEncoding encoding) {
    std::string bytes;
    if (!codec::Base64Decode(text, bytes)) return std::nullopt;
    if (encoding == TextEncoding::ASCII) {
        for (char& c : bytes)
            if (static_cast<unsigned char>(c) > 127) c = '?';
        return bytes;
    }
    return FromUtf16(ToUtf16(bytes));  // invalid sequences read as U+FFFD
}

}  // namespace Util
