// The forest mine's miners: pay-out and level-up formulas, the tick, the offline gold, the save part.
#include <gtest/gtest.h>

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "player/PlayerFixture.h"
#include "ui/Toast.h"
#include "worldmap/WorldMapMinerData.h"

namespace {

class ForestMinerTest : public PlayerTest {
protected:
    WorldMapMinerData& mine() { return user->worldMapMinerData; }
    // The enum's value is the index into minerList, so the order of the kinds and the order of the
    // list have to stay the same: ProbationaryMiner 0, Miner 1, ExpertMinder 2.
    WorldMapMinerInfo& Miner(eMinerType type) { return mine().minerList[static_cast<size_t>(type)]; }
    int64_t Gold() const { return data->GetAssetAmount(eAssetType::Gold); }
};

TEST_F(ForestMinerTest, PayOutsAndLevelUpCostsInSinglePrecision) {
    struct Case {
        eMinerType type;
        int level;
        int payout;
        int cost;
    };
    const Case cases[] = {
        {eMinerType::ProbationaryMiner, 1, 8, 1082},  {eMinerType::ProbationaryMiner, 2, 11, 1684},
        {eMinerType::ProbationaryMiner, 5, 19, 3599}, {eMinerType::ProbationaryMiner, 10, 33, 7000},
        {eMinerType::Miner, 1, 11, 1725},             {eMinerType::Miner, 2, 13, 2689},
        {eMinerType::Miner, 5, 22, 5752},             {eMinerType::Miner, 10, 37, 11195},
        {eMinerType::ExpertMinder, 1, 13, 2154},      {eMinerType::ExpertMinder, 2, 17, 3358},
        {eMinerType::ExpertMinder, 5, 26, 7187},      {eMinerType::ExpertMinder, 10, 44, 13991},
        // Where double precision would give 11409 and 125709: the float sum is 11409.5 exactly (to the
        // even 11410), and the float power rounds the cost up.
        {eMinerType::ExpertMinder, 2045, 11410, 4385280}, {eMinerType::ExpertMinder, 80, 335, 125710},
        {eMinerType::Miner, 116, 391, 150704},  // double precision: 150703
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " level " << c.level);
        WorldMapMinerInfo& m = Miner(c.type);
        // Setting the level is enough: both amounts are worked out from it on each call, and
        // neither needs the miner to be hired.
        m.level = c.level;
        EXPECT_EQ(m.GetProductAmount(), c.payout);
        EXPECT_EQ(m.GetLevelUpNeedAmount(), c.cost);
    }
    // A kind outside the three known ones gets fallback values instead of failing: it produces
    // nothing, has the 300 s period, costs 1 to hire or level, and has an empty name.
    WorldMapMinerInfo other(1, static_cast<eMinerType>(7));
    EXPECT_EQ(other.GetProductAmount(), 0);
    EXPECT_EQ(other.GetLevelUpNeedAmount(), 1);
    EXPECT_EQ(other.GetProductSpeed(), 300);
    EXPECT_EQ(other.GetPurchaseAmount(), 1);
    EXPECT_EQ(other.GetMinerName(), "");
}

TEST_F(ForestMinerTest, TheGuildsMineBonusRaisesThePayOut) {
    struct Case {
        int guildLevel;
        eMinerType type;
        int level;
        int payout;
    };
    // An expert at level 10 pays 44 without a bonus. Guild level 4 leaves that at 44, level 5
    // makes it 46 and level 9 makes it 51, so the cases stand on both sides of the point where the
    // bonus begins.
    const Case cases[] = {
        {9, eMinerType::ProbationaryMiner, 1, 9},  {9, eMinerType::ExpertMinder, 10, 51},
        {5, eMinerType::ExpertMinder, 10, 46},     {4, eMinerType::ExpertMinder, 10, 44},
        {5, eMinerType::ProbationaryMiner, 1327, 4188},  // double precision: 4190
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guildLevel);
        // The pay-out reads the guild level when it is asked for, so a change counts at once, with
        // no refresh of the miner.
        user->userGuildData.guildInfo.guildLevel = c.guildLevel;
        Miner(c.type).level = c.level;
        EXPECT_EQ(Miner(c.type).GetProductAmount(), c.payout);
    }
}

