#include "net/HttpForm.h"

namespace net {

std::string HttpForm::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '*';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

void HttpForm::AddField(std::string_view key, std::string_view value) {
    fields_.emplace_back(std::string(key), std::string(value));
    if (!data_.empty()) data_ += '&';
    data_ += Escape(key);
    data_ += '=';
    data_ += Escape(value);
}

}  // namespace net
