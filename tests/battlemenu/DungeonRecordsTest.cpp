// The battle-menu dungeon records' looks, their percentage texts and the raid's entry answers.
#include "battlemenu/DungeonData.h"
#include "player/PlayerFixture.h"

namespace {

using Q = eItemQuality;

// Works on the dungeon records of the fixture's player, without building a menu.
class DungeonRecordsTest : public PlayerTest {
protected:
    // Hands out the player's own record, not a copy, so changes made through it reach the save.
    // The pointer is not checked, so the type must have a record.
    DungeonInfo& Dungeon(eDungeonType type) { return *user->dungeonData.GetDungeon(type); }
};

TEST_F(DungeonRecordsTest, EachRecordHasItsIconBossNameAndTicket) {
    struct Case {
        eDungeonType type;
        const char* icon;
        eUnitID boss;
        const char* bossIcon;
        const char* name;
    };
    const Case cases[] = {
        {eDungeonType::Swamp, "s_067", eUnitID::SeaserpentBoss, "seaserpentboss", "안개낀 늪"},
        {eDungeonType::DragonLair, "y_nn10", eUnitID::DragonBoss, "dragonboss", "고대 드래곤의 둥지"},
        {eDungeonType::Hell, "s_110", eUnitID::Flameheart, "flameheart", "불타는 나락"},
        {eDungeonType::PersonalRaid, "s_095", eUnitID::Flameheart, "flameheart", "개인 레이드 던전"},
    };
    for (const Case& c : cases) {
        const DungeonInfo& d = Dungeon(c.type);
        EXPECT_EQ(d.GetIcon(), c.icon);
        EXPECT_EQ(d.GetBoss(), c.boss);
        EXPECT_EQ(d.GetBossIcon(), c.bossIcon);
        EXPECT_EQ(d.GetName(), c.name);
        EXPECT_EQ(DungeonInfo::GetDungeonName(c.type), c.name);
        EXPECT_EQ(d.GetTicketIcon(), "dungeon_ticket");
    }
    // Type 9 matches none of the four cases above and shows the fallbacks: empty texts and the
    // Waterserpent as boss.
    const DungeonInfo other(static_cast<eDungeonType>(9), true);
    EXPECT_EQ(other.GetIcon(), "");
    EXPECT_EQ(other.GetBoss(), eUnitID::Waterserpent);
    EXPECT_EQ(other.GetBossIcon(), "waterserpent");
    EXPECT_EQ(other.GetName(), "");
    EXPECT_EQ(other.GetTicketIcon(), "");
}

TEST_F(DungeonRecordsTest, PercentagesOfTheDropRates) {
    // S gives 1.5 at level 10; at level 1000 the same slope would give 150, so the expected 50 is
    // its ceiling. A is likewise held at 70, while B is already certain at level 3.
    EXPECT_FLOAT_EQ(DungeonInfo::GetDropRatePercentage(Q::S, 10), 1.5f);
    EXPECT_FLOAT_EQ(DungeonInfo::GetDropRatePercentage(Q::S, 1000), 50.0f);
    EXPECT_FLOAT_EQ(DungeonInfo::GetDropRatePercentage(Q::A, 20), 40.0f);
    EXPECT_FLOAT_EQ(DungeonInfo::GetDropRatePercentage(Q::A, 100), 70.0f);
    EXPECT_FLOAT_EQ(DungeonInfo::GetDropRatePercentage(Q::B, 3), 100.0f);
    // The raid's equipment chance: two decimals below 10 %, one from 10 %.
    const std::pair<int, const char*> raid[] = {{1, "0.12"}, {2, "0.22"}, {10, "0.95"}, {166, "11.9"}, {167, "12.0"}, {400, "12.0"}};
    for (auto [level, text] : raid) EXPECT_EQ(DungeonInfo::GetDungeonItemDropPercentage(level), text) << level;
    // The rate is a fraction, the text a percentage: 0.0022392792 is 0.22392792 %, which the level
    // 2 text above shortens to "0.22".
    EXPECT_FLOAT_EQ(DungeonInfo::GetDungeonItemDropRate(2), 0.0022392792f);
}

TEST_F(DungeonRecordsTest, RaidIsAlwaysOpen) {
    // The reference is taken before SetData and read after it, so SetData has to fill the existing
    // record and not put a new one in its place.
    DungeonInfo& raid = Dungeon(eDungeonType::PersonalRaid);
    EXPECT_TRUE(raid.CanEnterRaid());
    EXPECT_EQ(raid.GetRemainTimeForEnterRaid(), "");
    // A stored clearDate is not taken over, so nothing ever closes it.
    ASSERT_TRUE(user->dungeonData.SetData(R"([{},{},{},{"maxClearLevel":4,"clearDate":"2024-03-10 11:00:00"}])"));
    EXPECT_TRUE(raid.CanEnterRaid());
    // The raid is the fourth entry of the array. Level 4 arriving proves that the entry was read
    // and that only its date was passed over.
    EXPECT_EQ(raid.GetMaxClearedLevel(), 4);
}

}  // namespace
