// The two drop passes of a won world-map dungeon: one shuffled order with the last entry kept last, at most
// one drop among the entries below rate 1, then every entry of rate 1 or more, amounts from their ranges.
#include <gtest/gtest.h>

#include <set>

#include "battle/WorldMapDungeonReward.h"
#include "engine/Random.h"

namespace {

WorldMapDungeonRewardInfo Entry(eItemID id, float rate, int minCount = 1, int maxCount = 1) {
    WorldMapDungeonRewardInfo e;
    e.asset.assetType = eAssetType::Item;
    e.asset.itemID = id;
    e.asset.itemQuility = eItemQuality::B;
    e.asset.amount = 99;  // the list's own amount is never paid
    e.dropRate = rate;
    e.minDropCount = minCount;
    e.maxDropCount = maxCount;
    return e;
}

}  // namespace

TEST(WorldMapDungeonRewardTest, DropThresholdIsTakenInSinglePrecision) {
    struct Case {
        float rate, bonus;
        int a;
        bool drops;
    } cases[] = {
        {0.25f, 0, 25, true},  {0.25f, 0, 26, false},   // 26 chances in 101
        {0.3f, 0, 31, true},   {0.3f, 0, 32, false},    // 0.3 × 100 is a little above 30
        {0.25f, 2.5f, 28, true}, {0.25f, 2.5f, 29, false},  // bonus in percentage points
        {1.0f, 0, 100, true},  {0.0f, 0, 0, true},      {0.0f, 0, 1, false},
        {1.0f, -1.0f, 100, false},                      // a negative bonus can fail a sure entry
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldMapDungeonReward::Drops(c.rate, c.bonus, c.a), c.drops) << c.rate << " " << c.bonus << " " << c.a;
}

TEST(WorldMapDungeonRewardTest, ShuffleMovesAllButTheLast) {
    const std::vector<WorldMapDungeonRewardInfo> list = {Entry(eItemID::Lumber1, 0.5f), Entry(eItemID::Lumber2, 0.5f),
                                                         Entry(eItemID::Lumber3, 0.5f), Entry(eItemID::Flower1, 0.5f)};
    std::set<eItemID> firsts;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        const auto order = WorldMapDungeonReward::ShuffleExceptLast(list);
        ASSERT_EQ(order.size(), 4u);
        EXPECT_EQ(order.back().asset.itemID, eItemID::Flower1) << seed;
        std::set<eItemID> all;
        for (const auto& e : order) all.insert(e.asset.itemID);
        EXPECT_EQ(all.size(), 4u) << seed;
        firsts.insert(order.front().asset.itemID);
    }
    EXPECT_EQ(firsts, (std::set<eItemID>{eItemID::Lumber1, eItemID::Lumber2, eItemID::Lumber3}));

    // One entry: nothing to shuffle, it is judged by its rate like any other.
    const std::vector<WorldMapDungeonRewardInfo> one = {Entry(eItemID::Lumber1, 0.0f)};
    int dropped = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        dropped += static_cast<int>(WorldMapDungeonReward::Roll(one, 0).size());
    }
    EXPECT_GT(dropped, 0);     // a draw of 0 passes rate 0
    EXPECT_LT(dropped, 20);    // 1 chance in 101
}

TEST(WorldMapDungeonRewardTest, OneDropBelowRateOneThenEverySureEntry) {
    // Two sure entries among three that drop on any draw with this bonus; the list's last entry is judged
    // last in the first pass, so it never drops while another one below rate 1 does.
    const std::vector<WorldMapDungeonRewardInfo> list = {
        Entry(eItemID::Lumber1, 0.5f), Entry(eItemID::Ore1, 1.0f, 2, 4), Entry(eItemID::Lumber2, 0.5f),
        Entry(eItemID::Ore2, 3.0f, 5, 5), Entry(eItemID::Lumber3, 0.5f)};
    std::set<eItemID> firstPass;
    std::set<int64_t> oreAmounts;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        engine::Random::InitState(seed);
        const auto rewards = WorldMapDungeonReward::Roll(list, 60.0f);
        ASSERT_EQ(rewards.size(), 3u) << seed;
        // First the one drop below rate 1, then the sure entries in the shuffled order.
        firstPass.insert(rewards[0].itemID);
        EXPECT_NE(rewards[0].itemID, eItemID::Lumber3) << seed;
        EXPECT_EQ(rewards[0].amount, 1);
        std::set<eItemID> sure = {rewards[1].itemID, rewards[2].itemID};
        EXPECT_EQ(sure, (std::set<eItemID>{eItemID::Ore1, eItemID::Ore2})) << seed;
        for (const auto& r : rewards) {
            EXPECT_EQ(r.assetType, eAssetType::Item);
            EXPECT_EQ(r.itemQuility, eItemQuality::B);
            if (r.itemID == eItemID::Ore1) oreAmounts.insert(r.amount);
            if (r.itemID == eItemID::Ore2) {
                EXPECT_EQ(r.amount, 5);
            }
        }
    }
    EXPECT_EQ(firstPass, (std::set<eItemID>{eItemID::Lumber1, eItemID::Lumber2}));
    EXPECT_EQ(oreAmounts, (std::set<int64_t>{2, 3, 4}));  // both ends of the range occur

    // Without a bonus the last entry drops only when the others did not.
    const std::vector<WorldMapDungeonRewardInfo> rare = {Entry(eItemID::Lumber1, 0.0f), Entry(eItemID::Lumber3, 0.99f)};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_LE(WorldMapDungeonReward::Roll(rare, 0).size(), 1u) << seed;
    }
}