TEST_F(ForestMinerTest, KindsAndTheMinesDoors) {
    EXPECT_EQ(Miner(eMinerType::ProbationaryMiner).GetMinerName(), "수습 광부");
    EXPECT_EQ(Miner(eMinerType::ExpertMinder).GetUnitAniName(), "Miner3");
    EXPECT_EQ(Miner(eMinerType::Miner).GetSprite(), "miner2");
    EXPECT_EQ(Miner(eMinerType::ExpertMinder).GetPurchaseAmount(), 500);
    EXPECT_EQ(Miner(eMinerType::Miner).GetProductSpeed(), 240);
    EXPECT_EQ(WorldMapMinerData::GetNeedLevelToEnter(1), 500);
    EXPECT_EQ(WorldMapMinerData::GetNeedLevelToEnter(2), 3000);
    // A mine number without a rule of its own falls back to the first mine's 500.
    EXPECT_EQ(WorldMapMinerData::GetNeedLevelToEnter(7), 500);
    EXPECT_EQ(mine().GetMinerList(1).size(), 3u);
    // Mine 2 has an entry level but no miners, so its list is empty rather than a copy of mine
    // 1's.
    EXPECT_TRUE(mine().GetMinerList(2).empty());
    EXPECT_FALSE(mine().IsOpenMine(1));
    // The level is raised first so that the hire can be seen to put it back to 1.
    Miner(eMinerType::Miner).level = 7;
    Miner(eMinerType::Miner).DoPurchase();
    EXPECT_EQ(Miner(eMinerType::Miner).level, 1);
    // One hired miner opens the mine whatever number is asked for, even 2, which has no miners,
    // and 9, which has no rule.
    for (int m : {1, 2, 9}) EXPECT_TRUE(mine().IsOpenMine(m));
}

// The fixed step that runs the player state's forced update, as the game driver's does.
class ForcedTick : public engine::Behaviour {
public:
    void FixedUpdate() override { DataManager::Instance()->ForceUpdate(); }
};

TEST_F(ForestMinerTest, APayOutComesOnTheStepAfterThePeriodIsReached) {
    // Clock and fixed step are equal, so one frame is one tick. A quarter second is exact in
    // binary, so 1200 additions give 300 with no rounding error and the exact comparisons of
    // sumTime below can hold.
    engine::Engine::UseVirtualClock(0.25);
    engine::Time::SetFixedDeltaTime(0.25f);
    engine::GameObject::Create("Tick")->AddComponent<ForcedTick>();
    WorldMapMinerInfo& probationary = Miner(eMinerType::ProbationaryMiner);
    probationary.DoPurchase();
    const int64_t start = Gold();
    engine::Engine::RunFrames(10);
    EXPECT_EQ(probationary.sumTime, 0);  // nothing before the first stage start
    // Being hired isn't enough: the ten frames above left sumTime at 0, and time counts only from
    // this call.
    mine().SetStartMining();
    engine::Engine::RunFrames(1200);     // 300 s
    EXPECT_EQ(probationary.sumTime, 300);
    EXPECT_EQ(Gold(), start);
    // The step that reaches 300 only adds time. The next one finds the period reached, pays 8 and
    // sets sumTime to 0 without adding its own quarter second, so a full cycle takes 1201 steps,
    // as the second round confirms.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Gold(), start + 8);
    EXPECT_EQ(probationary.sumTime, 0);
    engine::Engine::RunFrames(1200);
    EXPECT_EQ(Gold(), start + 8);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Gold(), start + 16);
    // Paused or not, but only in the running game.
    GameManager::inited = false;
    // More than the 1201 steps of a cycle, so a pay-out would have fallen in this stretch if time
    // were still counted.
    engine::Engine::RunFrames(1300);
    EXPECT_EQ(Gold(), start + 16);
}

