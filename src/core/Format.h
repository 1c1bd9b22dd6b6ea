#pragma once
// The one composite formatter for texts the player sees: "{0}", "{1:n0}", "{0:F2}", "{0:D2}", "{0,5}".
// Numbers follow the phone's invariant conventions: "," groups thousands, "." marks decimals, a float's
// general text carries at most 7 significant digits (a double's 15), and fixed formats round halves away
// from zero on those digits. A placeholder whose index has no argument is written out as it stands.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Decimal.h"

namespace Format {

// One argument of a composite format, held by value (texts by view: valid for the call only).
class Arg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text, Dec };

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Arg(T v) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            i_ = v;
        } else {
            kind_ = Kind::Unsigned;
            u_ = v;
        }
    }
    Arg(bool v) : kind_(Kind::Bool), b_(v) {}
    Arg(float v) : kind_(Kind::Float), f_(v) {}
    Arg(double v) : kind_(Kind::Double), d_(v) {}
    Arg(const char* s) : kind_(Kind::Text), s_(s) {}
    Arg(std::string_view s) : kind_(Kind::Text), s_(s) {}
    Arg(const std::string& s) : kind_(Kind::Text), s_(s) {}
    Arg(const Decimal& v) : kind_(Kind::Dec), dec_(v) {}

    // This argument written with a format string such as "n0", "F2", "D2", "G" or "" (general).
    std::string Write(std::string_view formatSpec) const;

private:
    Kind kind_;
    int64_t i_ = 0;
    uint64_t u_ = 0;
    float f_ = 0;
    double d_ = 0;
    bool b_ = false;
    std::string_view s_;
    Decimal dec_;
};

// A double as "d.ddde+XX" with `decimals` digits after the point (0 to 17), without the heap: the digits a
// float's or a double's text starts from.
class ScientificText {
public:
    ScientificText(double v, int decimals);
    std::string_view view() const { return {text_, size_}; }

private:
    char text_[32];
    size_t size_ = 0;
};

std::string StrArgs(std::string_view format, std::span<const Arg> args);

template <class... A>
std::string Str(std::string_view format, const A&... args) {
    const std::array<Arg, sizeof...(A)> list{Arg(args)...};
    return StrArgs(format, std::span<const Arg>(list.data(), list.size()));
}

}  // namespace Format
