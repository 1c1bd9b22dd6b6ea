/*
 * Checks how a hero's stats are put together and shown. Job and price grade pick the base values;
 * level, grade, reinforcement and stat levels raise them; items, potions and runes are added on
 * top, depending on the game type and on whose hero it is. Whole-number stats are rounded to
 * integers, while fractional ones are kept between zero and a limit and shown as percentages.
 * Several tests set shared singletons such as GameManager and the dungeon windows, and must do so
 * before they read a total.
 */
#include "HeroTestSupport.h"
#include "items/StatData.h"
#include "player/UserCharacterData.h"
#include "worldmapmodes/WorldMapBasementDungeon.h"
#include "worldmapmodes/WorldMapDungeon.h"
#include "worldmapmodes/WorldMapInfinityDungeon.h"
#include "worldmapmodes/WorldMapMaterialDungeon.h"

class HeroStatsTest : public PlayerStateTest {};

// Default stats by job and price grade (Attack, Stamina, Defence, MagicDefence, Critical, Haste, Cooltime,
// Tough grades); a whole-number grade g gives 3g, 10g, 2g, 2g and a fractional grade g gives g x 0.002.
TEST_F(HeroStatsTest, DefaultStatsFollowTheGradeTable) {
    struct Case {
        eUnitID hero;
        int priceGrade;
        std::array<int, 8> grades;
    };
    const Case cases[] = {
        {eUnitID::GrandKnight, 1, {3, 3, 4, 1, 5, 1, 1, 1}},  // Knight, column 0-1
        {eUnitID::GrandKnight, 6, {3, 3, 4, 1, 5, 1, 1, 1}},  // out of range reads as 0-1
        {eUnitID::Lord, 5, {4, 5, 5, 5, 3, 3, 4, 5}},
        {eUnitID::Necromancer, 4, {5, 3, 3, 5, 4, 3, 5, 2}},
        {eUnitID::Marksman, 3, {5, 3, 3, 2, 3, 5, 2, 2}},
        {eUnitID::Champion, 2, {3, 3, 4, 3, 5, 2, 2, 2}},
        {eUnitID::Fencer, 5, {5, 5, 4, 4, 5, 4, 3, 2}},
        {eUnitID::Archmagef, 5, {5, 4, 4, 5, 5, 3, 5, 2}},
        {eUnitID::Druid, 3, {4, 3, 3, 5, 2, 2, 5, 2}},
        {eUnitID::Windlasher, 3, {4, 3, 3, 5, 2, 2, 5, 2}},  // healers share the buffers' rows
    };
    // Ties each column of the table to its stat, because baseStatGrade is indexed by the enum and
    // not by column.
    const eStatType columns[8] = {eStatType::Attack,   eStatType::Stamina, eStatType::Defence,
                                  eStatType::MagicDefence, eStatType::Critical, eStatType::Haste,
                                  eStatType::Cooltime, eStatType::Tough};
    for (const Case& c : cases) {
        UserCharacterInfo& hero = Hero(c.hero);
        hero.priceGrade = c.priceGrade;
        // The price grade alone changes nothing in the stats; this call derives the grades and
        // default values from it and so must come after it.
        UserCharacterData::SetDefaultStat(hero);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(hero.baseStatGrade[static_cast<int>(columns[i])], c.grades[i]);
        const float g0 = static_cast<float>(c.grades[0]);
        // For the first row this is 3 x 3 = 9 attack, 10 x 3 = 30 stamina and 5 x 0.002 = 0.01
        // critical.
        EXPECT_FLOAT_EQ(hero.defaultStat[0], 3.0f * g0);
        EXPECT_FLOAT_EQ(hero.defaultStat[1], 10.0f * c.grades[1]);
        EXPECT_FLOAT_EQ(hero.defaultStat[static_cast<int>(eStatType::Critical)], c.grades[4] * 0.002f);
        // These stats have no column in the table, so a hero has none of them by default and gets
        // them only from other sources.
        for (eStatType never : {eStatType::Resist, eStatType::Evade, eStatType::CriticalDamage, eStatType::Hit,
                                eStatType::DamageReduce, eStatType::MagicDamageReduce})
            EXPECT_EQ(hero.defaultStat[static_cast<int>(never)], 0.0f);
    }
}

