// Stat texts: whole numbers with shortening, percentages with caps, haste seconds, cooldown and colours.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "core/ExtensionMethods.h"
#include "items/StatData.h"

// Pins how StatData turns numbers into display text, first from bare values and then from real
// items. Whole numbers and percentages take separate overloads, each with an optional green colour
// wrapper. The item tests compare against reads from ItemInfo, and for a raid item not yet rolled
// they expect a range built from its lowest and highest roll.
class StatDataTest : public ItemTest {
protected:
    // Bound while the fixture is constructed, which gtest does before SetUp, so the instance has
    // to stay the same object through the reset there.
    const StatData& data = *StatData::Instance();
};

TEST_F(StatDataTest, WholeNumbersAndTheirShortForm) {
    EXPECT_EQ(data.GetStatValueToString(eStatType::Attack, int64_t{100000}, false, true), "100,000");
    // Shortening starts above 100,000, not at it, and a stands for thousands. It does not move on
    // to a larger unit: 2,500,000 becomes 2,500a.
    EXPECT_EQ(data.GetStatValueToString(eStatType::Attack, int64_t{100001}, false, true), "100a");
    EXPECT_EQ(data.GetStatValueToString(eStatType::Attack, int64_t{2500000}, true, true), "[00FF00]2,500a[-]");
    EXPECT_EQ(data.GetStatValueToString(eStatType::Attack, int64_t{2500000}, true, false), "[00FF00]2,500,000[-]");
    EXPECT_EQ(data.GetEquipStatValueToString(eStatType::Stamina, 1234, true), "[00FF00]1,234[-]");
    EXPECT_EQ(data.GetEquipStatValueToString(eStatType::Stamina, 1234, false), "1,234");
}

TEST_F(StatDataTest, PercentagesWithTheirDecimalsCapsAndReadings) {
    struct Case {
        eStatType stat;
        float value;
        bool color;
        const char* text;
    };
    // Below ten there are two decimals and from ten one, with 12.25 going up to 12.3. Critical
    // damage is shown on top of 200, so 50 reads 250%. Evade stops at 0 and Resist at 80. Haste 20
    // gives 3 x 0.8 = 2.40 seconds, and 200 would go negative, so it is held at 0.15.
    const Case cases[] = {
        {eStatType::Critical, 0.005f, false, "0%"},       {eStatType::Critical, 9.5f, false, "9.50%"},
        {eStatType::Critical, 12.25f, false, "12.3%"},    {eStatType::CriticalDamage, 50.0f, false, "250%"},
        {eStatType::Evade, -3.0f, false, "0%"},           {eStatType::Resist, 95.0f, false, "80.0%"},
        {eStatType::Hit, 200.0f, true, "[00FF00]200%[-]"}, {eStatType::Cooltime, 20.0f, false, "-20.0%"},
        {eStatType::Cooltime, 5.0f, true, "[00FF00]-5.00%[-]"},
        // Haste reads as the seconds between attacks: default 3 less its percentage, not below the limit.
        {eStatType::Haste, 20.0f, false, "2.40초"},       {eStatType::Haste, 20.0f, true, "[00FF00]-20.0%(2.4초)[-]"},
        {eStatType::Haste, 200.0f, false, "0.15초"},      {eStatType::Haste, -50.0f, false, "3.00초"},
    };
    for (const Case& c : cases) EXPECT_EQ(data.GetStatValueToString(c.stat, c.value, c.color), c.text) << c.value;
    EXPECT_EQ(data.GetStatValue(eStatType::Tough, 500.0f), 500.0f);  // no cap in the rule
}

TEST_F(StatDataTest, ItemStatsAndTheRangeOfAnUnrolledRaidItem) {
    auto sword = Make(eItemID::Sword, eItemQuality::S);
    EXPECT_EQ(data.GetStatString(eStatType::Attack, *sword, eStatValueCalcType::Value, false), "11,250");
    auto bow = Make(eItemID::Bow, eItemQuality::B);
    // The read of 0.042 percent is too small to move the seconds: 3 x 0.99958 still shows as 3.00.
    EXPECT_EQ(data.GetStatString(eStatType::Haste, *bow, eStatValueCalcType::Value, true), "[00FF00]-0.04%(3.00초)[-]");

    auto raid = ItemData::Instance()->GetItem(eItemID::DragonSlayer);  // a plain copy: shares the template's lines
    const int64_t before = raid->statAddList->at(0).statLongValue;
    auto low = raid->ShallowCopy(true);
    low->SetStatPower(eStatType::Attack, 0, 1);
    // Each end needs a copy with lines of its own; sharing them would let the 50 overwrite the 1,
    // and both ends would read the same.
    auto high = raid->ShallowCopy(true);
    high->SetStatPower(eStatType::Attack, 0, 50);
    const std::string expected =
        "랜덤(" + ExtensionMethods::ToNumberFormat(low->GetStatLongValue(eStatType::Attack, eStatValueCalcType::Value)) + "~" +
        ExtensionMethods::ToNumberFormat(high->GetStatLongValue(eStatType::Attack, eStatValueCalcType::Value)) + ")";
    EXPECT_EQ(data.GetStatString(eStatType::Attack, *raid, eStatValueCalcType::Value, false), expected);
    // Showing the range changes neither the item nor the catalogue's template.
    EXPECT_EQ(raid->statAddList->at(0).statLongValue, before);
    // Fetched afresh, because the catalogue's template could have changed even if this item looked
    // untouched.
    EXPECT_EQ(ItemData::Instance()->GetItem(eItemID::DragonSlayer)->statAddList->at(0).statLongValue, before);

    raid->randomSeed = 20;  // rolled: its own value
    raid->SetData();
    EXPECT_EQ(data.GetStatString(eStatType::Attack, *raid, eStatValueCalcType::Value, false),
              ExtensionMethods::ToNumberFormat(raid->GetStatLongValue(eStatType::Attack, eStatValueCalcType::Value)));
}
