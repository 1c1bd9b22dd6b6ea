// The battle-menu dungeon records and the clear rewards of the dungeons and the raid, with the draws
// scripted: what each draw decides, the caps, the amounts per main server and the split into mails; and the
// gold of an infinity run and the floor dungeons' background and floor rules.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "battle/DungeonRewards.h"
#include "battle/FloorDungeonRules.h"
#include "battlemenu/DungeonData.h"
#include "battlemenu/DungeonInfo.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "support/PlatformReset.h"

using Q = eItemQuality;
using I = eItemID;

namespace {

// Hands out the scripted draws in order and records the range of each.
struct Script {
    // Scripted results, taken from the front one per draw; ranges below grows by one pair for each
    // draw made.
    std::deque<int> values;
    std::vector<std::pair<int, int>> ranges;
    DungeonRewards::Draw Draw() {
        // The function holds a pointer to this Script, so the Script must stay alive, and in
        // place, for as long as the function is called.
        return [this](int lo, int hi) {
            ranges.emplace_back(lo, hi);
            // A script that has run out answers with the top of the range, which counts as a miss
            // in the chance draws. A surplus draw therefore stays silent, and tests have to check
            // ranges to notice it.
            const int v = values.empty() ? hi : values.front();
            if (!values.empty()) values.pop_front();
            return v;
        };
    }
};

// The part of a reward that the expectations compare; the special ability and the random seed are
// left out, since they do not come from the script.
struct Entry {
    eItemID id;
    eItemQuality quality;
    int64_t amount;
    bool operator==(const Entry&) const = default;
};
std::vector<Entry> Items(const std::vector<AssetInfoClass>& list) {
    std::vector<Entry> out;
    for (const AssetInfoClass& a : list) out.push_back({a.itemID, a.itemQuility, a.amount});
    return out;
}

// Each test starts from a reset platform, loaded item data and main server 2. The main server is a
// static, so TearDown puts -1 back to keep it from leaking into later tests.
class DungeonRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetPlatform();
        DataManager::settedMainServer = 2;
        ItemData::Instance()->Init();
    }
    void TearDown() override { DataManager::settedMainServer = -1; }
    DungeonInfo Dungeon(eDungeonType type) { return DungeonInfo(type, type != eDungeonType::PersonalRaid); }
};

}  // namespace

TEST_F(DungeonRewardsTest, DropRulesOfTheRecords) {
    // The amounts fit level × a factor per quality, rounded up: here B is 7 × 0.5 = 3.5, giving 4,
    // and A is 7 × 0.2 = 1.4, giving 2.
    EXPECT_EQ(DungeonInfo::GetDropCount(Q::S, 7), 1);  // 7 × 0.03 = 0.21
    EXPECT_EQ(DungeonInfo::GetDropCount(Q::B, 7), 4);
    EXPECT_EQ(DungeonInfo::GetDropCount(Q::A, 7), 2);
    // GetDropCount takes no server and reads this static. On server 1 the factors are higher: B is
    // 7 × 3 = 21 and A is 7 × 0.5 = 3.5, giving 4.
    DataManager::settedMainServer = 1;
    EXPECT_EQ(DungeonInfo::GetDropCount(Q::S, 7), 1);  // 0.7
    EXPECT_EQ(DungeonInfo::GetDropCount(Q::B, 7), 21);
    EXPECT_EQ(DungeonInfo::GetDropCount(Q::A, 7), 4);

    // S gains 0.0015 per level, so level 400 would reach 0.6 and is held at 0.5. A is held at 0.7,
    // and a negative level gives 0 instead of a negative rate.
    EXPECT_FLOAT_EQ(DungeonInfo::GetDropRate(Q::S, 400), 0.5f);
    EXPECT_FLOAT_EQ(DungeonInfo::GetDropRate(Q::S, 10), 0.015f);
    EXPECT_FLOAT_EQ(DungeonInfo::GetDropRate(Q::A, 50), 0.7f);
    EXPECT_FLOAT_EQ(DungeonInfo::GetDropRate(Q::A, -3), 0.0f);
    EXPECT_FLOAT_EQ(DungeonInfo::GetDropRate(Q::B, 1), 1.0f);
    EXPECT_FLOAT_EQ(DungeonInfo::GetDungeonItemDropRate(1), 0.0012f);
    EXPECT_LT(DungeonInfo::GetDungeonItemDropRate(166), 0.12f);
    EXPECT_FLOAT_EQ(DungeonInfo::GetDungeonItemDropRate(167), 0.12f);
    EXPECT_EQ(DungeonInfo::GetDropItemCount(9, I::DustOfSoul), 18);
    EXPECT_EQ(DungeonInfo::GetDropItemCount(9, I::DragonSlayer), 1);

    const DungeonInfo lair = Dungeon(eDungeonType::DragonLair);
    // S has more than one item, and the second argument picks among them. A quality without a drop
    // gives None, as does the raid here, whose drops come from its own list.
    EXPECT_EQ(lair.GetDropItemID(Q::S, 5), I::FruitOfLife);
    EXPECT_EQ(lair.GetDropItemID(Q::S, 1), I::DragonsEye);
    EXPECT_EQ(lair.GetDropItemID(Q::C, 0), I::None);
    EXPECT_EQ(Dungeon(eDungeonType::PersonalRaid).GetDropItemID(Q::B, 0), I::None);
    ItemInfo::Ptr egg = Dungeon(eDungeonType::Swamp).GetDropItem(Q::A, 0);
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->itemID, I::MagicFlower);
    EXPECT_EQ(egg->itemQuality, Q::A);

    // The raid's 24 drops: the material, three weapons, then twenty armour pieces.
    DungeonInfo raid = Dungeon(eDungeonType::PersonalRaid);
    const auto& drops = raid.GetRaidDropItemList();
    ASSERT_EQ(drops.size(), 24u);
    EXPECT_EQ(drops[0]->itemID, I::DustOfSoul);
    EXPECT_EQ(drops[3]->itemID, I::HeavenStaff);
    // The order matters to the raid's draws: armour starts at index 4, so an armour draw of 19
    // matches index 23.
    EXPECT_EQ(drops[4]->itemID, I::RaidClothHat);
    EXPECT_EQ(drops[23]->itemID, I::RaidPlateGlove);
    EXPECT_TRUE(Dungeon(eDungeonType::Hell).GetRaidDropItemList().empty());
}

