#include <gtest/gtest.h>

#include "engine/Math.h"

namespace {

TEST(MathTest, PowRoundsTheExactPowerOnceToSinglePrecision) {
    struct Case {
        float x, y, expected;
    };
    // Floats near 1e8 lie 8 apart: 10030^2 = 100600900 and 10050^2 = 101002500 fall halfway between
    // two of them and go to the even one; 10035^2 = 100701225 goes to the nearer one.
    const Case cases[] = {
        {10030.0f, 2.0f, 100600896.0f},
        {10050.0f, 2.0f, 101002496.0f},
        {10035.0f, 2.0f, 100701224.0f},
        {2.0f, 10.0f, 1024.0f},
        {-2.0f, 3.0f, -8.0f},
        {9.0f, 0.5f, 3.0f},
        {7.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Mathf::Pow(c.x, c.y), c.expected) << c.x << "^" << c.y;
}

TEST(MathTest, LogTakesTheBaseAsItsSinglePrecisionValue) {
    // log of 6563 to 1.2999999523162842 is just above 33.5; to the double 1.3 it would be 33.5 itself.
    EXPECT_EQ(engine::Mathf::Log(6563.0f, 1.3f), 33.500004f);
    EXPECT_EQ(engine::Mathf::Log(100.0f, 1.3f), 17.552584f);
    EXPECT_EQ(engine::Mathf::Log(1.0f, 1.3f), 0.0f);
}

}  // namespace