TEST_F(ForestMinerTest, OfflineGoldCountsWholePeriodsOfAtMostThreeDays) {
    struct Case {
        int64_t awaySeconds;
        int64_t gold;
    };
    // The expert pays 13 for each whole 180 s. 100 hours are cut to three days, 259200 s, which is
    // 1440 periods and 18720 gold. 3601 s hold 20 whole periods, so 260, and the odd second is
    // dropped. At -600 the save lies in the future and earns nothing.
    const Case cases[] = {{100 * 3600, 18720}, {179, 0}, {180, 13}, {3601, 260}, {-600, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awaySeconds);
        // A new part for each case keeps one case's gold out of the next.
        WorldMapMinerData part;
        part.minerList[2].DoPurchase();
        // The save time has to be in place before SetStartMining, which measures the absence from
        // it and fills in the offline gold.
        game->lastSaveTime = At(-c.awaySeconds);
        part.SetStartMining();
        EXPECT_EQ(part.GetOfflineAccureGoldAmount(), c.gold);
        EXPECT_EQ(part.CanGetOfflineAccureGold(), c.gold > 0);
    }
    game->lastSaveTime = "";
    WorldMapMinerData neverSaved;
    neverSaved.minerList[0].DoPurchase();
    neverSaved.SetStartMining();
    EXPECT_EQ(neverSaved.GetOfflineAccureGoldAmount(), 0);
}

TEST_F(ForestMinerTest, CollectingPaysOnceAndSaysSo) {
    game->lastSaveTime = At(-100 * 3600);
    Miner(eMinerType::ExpertMinder).DoPurchase();
    Miner(eMinerType::Miner).offlineAccureGold = 50;  // not hired: not counted, but cleared
    mine().SetStartMining();
    const int64_t start = Gold();
    // Despite its name, on the whole part this call collects: it pays the hired miners' sum into
    // the player's gold and clears each miner's store. That is why the second call below adds
    // nothing.
    mine().GetOfflineAccureGold();
    EXPECT_EQ(Gold(), start + 18720);
    EXPECT_EQ(Miner(eMinerType::Miner).offlineAccureGold, 0);
    EXPECT_FALSE(mine().CanGetOfflineAccureGold());
    mine().GetOfflineAccureGold();
    EXPECT_EQ(Gold(), start + 18720);
}

TEST_F(ForestMinerTest, TheSavePartKeepsHireAndLevelByPlace) {
    Miner(eMinerType::Miner).DoPurchase();
    Miner(eMinerType::Miner).DoLevelUp();
    Miner(eMinerType::Miner).offlineAccureGold = 99;
    // The whole text is compared, so field names, their order and the lack of spaces are part of
    // the save format. The 99 offline gold set above is not written, and reading the text back
    // gives 0.
    EXPECT_EQ(mine().ToJson(),
              R"([{"mineLevel":1,"purchased":false,"level":1},{"mineLevel":1,"purchased":true,"level":2},)"
              R"({"mineLevel":1,"purchased":false,"level":1}])");
    WorldMapMinerData back;
    ASSERT_TRUE(back.SetData(mine().ToJson()));
    EXPECT_TRUE(back.minerList[1].purchased);
    EXPECT_EQ(back.minerList[1].level, 2);
    EXPECT_EQ(back.minerList[1].offlineAccureGold, 0);

    struct Case {
        const char* text;
        bool purchased0, purchased2;
        int level1;
    };
    // An element's place in the array decides which miner it belongs to, as the text names no
    // kind. Fields that are absent keep their defaults: the second element of the third case sets
    // level 4 and leaves that miner unhired, and the miner without an element stays as it was
    // built.
    const Case cases[] = {
        {"", false, false, 1},
        {"[]", false, false, 1},
        {R"([{"purchased":true},{"level":4,"mineLevel":2}])", true, false, 4},  // two elements: two miners
        {R"([{},{},{"purchased":true},{"purchased":true}])", false, true, 1},   // a fourth is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WorldMapMinerData part;
        ASSERT_TRUE(part.SetData(c.text));
        EXPECT_EQ(part.minerList[0].purchased, c.purchased0);
        EXPECT_EQ(part.minerList[2].purchased, c.purchased2);
        EXPECT_EQ(part.minerList[1].level, c.level1);
        EXPECT_EQ(part.minerList[1].mineLevel, 1);  // never taken from the save
    }
    // Broken text, an object in place of the array, a level that isn't a number and a level below
    // 1 are all refused. The last one has a valid `purchased` ahead of its bad level, so the check
    // below shows that a refused save leaves the miner's hire untouched.
    for (const char* bad : {"[", R"({"purchased":true})", R"([{"level":"two"}])", R"([{"purchased":true,"level":0}])"}) {
        SCOPED_TRACE(bad);
        WorldMapMinerData part;
        EXPECT_FALSE(part.SetData(bad));
        EXPECT_FALSE(part.minerList[0].purchased);
    }
}

}  // namespace