// maxClearLevel is the highest level open, not the highest cleared: clearing 5 while 7 is open
// changes nothing, and clearing 7 opens 8.
TEST_F(DungeonRewardsTest, ClearRaisesOnlyTheHighestOpenLevel) {
    DungeonInfo d = Dungeon(eDungeonType::Hell);
    d.maxClearLevel = 7;
    d.IncreaseClearLevel(5, false);
    EXPECT_EQ(d.maxClearLevel, 7);
    d.IncreaseClearLevel(7, false);
    EXPECT_EQ(d.maxClearLevel, 8);
}

TEST_F(DungeonRewardsTest, SavePartKeepsTheLevelsOnly) {
    DungeonData data;
    ASSERT_EQ(data.dungeonList.size(), 4u);
    EXPECT_EQ(data.GetDungeonList().size(), 3u);
    ASSERT_EQ(data.GetRaidList().size(), 1u);
    EXPECT_EQ(data.GetRaidList()[0]->dungeonType, eDungeonType::PersonalRaid);
    const std::string fresh = R"([{"maxClearLevel":1,"clearDate":""},{"maxClearLevel":1,"clearDate":""},)"
                              R"({"maxClearLevel":1,"clearDate":""},{"maxClearLevel":1,"clearDate":""}])";
    EXPECT_EQ(data.ToJson(), fresh);

    // Empty text and an empty array both count as success and leave the records as they were.
    EXPECT_TRUE(data.SetData(""));
    EXPECT_TRUE(data.SetData("[]"));
    EXPECT_EQ(data.ToJson(), fresh);
    // Records are matched by position. A shorter array leaves the remaining ones at their level,
    // and a missing clearDate is accepted.
    EXPECT_TRUE(data.SetData(R"([{"maxClearLevel":12,"clearDate":"2024-01-01"},{"maxClearLevel":3}])"));
    EXPECT_EQ(data.dungeonList[0]->maxClearLevel, 12);
    EXPECT_EQ(data.dungeonList[1]->maxClearLevel, 3);
    EXPECT_EQ(data.dungeonList[2]->maxClearLevel, 1);
    // The date in the text is read past: the record keeps its empty one.
    EXPECT_EQ(data.dungeonList[0]->clearDate, "");

    // A text that is not an array of records is refused and changes nothing.
    for (const char* bad : {"{", R"({"maxClearLevel":4})", R"([{"maxClearLevel":"x"}])"}) {
        EXPECT_FALSE(data.SetData(bad)) << bad;
        // The 12 comes from the accepted text above, so a refused text that reset or half-filled
        // the records would show here.
        EXPECT_EQ(data.dungeonList[0]->maxClearLevel, 12) << bad;
    }
}

