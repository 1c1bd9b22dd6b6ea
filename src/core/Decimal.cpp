/*
 * Holds a number as whole units plus a count of decimals, so text read by Parse comes back from
 * ToString with its decimals intact.
 */
#include "core/Decimal.h"

#include <stdexcept>

Decimal::Decimal(int64_t units, int scale) : units_(units), scale_(scale) {
    if (scale < 0 || scale > 18) throw std::invalid_argument("Decimal scale must be 0..18");
}

std::string Decimal::ToString() const {
    bool negative = units_ < 0;
    // Negating as unsigned also covers INT64_MIN, whose magnitude does not fit int64_t.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(units_) : static_cast<uint64_t>(units_);
    std::string digits = std::to_string(magnitude);
    if (scale_ > 0) {
        // Pads until a digit stands before the point: units 5 with scale 2 becomes "005", then
        // "0.05".
        if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
        digits.insert(digits.size() - scale_, 1, '.');
    }
    return negative ? "-" + digits : digits;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    uint64_t magnitude = 0;
    int scale = 0;
    bool anyDigit = false, point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        // Tested before multiplying, so adding a digit up to 9 cannot wrap; the tighter int64_t
        // limit follows after the loop.
        if (magnitude > (UINT64_MAX - 9) / 10) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        anyDigit = true;
        // Stops at the constructor's limit, which would otherwise throw.
        if (point && ++scale > 18) return std::nullopt;
    }
    if (!anyDigit) return std::nullopt;
    if (magnitude > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    int64_t units = static_cast<int64_t>(magnitude);
    return Decimal(negative ? -units : units, scale);
}
