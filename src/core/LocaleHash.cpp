// The table's key hash, on its own so that the table generator can build it without the engine.
#include <charconv>

#include "core/Locale.h"
#include "core/UtilText.h"

int32_t Locale::ParseKey(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return 0;
    return v;
}

int32_t Locale::GetHashCode(std::string_view text) {
    uint32_t h1 = 5381, h2 = 5381;  // wraps modulo 2^32
    size_t position = 0;
    auto feed = [&](char16_t unit) {
        if (position++ % 2 == 0) {
            h1 = (h1 * 33u) ^ unit;
        } else {
            h2 = (h2 * 33u) ^ unit;
        }
    };
    // The units as they come (a launch hashes some 900 texts): a CR waits for the unit after it.
    bool stopped = false, pendingCr = false;
    Util::ForEachUtf16Unit(text, [&](char16_t c) {
        if (stopped) return;
        if (pendingCr) {
            pendingCr = false;
            if (c == u'\n') {
                for (char16_t r : std::u16string_view(u"/r/n")) feed(r);
                return;
            }
            feed(u'\r');
        }
        if (c == 0) {
            stopped = true;
        } else if (c == u'\r') {
            pendingCr = true;
        } else {
            feed(c);
        }
    });
    if (pendingCr) feed(u'\r');
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}
