#pragma once
// The one single-precision power of the engine: the exact base^exponent rounded once to float (nearest,
// ties to even), so that no result depends on the C library's powf. Formulas that the game works in
// single precision take their powers from here. Special cases (0, 1, infinities, NaN, a negative base
// with a non-integer exponent) answer as std::pow does.
namespace engine::Mathf {

float Pow(float base, float exponent);

}  // namespace engine::Mathf
