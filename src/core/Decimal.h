#pragma once
// A base-ten number that keeps its written scale ("1.0" stays "1.0"), as store prices arrive.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Decimal {
public:
    Decimal() = default;
    Decimal(int64_t units, int scale = 0);  // value = units / 10^scale; scale 0..18

    int64_t units() const { return units_; }
    int scale() const { return scale_; }

    std::string ToString() const;  // every written decimal kept: units 10, scale 1 -> "1.0"
    // Plain decimal text with an optional sign and point; nullopt when it is not one or does not fit.
    static std::optional<Decimal> Parse(std::string_view text);

private:
    int64_t units_ = 0;
    int scale_ = 0;
};