// GrandKnight: Attack grade 3 (d = 9), Stamina grade 3 (d = 30), Defence 4 (d = 8), MagicDefence 1 (d = 2).
TEST_F(HeroStatsTest, WholeNumberStatsByGradeLevelAndGrowth) {
    struct Case {
        const char* what;
        int grade, level, reinforce, attackStatLevel, levelUpPower;
        int64_t attack, stamina, defence, magicDefence;
    };
    // A new hero's attack is 9 x 1.2 = 10.8, rounded to 11, and grades 2, 3 and 5 multiply that by
    // 2, 4 and 8. Rounding comes first: defence 9.6 becomes 10 and then 20 at grade 2, where
    // doubling first would give 19. With reinforce level 1, attack is 10.8 + 9.18 = 19.98, so 20.
    const Case cases[] = {
        {"new hero", 1, 1, 0, 0, 1, 11, 36, 10, 2},     // ToLong(1.2 d)
        {"grade 2", 2, 1, 0, 0, 1, 22, 72, 20, 4},
        {"grade 3", 3, 1, 0, 0, 1, 44, 144, 40, 8},
        {"grade 5", 5, 1, 0, 0, 1, 88, 288, 80, 16},
        {"grade 6 as 5", 6, 1, 0, 0, 1, 88, 288, 80, 16},
        {"level 10", 1, 10, 0, 0, 1, 27, 90, 24, 6},   // d + 2d
        {"reinforce 1", 1, 1, 1, 0, 1, 20, 67, 18, 4},  // + d x 1 x 1.02
        {"stat level 1", 1, 1, 0, 1, 1, 14, 36, 10, 2},   // + 3
        {"stat level 10", 1, 1, 0, 10, 1, 113, 36, 10, 2},  // + 102
        {"level-up power 2", 1, 1, 0, 0, 2, 13, 44, 12, 3},
    };
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    for (const Case& c : cases) {
        hero.grade = c.grade;
        hero.level = c.level;
        hero.reinforceLevel = c.reinforce;
        // Clears all stat levels before the row's own is set; index 0 is Attack, so only that
        // column moves.
        hero.statLevel.assign(14, 0);
        hero.statLevel[0] = c.attackStatLevel;
        data->userSaveData.levelUpPower = c.levelUpPower;
        EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Attack), c.attack) << c.what;
        EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Stamina), c.stamina) << c.what;
        EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Defence), c.defence) << c.what;
        EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::MagicDefence), c.magicDefence) << c.what;
        // Battle power is the plain sum of the four whole-number stats, 11 + 36 + 10 + 2 = 59 for
        // a new hero. The critical grade adds nothing to it.
        EXPECT_EQ(hero.GetTotalBattlePower(), c.attack + c.stamina + c.defence + c.magicDefence) << c.what;
    }
}

TEST_F(HeroStatsTest, FractionalStatLevelBonusStopsAtTwentyPercent) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);  // Critical grade 5: 0.01
    // Each level adds 0.001 up to 0.2, reached at level 200, so 250 gives no more. A negative
    // level counts as zero instead of lowering the stat.
    const std::pair<int, float> cases[] = {{0, 0.0f}, {1, 0.001f}, {150, 0.15f}, {200, 0.2f}, {250, 0.2f}, {-5, 0.0f}};
    for (auto [statLevel, bonus] : cases) {
        hero.statLevel[static_cast<int>(eStatType::Critical)] = statLevel;
        EXPECT_FLOAT_EQ(hero.GetStatLevelFloatValue(eStatType::Critical), bonus) << statLevel;
        // The bonus is added to the base and does not multiply it: level 150 gives 0.01 + 0.15 =
        // 0.16.
        EXPECT_FLOAT_EQ(hero.GetDefaultStatFloatValue(eStatType::Critical), 0.01f + bonus);
    }
}

TEST_F(HeroStatsTest, FractionalTotalsStayBetweenZeroAndTheLimit) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    const float limit = DataManager::GetLimitSkillValuePercent(eStatType::Critical);
    // The total is in percent, so the base of 0.01 reads as 1.0 here.
    EXPECT_FLOAT_EQ(hero.GetTotalStatFloatValuePercent(eStatType::Critical), 1.0f);

    // The game type and the started flag are both set before the totals are read, so that the
    // window's rates below can take part.
    GameManager::inited = true;
    GameManager::Instance()->currentGameType = eGameType::InfinityDungeon;
    // Rates far beyond any real one push the total past both ends, so what comes back is the bound
    // itself.
    for (float rate : {100000.0f, -100000.0f}) {
        WorldMapInfinityDungeon::Instance()->statValue.fill(rate);
        EXPECT_FLOAT_EQ(hero.GetTotalStatFloatValuePercent(eStatType::Critical), rate > 0 ? limit : 0.0f);
        // The hero also keeps the last total in statFloatValue. It must hold the bounded value, or
        // a reader of the field would see a different number from the caller.
        EXPECT_FLOAT_EQ(hero.statFloatValue, rate > 0 ? limit : 0.0f);
    }
}

