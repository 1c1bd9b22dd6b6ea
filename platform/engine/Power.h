#pragma once
// The engine's single-precision power and logarithm, defined with the rest of its maths (Math.cpp).
// Formulas that the game works in single precision take their powers from here, so that no result
// depends on the C library's powf.
namespace engine::Mathf {

float Pow(float x, float y);
float Log(float x, float b);

}  // namespace engine::Mathf
