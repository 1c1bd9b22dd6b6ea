// The world-map dungeons: the table built from a level, the day's wait with the artifact bonus in single
// precision, reset tickets, the exchange timings, and the save part with its load rules.
#include <nlohmann/json.hpp>

#include "items/ItemData.h"
#include "player/PlayerFixture.h"
#include "player/UserArtifactData.h"
#include "worldmapmodes/WorldMapDungeonData.h"

namespace {

using UnitId = eUnitID;
using I = eItemID;

// Checks the dungeon table and the two timers each dungeon carries, against a clock that the tests
// move by hand. SetCleared stamps the win, which starts the wait for the next entry, and schedules
// the exchange; DoReset ends only the wait, and DoConvert schedules the next exchange. ToJson
// writes the player's progress and SetData lays it over a table that the constructor has already
// built. The tests share the fixture's user, and the item catalogue is loaded in SetUp before they
// touch the dungeons.
class WorldMapDungeonDataTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        ItemData::Instance()->Init();
    }
    // Levels count from 1 and the list from 0. Since at() checks the range, level 0 or 14 throws
    // instead of reading a neighbour.
    WorldMapDungeonInfo& Dungeon(int level) { return *user->worldMapDungeonData.dungeonList.at(static_cast<size_t>(level - 1)); }
};

