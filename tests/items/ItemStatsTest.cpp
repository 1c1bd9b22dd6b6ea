// Stat lines, base values, reinforce reads across the 30 and 60 boundaries per main server, battle power.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "core/UtilNumber.h"
#include "core/UtilRandom.h"

// Pins the numbers behind an item's stats, from the lines it is given to the battle power summed
// from them. Two stages matter throughout: a base value stored in statAddList when the item's data
// is set, and the value read through GetStatLongValue or GetStatFloatValue, which applies the
// reinforce level and further factors on top. The main server influences both stages, so a test
// calls UseMainServer first and makes its item afterwards. Seeds likewise have to be in place
// before SetData, because jewel and raid bases are derived from them there.
class ItemStatsTest : public ItemTest {};

TEST_F(ItemStatsTest, LinesPerKindAndQuality) {
    struct Case {
        int id;
        eItemQuality quality;
        std::vector<std::pair<eStatType, eStatValueCalcType>> lines;
    };
    using S = eStatType;
    constexpr auto V = eStatValueCalcType::Value;
    constexpr auto P = eStatValueCalcType::Percentage;
    // Order counts as well as content, since lines are addressed by index. One stat may appear
    // twice with different calculation types, as Stamina does for 10102, so a line is identified
    // by stat and type together.
    const Case cases[] = {
        {1, eItemQuality::C, {{S::Attack, V}}},
        {4, eItemQuality::A, {{S::Attack, V}, {S::Haste, V}, {S::Critical, V}}},
        {10000, eItemQuality::S, {{S::Attack, V}, {S::Critical, V}, {S::CriticalDamage, V}, {S::Attack, P}}},
        {28, eItemQuality::B, {{S::Defence, V}, {S::Stamina, V}}},
        {23, eItemQuality::S, {{S::Stamina, V}, {S::Defence, V}, {S::Critical, V}, {S::Haste, V}}},
        {10102, eItemQuality::S, {{S::Stamina, V}, {S::Stamina, P}, {S::Defence, V}, {S::Critical, V}}},
        {10081, eItemQuality::S, {{S::Attack, V}, {S::Attack, P}, {S::Haste, V}, {S::Critical, V}}},
    };
    for (const Case& c : cases) {
        auto item = Make(c.id, c.quality);
        // This one is fatal on purpose: with a wrong size, at(i) below could reach past the end of
        // the list.
        ASSERT_EQ(item->statAddList->size(), c.lines.size()) << c.id;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(item->statAddList->at(i).statType, c.lines[i].first) << c.id << " line " << i;
            EXPECT_EQ(item->statAddList->at(i).statValueCalcType, c.lines[i].second) << c.id << " line " << i;
        }
    }
    EXPECT_EQ(Make(eItemID::Essence, eItemQuality::C)->statAddList->size(), 0u);
    auto bow = Make(eItemID::Bow, eItemQuality::C);
    // Index 0 is returned for a missing stat too, the same answer as for the first line.
    // IsExistStat is what tells the two apart.
    EXPECT_EQ(bow->GetStatIndex(eStatType::Hit), 0);
    EXPECT_FALSE(bow->IsExistStat(eStatType::Hit, eStatValueCalcType::Value));
}

TEST_F(ItemStatsTest, SwordReadsAcrossReinforceBoundariesPerMainServer) {
    struct Case {
        int mainServer, reinforce;
        int64_t read;
    };
    // Up to +30 the read grows with level + 1: 11250 x 31 = 348750. From +31 a further factor
    // joins, as 11250 x 32 would be just 360000 against 381826. The three main servers agree at
    // +60 and part at +61.
    const Case cases[] = {
        {1, 0, 11250},   {1, 30, 348750},  {1, 31, 381826},  {1, 60, 4025824}, {1, 61, 4268700},  {1, 80, 10746375},
        {3, 60, 4025824}, {3, 61, 8554140}, {3, 80, 22548524}, {5, 60, 4025824}, {5, 61, 5747940}, {5, 80, 15483846},
    };
    for (const Case& c : cases) {
        UseMainServer(c.mainServer);
        auto sword = Make(eItemID::Sword, eItemQuality::S, c.reinforce);
        // The stored base stays 3000 at each level in the table, because reinforcing acts on the
        // read and not on the line.
        EXPECT_EQ(sword->statAddList->at(0).statLongValue, 3000) << c.mainServer;
        EXPECT_EQ(sword->GetStatLongValue(eStatType::Attack, eStatValueCalcType::Value), c.read)
            << "main server " << c.mainServer << " +" << c.reinforce;
    }
    UseMainServer(12);  // group 3: factor 3.0
    EXPECT_EQ(Make(eItemID::Sword, eItemQuality::S)->statAddList->at(0).statLongValue, 1125);
}