TEST_F(HeroStatsTest, PotionsAndItemAbilitiesCountOnlyOnceTheDriverHasStarted) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    auto ring = MakeItem(eItemType::Equipment, eEquipmentType::Ring);
    ring->itemID = eItemID::DragonSlayer;  // a raid item: its special ability counts
    ring->itemSpecialAbility = eItemSpecialAbility::AttackRateIncrease;
    ring->randomSeed2 = 50;
    // The ring is put straight into the slot list, so the test does not depend on the rules for
    // equipping.
    hero.GetCharacterItemList()[static_cast<int>(eEquipSlotType::Ring1)] = ring;
    // Each dungeon window's potions, as its battle start leaves them: all stats doubled.
    WorldMapDungeon::Instance()->statValue.fill(1.0f);
    WorldMapMaterialDungeon::Instance()->statValue.fill(1.0f);
    WorldMapBasementDungeon::Instance()->statValue.fill(1.0f);
    GameManager::Instance()->currentGameType = eGameType::WorldMapDungeon;

    // The dungeon type, the potions and the ring are all in place, yet only the hero's own 11
    // counts until inited is set.
    EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Attack), 11);
    GameManager::inited = true;
    // The 50 % applies to the sum with potions: half of 22 is the last 11.
    EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Attack), 33);  // 11, + 11 potions, + 11 (50 %)
    GameManager::Instance()->currentGameType = eGameType::Stage;
    // Without potions the ring works on 11 alone, and 11 + 5.5 is rounded to 17.
    EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Attack), 17);  // no potions outside the dungeon runs
    for (eGameType ownHeroesOnly : {eGameType::MaterialDungeon, eGameType::BasementDungeon}) {
        GameManager::Instance()->currentGameType = ownHeroesOnly;
        EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Attack), 17);  // an opponent's or ally's hero: none
    }
    // Marks the hero as the player's own. Nothing else changes, and the same two game types now
    // count the potions: 17 becomes 33.
    hero.SetMyHero();
    for (eGameType ownHeroesOnly : {eGameType::MaterialDungeon, eGameType::BasementDungeon}) {
        GameManager::Instance()->currentGameType = ownHeroesOnly;
        EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Attack), 33);
    }
}

TEST_F(HeroStatsTest, RunesCountOutsideIslandTermsOnly) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    auto rune = MakeItem(eItemType::Rune, eEquipmentType::None);
    AddLongLine(*rune, eStatType::Attack, eStatValueCalcType::Value, 4);  // 10 flat
    AddFloatLine(*rune, eStatType::Critical, 0.5f);                        // 1 percent
    data->userRuneInventoryData.itemList.push_back(rune);
    // The rune's share is read from the inventory and used in the expected value, so the test
    // holds whatever the inventory makes of the line.
    const int64_t runeAttack = data->userRuneInventoryData.GetStatLongValue(eStatType::Attack);
    ASSERT_GT(runeAttack, 0);

    EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Attack), 11 + runeAttack);
    // The island user type leaves runes out even though the game type is an ordinary one.
    EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Attack, 0, 0.0f, eUserInfoType::Island), 11);
    EXPECT_FLOAT_EQ(hero.GetTotalStatFloatValuePercent(eStatType::Critical, 0, 0.0f, eUserInfoType::Island), 1.0f);
    EXPECT_GT(hero.GetTotalStatFloatValuePercent(eStatType::Critical), 1.0f);
    // The game type alone has the same effect: this call passes no user type and still gets 11
    // without the rune.
    GameManager::Instance()->currentGameType = eGameType::ResourcesIslandVsPlayer;
    EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Attack), 11);
}

// The stat column's text of each share of a new GrandKnight (attack 11 of its own at level 1, 9 + 9 x 0.2,
// and 11 in total; critical 0.01 of its own, 1 % in total) wearing a ring whose attack line 40001 gives
// 100002 (2.5 x, halves to even).
TEST_F(HeroStatsTest, StatTextsByShare) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    const StatData& stats = *StatData::Instance();
    // Takes the share as an int so that 4 and -1, which are no valid share, can be passed through
    // the cast.
    auto text = [&](eStatType stat, int share, bool abb) {
        return stats.GetStatString(stat, hero, static_cast<eCharacterStatType>(share), 0, 1.0f, false, abb,
                                   eUserInfoType::Normal);
    };
    EXPECT_EQ(text(eStatType::Attack, 0, true), "11");
    EXPECT_EQ(text(eStatType::Attack, 1, true), "11");
    EXPECT_EQ(text(eStatType::Attack, 2, true), "0");
    EXPECT_EQ(text(eStatType::Critical, 0, true), "1.00%");
    EXPECT_EQ(text(eStatType::Critical, 1, true), "0.01%");
    EXPECT_EQ(text(eStatType::Critical, 3, true), "0%");
    EXPECT_EQ(text(eStatType::Attack, 4, true), "");
    EXPECT_EQ(text(eStatType::Critical, -1, true), "");

    auto ring = MakeItem(eItemType::Equipment, eEquipmentType::Ring);
    AddLongLine(*ring, eStatType::Attack, eStatValueCalcType::Value, 40001);
    hero.GetCharacterItemList()[static_cast<int>(eEquipSlotType::Ring1)] = ring;
    // The short form counts in thousands and drops the rest: 100002 / 1000 is shown as 100 with
    // the unit letter a. The long form below keeps every digit and groups them by commas.
    EXPECT_EQ(text(eStatType::Attack, 2, true), "100a");
    EXPECT_EQ(text(eStatType::Attack, 2, false), "100,002");
    // The same value as share 2 above, now with the sixth argument true, which wraps the text in a
    // colour tag and its closing mark.
    EXPECT_EQ(stats.GetStatString(eStatType::Attack, hero, eCharacterStatType::Equipment, 0, 1.0f, true, false,
                                  eUserInfoType::Normal),
              "[00FF00]100,002[-]");
}