TEST_F(WorldMapDungeonDataTest, EachLevelBuildsItsGuardRewardsAndExchangeRows) {
    // One expected table row. Dust follows the level, 5 × level to 10 × level, so level 8 gives 40
    // to 80. The most jewels are 1 in the cases up to level 5, 2 from level 6 to 12 and 3 at level
    // 13.
    struct Case {
        int level;
        UnitId units[3];
        I rewards[3];
        int jewelMax, dustMin, dustMax;
        float offsetX, offsetY;
        I needs[3];
    };
    const Case cases[] = {
        {1, {UnitId::Gargantuanclam, UnitId::Forager, UnitId::Unicorn}, {I::DungeonClothHat, I::DungeonClothPants, I::DungeonClothShoes}, 1, 5, 10, 0, 0,
         {I::ClothHat, I::ClothPants, I::ClothShoes}},
        {3, {UnitId::Golem, UnitId::Hunternewx, UnitId::Sylphxx}, {I::DungeonChainHat, I::DungeonChainPants, I::DungeonChainShoes}, 1, 15, 30, 2, 1,
         {I::ChainHat, I::ChainPants, I::ChainShoes}},
        {5, {UnitId::Armouredtroll, UnitId::Brazierimp, UnitId::Maiden}, {I::DungeonClothArmor, I::DungeonClothPants, I::DungeonClothShoes}, 1, 25, 50,
         0, 0, {I::ClothArmor, I::ClothPants, I::ClothShoes}},
        {6, {UnitId::Major, UnitId::Marksmanewx, UnitId::White}, {I::DungeonLeatherArmor, I::DungeonLeatherPants, I::DungeonLeatherShoes}, 2, 30, 60, 0,
         0, {I::LeatherArmor, I::LeatherPants, I::LeatherShoes}},
        {8, {UnitId::Goblinking, UnitId::Prowler, UnitId::Sorceressmn}, {I::DungeonPlateArmor, I::DungeonPlatePants, I::DungeonPlateShoes}, 2, 40, 80, 3,
         -2, {I::PlateArmor, I::PlatePants, I::PlateShoes}},
        {11, {UnitId::Slitherblade, UnitId::Soulshooter, UnitId::Eldershaman}, {I::Excalibur, I::DungeonChainArmor, I::DungeonChainGlove}, 2, 55, 110, -2,
         0, {I::Sword, I::ChainArmor, I::ChainGlove}},
        {12, {UnitId::Emperor, UnitId::Horsearcher, UnitId::Prophetoflight}, {I::SunStaff, I::DungeonPlateArmor, I::DungeonPlateGlove}, 2, 60, 120, 4,
         -5, {I::Staff, I::PlateArmor, I::PlateGlove}},
        {13, {UnitId::Heavyprotector, UnitId::Hummingbird, UnitId::Eldershaman}, {I::SunStaff, I::SpiritBow, I::Excalibur}, 3, 65, 130, 5, 10,
         {I::Staff, I::Bow, I::Sword}},
    };
    const WorldMapDungeonData table;  // built with the catalogue loaded, as in the game
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const WorldMapDungeonInfo& d = *table.dungeonList.at(static_cast<size_t>(c.level - 1));
        EXPECT_EQ(d.level, c.level);
        EXPECT_EQ(d.unitList, (std::vector<UnitId>{c.units[0], c.units[1], c.units[2]}));
        EXPECT_EQ(d.representationUnit, c.units[0]);
        EXPECT_EQ(d.remainTimeUIOffsetPos, (engine::Vector2{c.offsetX, c.offsetY}));
        ASSERT_EQ(d.worldMapDungeonRewardList.size(), 5u);
        // Reward k and exchange row k belong together: the exchange turns the ordinary S piece
        // into the same dungeon piece that the guard can drop. Reordering one list without the
        // other breaks this pairing.
        for (int k = 0; k < 3; ++k) {
            const WorldMapDungeonRewardInfo& row = d.worldMapDungeonRewardList[static_cast<size_t>(k)];
            EXPECT_EQ(row.asset.assetType, eAssetType::Item);
            EXPECT_EQ(row.asset.itemID, c.rewards[k]);
            EXPECT_EQ(row.asset.itemQuility, eItemQuality::S);
            EXPECT_EQ(row.dropRate, 0.05f);
            EXPECT_EQ(row.minDropCount, 1);
            EXPECT_EQ(row.maxDropCount, 1);
            const WorldMapDungeonItemConvertInfo& convert = d.worldMapDungeonConvertItemList.at(static_cast<size_t>(k));
            EXPECT_EQ(convert.needItem.itemID, c.needs[k]);
            EXPECT_EQ(convert.needItem.itemQuility, eItemQuality::S);
            EXPECT_EQ(convert.resultItem.itemID, c.rewards[k]);
            EXPECT_EQ(convert.resultItem.itemQuility, eItemQuality::S);
        }
        const WorldMapDungeonRewardInfo& jewel = d.worldMapDungeonRewardList[3];
        EXPECT_EQ(jewel.asset.itemID, I::BlessingJewel);
        EXPECT_EQ(jewel.asset.itemQuility, eItemQuality::A);
        EXPECT_EQ(jewel.dropRate, 1.0f);
        EXPECT_EQ(jewel.minDropCount, 1);
        EXPECT_EQ(jewel.maxDropCount, c.jewelMax);
        const WorldMapDungeonRewardInfo& dust = d.worldMapDungeonRewardList[4];  // always last
        EXPECT_EQ(dust.asset.itemID, I::DustOfSoul);
        EXPECT_EQ(dust.asset.itemQuility, eItemQuality::B);  // the catalogue's dust
        EXPECT_EQ(dust.dropRate, 1.0f);
        EXPECT_EQ(dust.minDropCount, c.dustMin);
        EXPECT_EQ(dust.maxDropCount, c.dustMax);
    }
    // Either sword is taken for Excalibur; no other row has a second item.
    EXPECT_EQ(Dungeon(11).worldMapDungeonConvertItemList[0].needItem2->itemID, I::AssassinSword);
    EXPECT_EQ(Dungeon(13).worldMapDungeonConvertItemList[2].needItem2->itemID, I::AssassinSword);
    EXPECT_FALSE(Dungeon(13).worldMapDungeonConvertItemList[0].needItem2.has_value());
    EXPECT_FALSE(Dungeon(1).worldMapDungeonConvertItemList[1].needItem2.has_value());

    // Outside the table: no guard, no exchange, only the dust.
    const WorldMapDungeonInfo outside(14);
    EXPECT_TRUE(outside.unitList.empty());
    EXPECT_TRUE(outside.worldMapDungeonConvertItemList.empty());
    ASSERT_EQ(outside.worldMapDungeonRewardList.size(), 1u);
    EXPECT_EQ(outside.worldMapDungeonRewardList[0].minDropCount, 70);
    EXPECT_EQ(outside.worldMapDungeonRewardList[0].maxDropCount, 140);

    EXPECT_EQ(user->worldMapDungeonData.GetRepresentationUnitName(2), "거북 전사");  // Warriortt
    // The name lookup takes a level, not a list index, and answers an empty text on both sides of
    // the range instead of throwing.
    EXPECT_EQ(user->worldMapDungeonData.GetRepresentationUnitName(0), "");
    EXPECT_EQ(user->worldMapDungeonData.GetRepresentationUnitName(14), "");
}

