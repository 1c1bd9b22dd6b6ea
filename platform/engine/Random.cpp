/*
 * Draws ints and floats from one shared Mersenne Twister, so a draw of either kind shifts what
 * later calls return.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Source() {
    static std::mt19937 source(0x5eed1234u);
    return source;
}
}  // namespace

void Random::InitState(uint32_t seed) { Source().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without advancing the sequence.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the -1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Source());
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    uint32_t bits = Source()() >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
