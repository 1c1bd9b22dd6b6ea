#pragma once
// The engine's global uniform random source. Seedable so that tests are repeatable.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);        // returns min when max <= min
    static float Range(float minInclusive, float maxInclusive);  // both ends can occur
    static float Value();                                        // 0..1, both ends included
};

}  // namespace engine