TEST_F(DungeonRewardsTest, DungeonClearByTheDraws) {
    const DungeonInfo swamp = Dungeon(eDungeonType::Swamp);
    struct Case {
        const char* what;
        int level, mainServer;
        std::deque<int> draws;
        std::vector<Entry> expected;
        size_t drawsMade;
    };
    // Draws go in the order A, S, extra, rare; B needs none. A draw hits when it is at most rate ×
    // 1000: at level 1, A has 0.02 × 1000 = 20, and S has 1.5, so 1 hits and 2 misses. At the S
    // cap, 500 hits and 501 misses.
    const std::vector<Case> cases = {
        {"every draw missed: B alone; no rare draw on other servers", 1, 2, {999, 999, 999}, {{I::StrangeEgg, Q::B, 1}}, 3},
        {"rates of level 1 met at their edge (A 20, S 1, extra 0)", 1, 2, {20, 1, 0},
         {{I::StrangeEgg, Q::B, 1}, {I::MagicFlower, Q::A, 1}, {I::AncientStone, Q::S, 1}, {I::MagicFish, Q::S, 1}}, 3},
        {"one above the edges", 1, 2, {21, 2, 1}, {{I::StrangeEgg, Q::B, 1}}, 3},
        {"a rate of 0 still drops on a draw of 0", 0, 2, {0, 0, 999}, {{I::StrangeEgg, Q::B, 0}, {I::MagicFlower, Q::A, 0}, {I::AncientStone, Q::S, 0}}, 3},
        {"main server 1 at the S cap: extra capped at 50, rare at 20", 400, 1, {0, 500, 50, 20},
         {{I::StrangeEgg, Q::B, 1200}, {I::MagicFlower, Q::A, 200}, {I::AncientStone, Q::S, 40}, {I::MagicFish, Q::S, 20},
          {I::AncientIce, Q::S, 1}},
         4},
        {"main server 20 past the caps", 400, 20, {0, 501, 51, 21},
         {{I::StrangeEgg, Q::B, 200}, {I::MagicFlower, Q::A, 80}}, 4},
    };
    for (const Case& c : cases) {
        // The server goes in twice, as the static that GetDropCount reads and as the argument
        // below; the two must agree.
        DataManager::settedMainServer = c.mainServer;
        Script script{c.draws, {}};
        EXPECT_EQ(Items(DungeonRewards::DungeonClear(swamp, c.level, c.mainServer, script.Draw())), c.expected) << c.what;
        // Without this count an unexpected draw would pass unnoticed, because an exhausted script
        // only produces a miss.
        EXPECT_EQ(script.ranges.size(), c.drawsMade) << c.what;
        for (const auto& [lo, hi] : script.ranges) EXPECT_TRUE(lo == 0 && hi == 999) << c.what;
    }
}

TEST_F(DungeonRewardsTest, OneOrTwoMails) {
    AssetInfoClass e;
    // Three rewards still fit one mail; the fourth opens a second, so 5 splits into 3 and 2. Five
    // is also the longest clear in the table above.
    for (size_t n : {1u, 3u, 4u, 5u}) {
        const std::vector<AssetInfoClass> list(n, e);
        const std::vector<MailInfo> mails = DungeonRewards::Mails(list, "보상");
        std::vector<size_t> sizes;
        for (const MailInfo& m : mails) {
            sizes.push_back(m.assetList.size());
            EXPECT_EQ(m.title, "보상");
        }
        const std::vector<size_t> expected = n <= 3 ? std::vector<size_t>{n} : std::vector<size_t>{3, n - 3};
        EXPECT_EQ(sizes, expected) << n;
    }
}

