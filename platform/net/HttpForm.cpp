#include "net/HttpForm.h"

#include <array>

namespace net {
namespace {

// What a byte becomes in a form: itself, '+' (space) or %XX.
enum class Escaped : unsigned char { Plain, Plus, Hex };

constexpr std::array<Escaped, 256> MakeTable() {
    std::array<Escaped, 256> table{};
    for (int c = 0; c < 256; ++c) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '*';
        table[static_cast<size_t>(c)] = plain ? Escaped::Plain : c == ' ' ? Escaped::Plus : Escaped::Hex;
    }
    return table;
}
constexpr std::array<Escaped, 256> kTable = MakeTable();

// Appends the escaped text to `out`: the packed fields are long base64 runs, copied a run at a time.
void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char* run = p;
        while (p < end && kTable[*p] == Escaped::Plain) ++p;
        out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
        if (p == end) break;
        const unsigned char c = *p++;
        if (kTable[c] == Escaped::Plus) {
            out += '+';
        } else {
            const char hex[3] = {'%', kHex[c >> 4], kHex[c & 0x0F]};
            out.append(hex, 3);
        }
    }
}

}  // namespace

void HttpForm::AddField(std::string_view key, std::string_view value) {
    data_.reserve(data_.size() + key.size() + value.size() + 2);
    if (!data_.empty()) data_ += '&';
    AppendEscaped(data_, key);
    data_ += '=';
    AppendEscaped(data_, value);
}

}  // namespace net