// The bonus minutes are ceil(v × 100) in single precision: 0.05f × 100 rounds to 5 exactly (a double
// product lies just above and would take 6 minutes), while 0.15f × 100 rounds up past 15.
TEST_F(WorldMapDungeonDataTest, WaitIsADayLessTheArtifactMinutesAndTheTimeSinceTheWin) {
    struct Case {
        float artifact;
        int64_t sinceWin;
        int64_t remain;
    };
    // The result is 86400 - 60 × bonus minutes - seconds since the win. For 0.123 the product 12.3
    // rounds up to 13 minutes, so 86400 - 780 = 85620. The last case shows that the result is not
    // held at zero: 90000 seconds after the win it is -3600.
    const Case cases[] = {
        {0.0f, 0, 86400},   {0.05f, 0, 86100},  {0.1f, 0, 85800},     {0.15f, 0, 85440},
        {0.2f, 0, 85200},   {0.123f, 0, 85620}, {0.05f, 3600, 82500}, {0.0f, 90000, -3600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldMapDungeonInfo::GetRemainSec(c.artifact, c.sinceWin), c.remain) << c.artifact << " " << c.sinceWin;

    WorldMapDungeonInfo& d = Dungeon(4);
    EXPECT_TRUE(d.CanEnter());
    EXPECT_FALSE(d.IsCleared());
    // Progress runs towards reopening: 1 for a dungeon never won, 0 right after a win.
    EXPECT_EQ(d.GetRemainProgress(), 1.0f);
    d.SetCleared();
    EXPECT_EQ(d.lastClearedTime, kNow);
    EXPECT_EQ(d.GetRemainSec(), 86400);
    EXPECT_FALSE(d.CanEnter());
    EXPECT_EQ(d.GetRemainTime(), "1일");
    EXPECT_EQ(d.GetRemainProgress(), 0.0f);

    // The player's placed artifact: level 1 gives 0.05.
    for (UserArtifactInfo& a : user->userArtifactData.artifactList)
        if (a.GetAbility() == eArtifactAbilityType::WorldMapDungeonTimer) a.allocated = true;
    // The bonus is read when the wait is asked for, not stored with the win, so placing the
    // artifact shortens a wait already running by 5 minutes.
    EXPECT_EQ(d.GetRemainSec(), 86100);

    SetNow(At(86100 - 5400 - 120));  // 1 h 32 min left
    EXPECT_EQ(d.GetRemainTime(), "1시 32분");
    EXPECT_EQ(d.GetRemainTimeShort(), "1시");
    // 5520 seconds are left, and 1 - 5520 / 86400 = 0.9361111. The divisor is the full day even
    // with the artifact; dividing by the shortened 86100 would give about 0.93589.
    EXPECT_FLOAT_EQ(d.GetRemainProgress(), 0.9361111f);
    SetNow(At(86100 - 45));
    EXPECT_EQ(d.GetRemainTime(), "45초");
    // The boundary belongs to the open side: entry is allowed at exactly zero seconds left.
    SetNow(At(86100));
    EXPECT_TRUE(d.CanEnter());
    EXPECT_EQ(d.GetRemainTime(), "0초");

    // A reset reopens at once and keeps the wins and the exchange.
    SetNow(kNow);
    const std::string convert = d.canConvertTime;
    d.DoReset();
    EXPECT_TRUE(d.CanEnter());
    EXPECT_EQ(d.clearedCount, 1);
    EXPECT_EQ(d.canConvertTime, convert);
}

TEST_F(WorldMapDungeonDataTest, ResetTicketsGrowWithTheLevel) {
    // Each group of four levels costs one ticket more, and the pairs sit on both edges of the
    // groups.
    const std::pair<int, int> cases[] = {{1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {12, 3}, {13, 4}};
    for (auto [level, tickets] : cases) EXPECT_EQ(Dungeon(level).GetNeedTicketAmountForReset(), tickets) << level;
    // The price stops at 4: continuing by fours would make level 20 cost 5.
    EXPECT_EQ(WorldMapDungeonInfo(20).GetNeedTicketAmountForReset(), 4);
}

TEST_F(WorldMapDungeonDataTest, ExchangeOpensFourteenDaysAfterTheFirstWinThenByTheMainServer) {
    WorldMapDungeonInfo& d = Dungeon(2);
    EXPECT_FALSE(d.CanConvert());
    EXPECT_EQ(d.GetRemainTimeForConvert(), "-");
    d.CheckCanConvert();  // no win: nothing scheduled
    EXPECT_EQ(d.canConvertTime, "");

    d.SetCleared();
    // The schedule is the win's time plus 14 days, and it starts without a separate call to
    // CheckCanConvert.
    EXPECT_EQ(d.canConvertTime, "2024-03-24 12:00:00");
    EXPECT_FALSE(d.CanConvert());
    EXPECT_EQ(d.GetRemainTimeForConvert(), "14일");
    d.SetCleared();  // a second win keeps the schedule
    EXPECT_EQ(d.canConvertTime, "2024-03-24 12:00:00");

    SetNow("2024-03-24 12:00:00");
    EXPECT_TRUE(d.CanConvert());
    // The label is "-" both when nothing is scheduled and when the exchange is open, so only
    // CanConvert tells the two apart.
    EXPECT_EQ(d.GetRemainTimeForConvert(), "-");
    d.DoConvert();  // main server 5
    // 30 days from the current clock on this main server.
    EXPECT_EQ(d.canConvertTime, "2024-04-23 12:00:00");
    EXPECT_FALSE(d.CanConvert());
    DataManager::settedMainServer = 1;
    // This call comes while CanConvert is still false and reschedules all the same, so a caller
    // has to ask CanConvert first. The 14 days count from the clock, March 24, and not from the
    // earlier schedule, which moves the date back from April 23 to April 7.
    d.DoConvert();
    EXPECT_EQ(d.canConvertTime, "2024-04-07 12:00:00");
}

TEST_F(WorldMapDungeonDataTest, SavePartWritesThirteenRecordsAndReadsThemBack) {
    // The ordered parser keeps the members in the order they were written; the plain json type
    // would sort them by name and hide a changed order. Dungeons never won are written too, since
    // a record is matched to its dungeon by position alone.
    const nlohmann::ordered_json fresh = nlohmann::ordered_json::parse(user->worldMapDungeonData.ToJson());
    ASSERT_EQ(fresh.size(), 13u);
    for (const auto& entry : fresh) EXPECT_EQ(entry.dump(), R"({"clearedCount":0,"lastClearedTime":"","canConvertTime":""})");

    Dungeon(3).SetCleared();
    Dungeon(3).SetCleared();
    Dungeon(13).SetCleared();
    // A date that differs from the win plus 14 days shows that loading keeps the saved schedule
    // instead of working it out again.
    Dungeon(13).canConvertTime = "2024-05-01 00:00:00";
    WorldMapDungeonData loaded;
    ASSERT_TRUE(loaded.SetData(user->worldMapDungeonData.ToJson()));
    EXPECT_EQ(loaded.ToJson(), user->worldMapDungeonData.ToJson());
    EXPECT_EQ(loaded.dungeonList[2]->clearedCount, 2);
    EXPECT_EQ(loaded.dungeonList[2]->lastClearedTime, kNow);
    EXPECT_EQ(loaded.dungeonList[12]->canConvertTime, "2024-05-01 00:00:00");
    EXPECT_EQ(loaded.dungeonList[2]->unitList.size(), 3u);  // the table is the constructor's
}

TEST_F(WorldMapDungeonDataTest, LoadRulesForEmptyShortLegacyAndUnreadableTexts) {
    WorldMapDungeonData data;
    const std::string fresh = data.ToJson();
    // An empty text counts as a successful load and leaves the records as they were.
    EXPECT_TRUE(data.SetData(""));
    EXPECT_EQ(data.ToJson(), fresh);

    // Two elements: only the first two records; wins without an exchange time get one 14 days after the load.
    ASSERT_TRUE(data.SetData(R"([{"clearedCount":4,"lastClearedTime":"2024-03-10 08:00:00","canConvertTime":""},
                                 {"clearedCount":0,"lastClearedTime":"","canConvertTime":""}])"));
    EXPECT_EQ(data.dungeonList[0]->clearedCount, 4);
    // The win was at 08:00 but the schedule ends at 12:00, because it counts from the clock at
    // loading.
    EXPECT_EQ(data.dungeonList[0]->canConvertTime, "2024-03-24 12:00:00");
    EXPECT_EQ(data.dungeonList[1]->canConvertTime, "");
    EXPECT_EQ(data.dungeonList[2]->clearedCount, 0);

    // An older record: members missing or unknown, more than thirteen elements.
    nlohmann::json legacy = nlohmann::json::array();
    // Each count equals its index, so a shifted record would show. Elements 13 and 14 have no
    // dungeon and are dropped without failing the load.
    for (int i = 0; i < 15; ++i) legacy.push_back({{"clearedCount", i}, {"oldMember", true}});
    ASSERT_TRUE(data.SetData(legacy.dump()));
    EXPECT_EQ(data.dungeonList[12]->clearedCount, 12);
    // The previous load gave this record a time, so a missing member clears the old value rather
    // than keeping it.
    EXPECT_EQ(data.dungeonList[0]->lastClearedTime, "");  // a missing time is no time
    EXPECT_EQ(data.dungeonList[1]->canConvertTime, "2024-03-24 12:00:00");

    // Not the part's form, or a time that does not read: refused, nothing changed.
    const std::string before = data.ToJson();
    for (const char* bad : {"{\"clearedCount\":1}", "[{\"clearedCount\":\"many\"}]", "not json",
                            R"([{"clearedCount":1,"lastClearedTime":"yesterday"}])",
                            R"([{"clearedCount":1,"canConvertTime":"2024-13-45 99:00:00"}])"}) {
        // A new string for each text, so a message left from the previous refusal cannot satisfy
        // the check below.
        std::string error;
        EXPECT_FALSE(data.SetData(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(data.ToJson(), before) << bad;
    }
}

TEST_F(WorldMapDungeonDataTest, AnUnreadableDungeonPartFailsTheLoadAndKeepsSavingOff) {
    SaveDataClass record;
    record._worldMapDungeonData = R"([{"clearedCount":1,"lastClearedTime":"soon"}])";
    std::vector<std::string> bad;
    EXPECT_FALSE(SaveData::JsonToData(*user, record, true, &bad));
    // The failing part is reported under its member name in the record, and the parts left unset
    // are not reported.
    EXPECT_EQ(bad, (std::vector<std::string>{"_worldMapDungeonData"}));
    // The count of 1 in the refused text was readable, yet it must not reach the player's data.
    EXPECT_EQ(Dungeon(1).clearedCount, 0);
}

}  // namespace
