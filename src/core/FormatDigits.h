#pragma once
// The digits a float's number texts start from, by integer arithmetic (Format.cpp's fast path).
#include <cstdint>

namespace Format {

// A positive finite float's seven significant digits, d1..d7 as one number (1,000,000 to 9,999,999), and the
// decimal exponent of d1: the exact value rounded once, halves to even, as ScientificText(f, 6) writes it, but
// worked out in integers. False outside 1e-20 to 1e30, where only the text path serves.
bool SevenDigits(float magnitude, uint32_t& digits, int& exponent);

}  // namespace Format