TEST_F(ItemStatsTest, ValueLineOfAWeaponAndOfAnAccessory) {
    ItemInfo weapon;
    weapon.equipmentType = eEquipmentType::Weapon;
    weapon.AddStat(eStatType::Attack);
    weapon.statAddList->at(0).statLongValue = 100;
    // A weapon reads 3.75 times its stored value, the same ratio that takes the sword from 3000 to
    // 11250.
    EXPECT_EQ(weapon.GetStatLongValue(eStatType::Attack, eStatValueCalcType::Value), 375);
    weapon.reinforceLevel = 30;
    EXPECT_EQ(weapon.GetStatLongValue(eStatType::Attack, eStatValueCalcType::Value), 11625);
    // The copy differs in its equipment type alone, which isolates the weapon's advantage: 11625 /
    // 7750 = 1.5. At +30 the ring reads 100 x 2.5 x 31.
    ItemInfo ring = weapon;
    ring.equipmentType = eEquipmentType::Ring;
    EXPECT_EQ(ring.GetStatLongValue(eStatType::Attack, eStatValueCalcType::Value), 7750);
}

TEST_F(ItemStatsTest, PercentageLinesReadByQualityLevelAndMainServer) {
    struct Case {
        int mainServer, reinforce;
        int64_t read;
    };
    // (quality + 1) x (r + 1) x f, then x 1.5; 0.8 reads 1 and 1.5 goes to the even 2.
    const Case cases[] = {{3, 0, 2},   {3, 30, 38},  {3, 31, 57},  {3, 61, 186}, {5, 61, 130},
                          {1, 0, 4},   {1, 61, 261}, {5, 31, 57}};
    for (const Case& c : cases) {
        UseMainServer(c.mainServer);
        auto hat = Make(eItemID::DungeonPlateHat, eItemQuality::S, c.reinforce);
        EXPECT_EQ(hat->GetStatLongValue(eStatType::Stamina, eStatValueCalcType::Percentage), c.read)
            << "main server " << c.mainServer << " +" << c.reinforce;
    }
}

TEST_F(ItemStatsTest, FloatLinesAndTheirShareOfBattlePower) {
    auto bow = Make(eItemID::Bow, eItemQuality::B);
    EXPECT_FLOAT_EQ(bow->statAddList->at(1).statFloatValue, 0.021f);  // 0.007 x 3
    EXPECT_FLOAT_EQ(bow->GetStatFloatValue(eStatType::Haste), 0.042f);  // 0.021 x 1.0 x 2.0
    const int64_t attack = bow->GetStatLongValue(eStatType::Attack, eStatValueCalcType::Value);
    // Haste adds a thousand times its read value: 0.042 x 1000 = 42.
    EXPECT_EQ(bow->GetItemBattlePower(), attack + 42);
    UseMainServer(2);
    // The bow is made again because the old one still holds the base from main server 1.
    bow = Make(eItemID::Bow, eItemQuality::B);
    EXPECT_FLOAT_EQ(bow->statAddList->at(1).statFloatValue, 0.015f);  // 0.005 x 3
    EXPECT_EQ(bow->GetItemBattlePower(), bow->GetStatLongValue(eStatType::Attack, eStatValueCalcType::Value) + 30);

    // Scale of a float line at +80: 2 on main server 1, 3.0 on 2 to 4, 2.6 from 5.
    for (auto [server, f] : {std::pair{1, 2.0f}, {2, 3.0f}, {30, 2.6f}}) {
        UseMainServer(server);
        auto s = Make(eItemID::Bow, eItemQuality::S, 80);
        const float base = s->statAddList->at(1).statFloatValue;
        // The factor 81 is the level plus one. The comparison is exact, so the order of the
        // multiplications matters: rounding after each float step can change the last bit.
        EXPECT_EQ(s->GetStatFloatValue(eStatType::Haste), base * 81.0f * f) << server;
    }
    // Critical damage counts a hundred times its value, other float stats a thousand times.
    UseMainServer(1);
    auto excalibur = Make(eItemID::Excalibur, eItemQuality::S);
    int64_t expected = 0;
    // Each line is turned into a whole number before it is added, so fractions are dropped or
    // rounded per line and not on the total. Attack occurs twice on this item, and passing the
    // line's calculation type keeps the flat and the percentage value apart.
    for (const auto& line : *excalibur->statAddList) {
        if (line.statType == eStatType::Attack) expected += excalibur->GetStatLongValue(line.statType, line.statValueCalcType);
        else if (line.statType == eStatType::CriticalDamage) expected += Util::ToLong(excalibur->GetStatFloatValue(line.statType) * 100.0f);
        else expected += Util::ToLong(excalibur->GetStatFloatValue(line.statType) * 1000.0f);
    }
    EXPECT_EQ(excalibur->GetItemBattlePower(), expected);
}

