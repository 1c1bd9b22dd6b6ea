// The level curves, checked against their worked values (single precision must hit them exactly).
#include <gtest/gtest.h>

#include "core/UtilLevel.h"

TEST(UtilLevel, NeedsOfTheFirstLevels) {
    // Entry 0 belongs to level 1, hence the level - 1 below. The values are the experience needed
    // to leave that level, not running totals.
    const int32_t mine[5] = {15, 40, 78, 127, 187};
    const int32_t guild[5] = {210, 707, 1455, 2436, 3634};
    const int32_t research[5] = {110, 274, 476, 707, 962};
    for (int32_t level = 1; level <= 5; ++level) {
        EXPECT_EQ(Util::GetNeedExpForIceKingdomMineLevelUp(level, 1), mine[level - 1]) << level;
        EXPECT_EQ(Util::GetNeedExpForGuildLevelUp(level), guild[level - 1]) << level;
        EXPECT_EQ(Util::GetNeedExpForResearchLevelUp(level), research[level - 1]) << level;
    }
    // Mine grade factor: grade 1 (or less) 1, grade 2 2, grade 3 4, grade 4 6.
    const int32_t factors[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 6}};
    for (const auto& [grade, f] : factors) EXPECT_EQ(Util::GetNeedExpForIceKingdomMineLevelUp(1, grade), 15 * f) << grade;
    EXPECT_EQ(Util::GetNeedExpForIceKingdomMineLevelUp(20, 1), 2203);
}

// Total experience is split into a level and a rest by taking off each level's need in turn.
TEST(UtilLevel, GuildLevelsAcrossBoundariesAndTheCap) {
    struct Case {
        int32_t experience, level;
        float current, next;
    };
    // Reaching a need exactly moves up: 210 is level 2 with nothing towards its 707. The next step
    // is at 210 + 707 = 917, so 916 is still level 2 with 706.
    const Case cases[] = {
        {0, 1, 0.0f, 210.0f},      {209, 1, 209.0f, 210.0f}, {210, 2, 0.0f, 707.0f},
        {916, 2, 706.0f, 707.0f},  {917, 3, 0.0f, 1455.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetGuildLevel(c.experience), c.level) << c.experience;
        EXPECT_EQ(Util::GetGuildCurrentExp(c.experience), c.current) << c.experience;
        EXPECT_EQ(Util::GetNeedExpNextLevel(c.experience), c.next) << c.experience;
        EXPECT_EQ(Util::GetGuildExpProgress(c.experience), c.current / c.next) << c.experience;
    }
    int32_t sum = 0;
    // Fourteen needs lead from level 1 to 15, the cap, so one point below their sum must still be
    // level 14.
    for (int32_t level = 1; level <= 14; ++level) sum += Util::GetNeedExpForGuildLevelUp(level);
    EXPECT_EQ(sum, 127573);
    for (int32_t experience : {sum - 1, sum, 2000000000}) {
        const bool capped = experience >= sum;
        EXPECT_EQ(Util::GetGuildLevel(experience), capped ? 15 : 14) << experience;
        // At the cap surplus experience is not shown: current experience and progress both read 0,
        // even for 2000000000.
        if (capped) {
            EXPECT_EQ(Util::GetGuildCurrentExp(experience), 0.0f);
            EXPECT_EQ(Util::GetGuildExpProgress(experience), 0.0f);
        }
    }
}

TEST(UtilLevel, MineLevelsByGradeAndTheCap) {
    EXPECT_EQ(Util::GetIceKingdomMineLevel(14, 1), 1);
    EXPECT_EQ(Util::GetIceKingdomMineLevel(15, 1), 2);
    EXPECT_EQ(Util::GetIceKingdomMineCurrentExp(15, 1), 0);
    EXPECT_EQ(Util::GetIceKingdomMineLevel(59, 3), 1);  // grade 3: the first level needs 60
    EXPECT_EQ(Util::GetIceKingdomMineLevel(60, 3), 2);
    // The first level of grade 3 takes 15 x 4 = 60, which leaves 10 of the 70.
    EXPECT_EQ(Util::GetIceKingdomMineCurrentExp(70, 3), 10);

    EXPECT_EQ(Util::GetIceKingdomMineExpProgress(7, 1), 7.0f / 15.0f);
    // 7 / 15 is about 0.4667; the cast cuts it to 46 where rounding would give 47.
    EXPECT_EQ(static_cast<int>(Util::GetIceKingdomMineExpProgress(7, 1) * 100.0f), 46);  // shown as 46 %

    const int32_t huge = 2000000000;
    EXPECT_EQ(Util::GetIceKingdomMineLevel(huge, 1), 20);
    EXPECT_EQ(Util::GetIceKingdomMineCurrentExp(huge, 1), 0);
    EXPECT_EQ(Util::GetIceKingdomMineExpProgress(huge, 1), 0.0f);
    // Unlike current experience and progress, the need does not drop to 0 at the cap, so it cannot
    // be used to detect the top level.
    EXPECT_EQ(Util::GetNeedExpNextIceKingdomMineLevel(huge, 1), 2203);  // still the curve at 20
}

TEST(UtilLevel, ResearchHasNoCap) {
    EXPECT_EQ(Util::GetResearchLevel(0), 1);
    EXPECT_EQ(Util::GetResearchCurrentExp(0), 0.0f);
    EXPECT_EQ(Util::GetResearchExpProgress(0), 0.0f);
    EXPECT_EQ(Util::GetResearchLevel(109), 1);
    EXPECT_EQ(Util::GetResearchLevel(110), 2);
    // The first two needs are 110 and 274, so 110 + 273 is one point short of level 3.
    EXPECT_EQ(Util::GetResearchCurrentExp(110 + 273), 273.0f);
    EXPECT_EQ(Util::GetResearchNeedExpNextLevel(110 + 273), 274.0f);
    // Going past 15 shows that the guild's cap is not applied here. The total still fits in 32
    // bits, and the level search has to end for it.
    EXPECT_GT(Util::GetResearchLevel(2000000000), 15);
}
