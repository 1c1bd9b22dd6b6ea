#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "codec/Base64.h"
#include "codec/Gzip.h"
#include "core/ExtensionMethods.h"
#include "core/ExtensionMethodsZip.h"

namespace ExtensionMethods {
namespace {

bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
size_t ValidSequence(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len;
    char32_t cp;
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c >> 4) == 0xE) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c >> 3) == 0x1E) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        unsigned char n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (n & 0x3F);
    }
    static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Index of the first byte that does not start a valid UTF-8 sequence, or s.size() when it is all valid.
size_t FirstInvalid(std::string_view s) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {  // ASCII runs, eight bytes at a time
            uint64_t block;
            std::memcpy(&block, p + i, 8);
            if ((block & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
        } else if (c >= 0xC2 && c <= 0xDF) {
            if (i + 1 >= n || (p[i + 1] & 0xC0) != 0x80) return i;
            i += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            if (i + 2 >= n || (p[i + 1] & 0xC0) != 0x80 || (p[i + 2] & 0xC0) != 0x80) return i;
            if ((c == 0xE0 && p[i + 1] < 0xA0) || (c == 0xED && p[i + 1] > 0x9F)) return i;  // overlong, surrogate
            i += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            if (i + 3 >= n || (p[i + 1] & 0xC0) != 0x80 || (p[i + 2] & 0xC0) != 0x80 || (p[i + 3] & 0xC0) != 0x80)
                return i;
            if ((c == 0xF0 && p[i + 1] < 0x90) || (c == 0xF4 && p[i + 1] > 0x8F)) return i;  // overlong, too large
            i += 4;
        } else {
            return i;
        }
    }
    return n;
}

// The bytes read as UTF-8: every invalid byte becomes U+FFFD. Valid text (the usual case) is kept as is.
void ReadAsUtf8(std::string& bytes) {
    const size_t n = bytes.size();
    size_t i = FirstInvalid(bytes);
    if (i >= n) return;
    std::string out(bytes, 0, i);
    out.reserve(n + 16);
    while (i < n) {
        size_t len = ValidSequence(bytes, i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(bytes, i, len);
            i += len;
        }
    }
    bytes = std::move(out);
}

// Base64 as the peer may send it: blanks and line breaks between the groups are ignored.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool DecodeBase64(std::string_view s, std::string& out) {
    // One plain pass for the usual text without blanks (find_first_of looks each byte up in the set).
    if (std::none_of(s.begin(), s.end(), IsBlank)) return codec::Base64Decode(s, out);
    std::string compact;
    compact.reserve(s.size());
    for (char c : s)
        if (!IsBlank(c)) compact += c;
    return codec::Base64Decode(compact, out);
}

constexpr int kPackLevel = 6;
constexpr int kQuickPackLevel = 1;
constexpr int kStoredPackLevel = 0;

std::string PackedBytes(std::string_view s, int level) {
    if (s.size() > static_cast<size_t>(INT32_MAX)) throw std::length_error("ToZip: text longer than 2 GiB");
    std::string out;
    uint32_t length = static_cast<uint32_t>(s.size());
    for (int i = 0; i < 4; ++i) out += static_cast<char>((length >> (8 * i)) & 0xFF);
    codec::GzipCompressAppend(out, s, level);
    return out;
}

// The packed texts of the last few short texts packed on this thread. A request's form packs its account
// fields (the API number, server, slot, user number, device) each time, the same few texts over and over,
// and packing even a short text costs a stream reset and a whole deflate block; a text packs to the same
// bytes every time.
class ShortPackedTexts {
public:
    static constexpr size_t kLongestText = 64;

    const std::string* Find(std::string_view text) const {
        for (size_t i = 0; i < used_; ++i)
            if (entries_[i].text == text) return &entries_[i].packed;
        return nullptr;
    }
    void Keep(std::string_view text, const std::string& packed) {
        Entry& e = entries_[next_];
        e.text.assign(text);
        e.packed = packed;
        next_ = (next_ + 1) % kEntries;
        used_ = std::min(used_ + 1, kEntries);
    }

private:
    static constexpr size_t kEntries = 8;
    struct Entry {
        std::string text;
        std::string packed;
    };
    std::array<Entry, kEntries> entries_;
    size_t next_ = 0;
    size_t used_ = 0;
};

}  // namespace

std::string ToZipByte(std::string_view s) { return PackedBytes(s, kPackLevel); }

std::string ToZip(std::string_view s) {
    if (s.size() > ShortPackedTexts::kLongestText) return codec::Base64Encode(PackedBytes(s, kPackLevel));
    thread_local ShortPackedTexts kept;
    if (const std::string* packed = kept.Find(s)) return *packed;
    std::string packed = codec::Base64Encode(PackedBytes(s, kPackLevel));
    kept.Keep(s, packed);
    return packed;
}

std::string ToZipQuick(std::string_view s) { return codec::Base64Encode(PackedBytes(s, kQuickPackLevel)); }
std::string ToZipStored(std::string_view s) { return codec::Base64Encode(PackedBytes(s, kStoredPackLevel)); }

std::optional<std::string> ToUnZip(std::string_view s, std::string* error) {
    std::string bytes;
    if (!DecodeBase64(s, bytes)) {
        Fail(error, "packed text: not Base64");
        return std::nullopt;
    }
    if (bytes.size() < 4) {
        Fail(error, "packed text: shorter than its length field");
        return std::nullopt;
    }
    uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    int32_t length = static_cast<int32_t>(raw);
    if (length < 0 || length > MAX_UNZIP_LENGTH) {
        Fail(error, "packed text: length field " + std::to_string(length) + " out of range");
        return std::nullopt;
    }
    std::string text;
    std::string reason;
    // The length field bounds the output (which must be exactly that long); memory grows only as it comes.
    if (!codec::GzipDecompressSized(std::string_view(bytes).substr(4), static_cast<size_t>(length), text, &reason)) {
        Fail(error, "packed text: " + reason);
        return std::nullopt;
    }
    ReadAsUtf8(text);
    return text;
}

std::string ToCompress(std::string_view bytes) { return codec::GzipCompress(bytes); }

std::optional<std::string> ToStringData(std::string_view bytes, std::string* error) {
    std::string text;
    std::string reason;
    if (!codec::GzipDecompress(bytes, static_cast<size_t>(MAX_UNZIP_LENGTH), text, &reason)) {
        Fail(error, reason);
        return std::nullopt;
    }
    ReadAsUtf8(text);
    return text;
}

std::optional<std::string> ToDecodeFromBase64(std::string_view s) {
    std::string bytes;
    if (!DecodeBase64(s, bytes)) return std::nullopt;
    for (char& c : bytes)
        if (static_cast<unsigned char>(c) > 127) c = '?';
    return bytes;
}

}  // namespace ExtensionMethods
