#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "core/UtilRandom.h"

// Reference draws of the subtractive generator: the first sample of seed 0 is 1559595546 and of seed 1
// is 534011718, so scaled ranges and the full range must reproduce them.
TEST(UtilRandom, ReproducesReferenceDraws) {
    struct Case {
        int seed, min, max, expected;
    } cases[] = {
        {0, 0, 100, 72},
        {1, 0, 100, 24},
        {0, 0, INT_MAX, 1559595546},
        {1, 0, INT_MAX, 534011718},
        {0, 1000, 1100, 1072},
        {-1, 0, 100, 24},  // the sign of the seed is dropped
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::GetRandom(c.seed, c.min, c.max), c.expected) << c.seed << " " << c.min << " " << c.max;
}

// Draws kept for the latest seed follow every change of seed, and the wide range's second draw is the
// seed's own, whichever range came first.
TEST(UtilRandom, RepeatedAndAlternatingSeedsDrawAsFreshOnes) {
    struct Case {
        int seed, min, max, expected;
    } cases[] = {
        {0, 0, 100, 72},          {0, 0, 100, 72},        {1, 0, 100, 24},          {0, 1000, 1100, 1072},
        {0, INT_MIN, INT_MAX, -1559595548}, {-1, 0, 100, 24}, {1, 0, INT_MAX, 534011718}, {0, 0, INT_MAX, 1559595546},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::GetRandom(c.seed, c.min, c.max), c.expected) << c.seed << " " << c.min << " " << c.max;
}

TEST(UtilRandom, FixedPropertiesHoldForEverySeed) {
    for (int seed : {INT_MIN, -7, 0, 1, 12345, 99999, INT_MAX}) {
        EXPECT_EQ(Util::GetRandom(seed, 5, 5), 5);
        EXPECT_EQ(Util::GetRandom(seed, 0, 1), 0);
        EXPECT_EQ(Util::GetRandom(seed, -50, 50), Util::GetRandom(seed, -50, 50));
        int r = Util::GetRandom(seed, -50, 50);
        EXPECT_TRUE(r >= -50 && r < 50);
        // a range wider than 31 bits takes the two-sample path and still stays inside it
        int wide = Util::GetRandom(seed, INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(Util::GetRandom(INT_MIN, 0, 1000), Util::GetRandom(INT_MAX, 0, 1000));
    EXPECT_EQ(Util::GetRandom(0, INT_MIN, INT_MAX), -1559595548);
}

TEST(UtilRandom, SpreadsOverTheRange) {
    int hits[10] = {};
    for (int seed = 0; seed < 5000; ++seed) ++hits[Util::GetRandom(seed, 0, 10)];
    for (int h : hits) EXPECT_GT(h, 350);
}

TEST(UtilRandom, MinAboveMaxIsAnArgumentError) {
    EXPECT_THROW(Util::GetRandom(1, 5, 4), std::invalid_argument);
}
