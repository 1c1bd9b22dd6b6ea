/*
 * Evaluates keyed curves one case at a time: each case pairs a curve with a time and the value
 * expected there, and a single loop compares them. The curves come from the default constructor,
 * the two helpers and explicit keys, and are read between keys, on keys and beyond both ends.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurveTest, EvaluatesAuthoredKeysAndHoldsTheEnds) {
    // Used as a slope on both sides of a segment, it makes the curve keep the earlier key's value,
    // so the step case still reads 1 at t = 0.9.
    const float inf = std::numeric_limits<float>::infinity();
    // Flat keys at t = 0..9 reading t * t: more keys than a short curve carries.
    std::vector<Keyframe> tenKeys;
    // Both slopes are 0, so the curve eases from square to square instead of following t * t. At
    // 8.75 the blend is 3 * 0.75^2 - 2 * 0.75^3 = 0.84375, which gives 64 + 17 * 0.84375 =
    // 78.34375.
    for (int i = 0; i < 10; ++i) tenKeys.push_back({float(i), float(i * i), 0, 0});
    const AnimationCurve ten(tenKeys);
    struct Case {
        const char* what;
        AnimationCurve curve;
        float t, expected;
    } cases[] = {
        {"default is the straight line", AnimationCurve(), 0.25f, 0.25f},
        {"default at the end", AnimationCurve(), 1.0f, 1.0f},
        {"before the first key", AnimationCurve(), -3.0f, 0.0f},
        {"after the last key", AnimationCurve::Linear(0, 2, 1, 4), 9.0f, 4.0f},
        {"linear from 2 to 4", AnimationCurve::Linear(0, 2, 1, 4), 0.5f, 3.0f},
        {"ease in and out is flat at the start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in and out passes the middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"three authored keys", AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}), 0.5f, 1.0f},
        {"second segment of three", AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}), 0.75f, 0.5f},
        {"keys given out of order", AnimationCurve({{1, 10, 10, 10}, {0, 0, 10, 10}}), 0.5f, 5.0f},
        {"an infinite slope is a step", AnimationCurve({{0, 1, 0, inf}, {1, 3, inf, 0}}), 0.9f, 1.0f},
        {"no keys reads 0", AnimationCurve(std::vector<Keyframe>{}), 0.5f, 0.0f},
        {"two keys at one time: before them", AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {0.5f, 3, 0, 0}, {1, 3, 0, 0}}), 0.25f, 0.5f},
        {"two keys at one time: the later one leads on", AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {0.5f, 3, 0, 0}, {1, 3, 0, 0}}), 0.5f, 3.0f},
        {"not a number holds the end", AnimationCurve::Linear(0, 2, 1, 4), std::numeric_limits<float>::quiet_NaN(), 4.0f},
        {"many keys: inside a late segment", ten, 8.75f, 78.34375f},
        {"many keys: the middle of a segment", ten, 6.5f, 42.5f},
        {"many keys: on a key", ten, 2.0f, 4.0f},
    };
    // The case's name is printed on failure, since one loop line serves all cases.
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;
}
