// The item vocabularies keep their stored numbers and names; the compact save form keeps its exact text.
#include <gtest/gtest.h>

#include "codec/Json.h"
#include "items/ItemInfoClass.h"
#include "items/ItemVocabulary.h"

// Guards numbers and names that saved data depends on, so that reordering or inserting an enum
// member shows up as a failure. The enum tests go through the codec's name lookup in both
// directions or compare plain casts; the last test writes a record as JSON and reads one back.
TEST(ItemVocabulary, ItemIdsKeepTheirStoredNumbersAndNames) {
    EXPECT_EQ(codec::EnumCount<eItemID>(), 805u);
    struct Case {
        const char* name;
        int32_t value;
    };
    // The number in a name is not an offset into its block: RareRune11 is 2011 but RareRune13 is
    // 2012, and RareRune167 is 2155. Deriving an id from its name would therefore miss.
    const Case cases[] = {{"None", 0},         {"SpritDead", 57},        {"RareRune0", 2000},
                          {"RareRune11", 2011}, {"RareRune13", 2012},     {"RareRune167", 2155},
                          {"EpicRune0", 2200},  {"LegendRune167", 2555}, {"EpicJewel13", 3013},
                          {"LegendJewel13", 4012}, {"LegendJewel169", 4157}, {"Excalibur", 10000},
                          {"RaidPlateGlove", 10102}, {"Max", 10106}};
    for (const Case& c : cases) {
        eItemID id{};
        ASSERT_TRUE(codec::EnumParse(c.name, id)) << c.name;
        EXPECT_EQ(static_cast<int32_t>(id), c.value) << c.name;
        EXPECT_EQ(codec::EnumName(id), c.name);
    }
    // Ids the catalogue uses without a member carry no name but keep their number.
    EXPECT_EQ(codec::EnumName(static_cast<eItemID>(2156)), "");
    EXPECT_EQ(codec::EnumName(static_cast<eItemID>(4168)), "");
}

TEST(ItemVocabulary, SmallVocabulariesKeepTheirNumbers) {
    // Max doubles as the count of qualities, so a new quality would move it.
    EXPECT_EQ(static_cast<int>(eItemQuality::Max), 4);
    EXPECT_EQ(static_cast<int>(eStatType::MagicDamageReduce), 13);
    EXPECT_EQ(static_cast<int>(eItemSpecialAbility::CriticalRateIncrease), 16);
    EXPECT_EQ(static_cast<int>(eEquipSlotType::Ring2), 9);
    EXPECT_EQ(static_cast<int>(eConsumeType::MagicScroll), 3);
    EXPECT_EQ(static_cast<int>(eItemAbility::Piercing3), 9);
    EXPECT_EQ(codec::EnumCount<eStatType>(), 15u);
}

TEST(ItemVocabulary, CompactFormOfANewRecordIsElevenAndSevenZeros) {
    ItemInfoClass item;
    EXPECT_EQ(codec::ToJsonText(item), R"({"i1":{"a":[0,0,0,0,0,0,0,0,0,0,0],"b":[0,0,0,0,0,0,0]}})");
    ItemInfoClass back;
    std::string error;
    ASSERT_TRUE(codec::FromJsonText(R"({"i1":{"a":[3,2,7,1,1,55,66],"b":[]}})", back, &error)) << error;
    // Reading replaces the lists outright: the eleven default zeros give way to seven values,
    // without padding, and b ends up empty.
    EXPECT_EQ(back.i1->a.size(), 7u);
    EXPECT_TRUE(back.i1->b.empty());
}