TEST_F(ItemStatsTest, RunesJewelsAndRaidItems) {
    // A rune's attack: 2.0 x base 3 x quality factor on main server 1, base 1 elsewhere in group 2.
    auto rune = Make(2200, eItemQuality::A);  // stats Attack, Stamina
    EXPECT_EQ(rune->statAddList->at(0).statLongValue, 2 * 3 * 25);
    EXPECT_EQ(rune->statAddList->at(1).statLongValue, 3 * 4 * 25);
    UseMainServer(7);
    rune = Make(2200, eItemQuality::A);
    EXPECT_EQ(rune->statAddList->at(0).statLongValue, 2 * 1 * 25);

    // Jewel bases come from the item's seeds through the seeded generator above main server 32.
    UseMainServer(40);  // group 5: jewel factor 1.0 for attack, 1.5 for stamina
    auto jewel = ItemData::Instance()->GetItem(static_cast<eItemID>(4000), true);  // Attack, Stamina, S
    // Both seeds go in before SetData, which draws the bases from them; the first feeds the Attack
    // line and the second, doubled, the Stamina line.
    jewel->randomSeed = 123;
    jewel->randomSeed2 = 456;
    jewel->SetData();
    // The draws: GetRandom(123, 10, 200) = 197 and GetRandom(456 x 2, 10, 200) = 43.
    EXPECT_EQ(jewel->statAddList->at(0).statLongValue, 394);   // 1.0 x 197 x 2
    EXPECT_EQ(jewel->statAddList->at(1).statLongValue, 129);   // 1.5 x 43 x 2
    // A rating is the draw as a share of the highest possible one, on a scale of ten.
    EXPECT_FLOAT_EQ(jewel->GetStatLongRating(eStatType::Attack, 0), 9.85f);  // 197 / 200 x 10

    // A raid weapon's attack base rises by its rolled percent.
    UseMainServer(1);
    auto plain = Make(eItemID::DragonSlayer, eItemQuality::S);
    // Taken from the catalogue directly, as Make would run SetData before the seed could be set. A
    // seed of 50 means 50 percent more, hence the 3 / 2, multiplied first to keep the integer
    // division exact for longer.
    auto rolled = ItemData::Instance()->GetItem(eItemID::DragonSlayer, true);
    rolled->randomSeed = 50;
    rolled->SetData();
    EXPECT_EQ(rolled->statAddList->at(0).statLongValue, plain->statAddList->at(0).statLongValue * 3 / 2);
}

TEST_F(ItemStatsTest, RatingsAndTheirText) {
    UseMainServer(40);
    auto jewel = ItemData::Instance()->GetItem(static_cast<eItemID>(3009), true);  // A, CriticalDamage
    for (int seed : {1, 77, 9999}) {
        // No SetData follows, so the rating has to come from the seed at the time of the call and
        // not from the stored line.
        jewel->randomSeed = seed;
        // The factors 0.02 and 0.1 cancel on paper but are kept so that the float rounding matches
        // exactly. A draw of 28 rates 28 / 35 x 10 = 8.
        const float expected = (0.02f * Util::GetRandom(seed * 10, 20, 35) * 0.1f) / (0.02f * 35.0f * 0.1f) * 10.0f;
        EXPECT_EQ(jewel->GetStatFloatRating(eStatType::CriticalDamage, 0), expected) << seed;
        const std::string text = jewel->GetStatRatingString(eStatType::CriticalDamage, 0);
        EXPECT_FALSE(text.empty());
        // A full rating must drop its decimal, since "10.0" would be four characters.
        EXPECT_LE(text.size(), 3u) << text;  // "10" or one decimal, e.g. "9.1"
    }
}