TEST_F(DungeonRewardsTest, RaidClearJewelsDustAndTheEquipmentDraw) {
    DungeonInfo raid = Dungeon(eDungeonType::PersonalRaid);
    auto jewels = [&](int level) {
        // 8999 misses the equipment chance, so the one scripted draw is enough. The jewels come
        // first in the list and are 5 + level, at most 20: level 7 gives 12, and level 40 gives 20
        // rather than 45.
        Script script{{8999}, {}};
        return DungeonRewards::RaidClear(raid, level, script.Draw()).front().amount;
    };
    EXPECT_EQ(jewels(0), 5);
    EXPECT_EQ(jewels(7), 12);
    EXPECT_EQ(jewels(15), 20);
    EXPECT_EQ(jewels(40), 20);

    // Level 1: the chance is ceil(0.0012 × 10000), in single precision ceil(12.000001) = 13, in 9000.
    Script miss{{14}, {}};
    std::vector<AssetInfoClass> list = DungeonRewards::RaidClear(raid, 1, miss.Draw());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].assetType, eAssetType::Jewel);
    EXPECT_EQ(Items({list[1]}), (std::vector<Entry>{{I::DustOfSoul, Q::B, 2}}));
    // After a miss no further draw is made.
    EXPECT_EQ(miss.ranges, (std::vector<std::pair<int, int>>{{0, 8999}}));

    // 13 is the last draw that hits. The second draw picks the group, with 99 the last value for a
    // weapon and 100 the first for armour; the third picks the piece within that group.
    Script weapon{{13, 99, 1}, {}};
    list = DungeonRewards::RaidClear(raid, 1, weapon.Draw());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(Items({list[2]}), (std::vector<Entry>{{I::SoulStriker, Q::S, 1}}));
    // Ability and seed are not among the three recorded draws, so only their bounds can be
    // checked.
    EXPECT_NE(list[2].itemSpecialAbility, eItemSpecialAbility::None);
    EXPECT_GE(list[2].randomSeed, 1);
    EXPECT_EQ(weapon.ranges, (std::vector<std::pair<int, int>>{{0, 8999}, {0, 599}, {0, 2}}));

    Script armour{{0, 100, 19}, {}};
    list = DungeonRewards::RaidClear(raid, 1, armour.Draw());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(Items({list[2]}), (std::vector<Entry>{{I::RaidPlateGlove, Q::S, 1}}));
    EXPECT_NE(list[2].itemSpecialAbility, eItemSpecialAbility::None);
    EXPECT_EQ(armour.ranges.back(), std::make_pair(0, 19));  // the twenty armour pieces
}

TEST(InfinityGoldTest, GoldOfTheFloorsCleared) {
    // The argument is the floor reached, so one floor fewer is paid. Each total is floors cleared
    // × a rate that rises with them: floor 3 pays 2 × 56500 = 113000. From 30 cleared floors the
    // listed totals share one rate: 30 × 137000 = 4110000 and 31 × 137000 = 4247000.
    const std::vector<std::pair<int, int64_t>> cases = {
        {1, 0}, {2, 55500}, {3, 113000}, {11, 710000}, {31, 4110000}, {32, 4247000}, {41, 5480000}};
    for (const auto& [floor, gold] : cases) EXPECT_EQ(DungeonRewards::InfinityGold(floor), gold) << floor;
}

TEST(FloorDungeonRulesTest, PicturesWrapAndRunsEnd) {
    struct Case {
        int index, count;
        FloorDungeonRules::Pictures expected;
    };
    // The index counts from 0 and the pictures from 1. Index 13 of 14 shows picture 14 with
    // neighbours 1 and 13; index 14 wraps to 0, and -1 wraps to 13.
    const std::vector<Case> cases = {
        {0, 14, {0, 1, 2, 14}}, {13, 14, {13, 14, 1, 13}}, {14, 14, {0, 1, 2, 14}},
        {-1, 14, {13, 14, 1, 13}}, {2, 3, {2, 3, 1, 2}}, {3, 3, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        const FloorDungeonRules::Pictures p = FloorDungeonRules::Wrap(c.index, c.count);
        // Compared as vectors so that a failure prints all four numbers.
        EXPECT_EQ(std::vector<int>({p.index, p.current, p.right, p.left}),
                  std::vector<int>({c.expected.index, c.expected.current, c.expected.right, c.expected.left}))
            << c.index << " of " << c.count;
    }
    // The game type chooses the prefix, and the number follows without padding.
    EXPECT_EQ(FloorDungeonRules::PictureName(eGameType::MaterialDungeon, 14), "infinitydungeonbg14");
    EXPECT_EQ(FloorDungeonRules::PictureName(eGameType::BasementDungeon, 3), "mine3");
    // Floor 5 is the last of a basement run.
    EXPECT_TRUE(FloorDungeonRules::BasementGoesOn(4));
    EXPECT_FALSE(FloorDungeonRules::BasementGoesOn(5));
    // Being on floor 2 means one floor was cleared, which is enough for the run to show as won.
    EXPECT_FALSE(FloorDungeonRules::RunShowsWin(1));
    EXPECT_TRUE(FloorDungeonRules::RunShowsWin(2));
}
