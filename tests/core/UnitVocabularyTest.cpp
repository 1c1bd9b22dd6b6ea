// Unit jobs by id range, per-job words and icons, trainable stats, stat names and quality marks.
#include "KoreanTextFixture.h"
#include "core/UnitVocabulary.h"

using UnitVocabularyTest = KoreanTextFixture;

namespace {

// Lets the tables use plain numbers, since what is under test is the numeric ranges and not the
// enumerators' names.
eUnitID Unit(int id) { return static_cast<eUnitID>(id); }

}  // namespace

// The job is found from the id's numeric range, and the class from the job. The class checks reuse
// ids from the job table, so a shifted range can break both.
TEST_F(UnitVocabularyTest, JobsAndClassesByUnitIdRange) {
    using J = eUnitJob;
    struct Case {
        int id;
        eUnitJob job;
    };
    // Rows mostly come in pairs at the two ends of a range, with neighbours that must fall outside
    // it: 22 and 25 are WarriorTanker while 21 and 26 are WarriorDelaer. The same job may own
    // several ranges, as Assassin does with 1 to 8 and 95 to 105. Ids between two listed ends,
    // such as 36 and 37, are not pinned here. Near the top single ids matter: 534 is a
    // WarriorTanker between two WarriorDelaer ids.
    const Case cases[] = {
        {0, J::WarriorDelaer},  {1, J::Assassin},      {8, J::Assassin},      {9, J::WarriorDelaer},
        {21, J::WarriorDelaer}, {22, J::WarriorTanker}, {25, J::WarriorTanker}, {26, J::WarriorDelaer},
        {28, J::Knight},        {35, J::Knight},       {38, J::Range},        {49, J::Range},
        {52, J::Mage},          {67, J::Mage},         {70, J::DarkMage},     {76, J::Healer},
        {84, J::Healer},        {87, J::Buffer},       {92, J::Buffer},       {95, J::Assassin},
        {105, J::Assassin},     {106, J::WarriorDelaer}, {375, J::WarriorDelaer}, {376, J::WarriorTanker},
        {391, J::WarriorTanker}, {394, J::Knight},     {408, J::Knight},      {411, J::Range},
        {446, J::Range},        {449, J::Mage},        {483, J::Mage},        {486, J::DarkMage},
        {505, J::DarkMage},     {508, J::Healer},      {520, J::Healer},      {523, J::Buffer},
        {532, J::Buffer},       {533, J::WarriorDelaer}, {534, J::WarriorTanker}, {535, J::WarriorDelaer},
        {536, J::WarriorDelaer},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::GetUnitJob(Unit(c.id)), c.job) << c.id;
    EXPECT_EQ(Util::GetUnitClass(Unit(0)), eUnitClass::Melee);
    EXPECT_EQ(Util::GetUnitClass(Unit(70)), eUnitClass::Mage);
    // Id 87 is a Buffer, which counts as Mage class even though its armour is leather and not the
    // DarkMage's fabric.
    EXPECT_EQ(Util::GetUnitClass(Unit(87)), eUnitClass::Mage);
    EXPECT_EQ(Util::GetUnitClass(Unit(38)), eUnitClass::Range);
    EXPECT_EQ(Util::GetUnitClass(Unit(28)), eUnitClass::Melee);
}

// Weapon and armour are separate lookups by job and neither follows from the other: WarriorTanker
// and Assassin share the sword but wear plate and chain, while Buffer and Range share leather but
// carry staff and bow.
TEST_F(UnitVocabularyTest, PerJobWordsIconsAndKinds) {
    struct Case {
        eUnitJob job;
        const char *name, *icon;
        eWeaponType weapon;
        const char *weaponIcon, *abilityIcon, *weaponWord;
        eArmorType armor;
        const char *armorIcon, *armorWord;
    };
    // The icon names are compared letter for letter, and their spelling is uneven: class_sword is
    // lower case but class_Staff and class_Bow are not, and the Fabric type has an icon ending in
    // cloth. Tidying one of them would break the match. The Max row fixes the fallback for a value
    // that is no real job: empty texts and the None kinds.
    const Case cases[] = {
        {eUnitJob::WarriorTanker, "탱커", "class_Shield", eWeaponType::Sword, "class_sword", "ability_sword", "도검",
         eArmorType::Plate, "icon_item_armor_plate", "판금 계열 방어구"},
        {eUnitJob::Assassin, "어쌔신", "class_Assassin", eWeaponType::Sword, "class_sword", "ability_sword", "도검",
         eArmorType::Chain, "icon_item_armor_chain", "사슬 계열 방어구"},
        {eUnitJob::Buffer, "버퍼", "class_Buffer", eWeaponType::Staff, "class_Staff", "ability_staff", "스태프",
         eArmorType::Leather, "icon_item_armor_leather", "가죽 계열 방어구"},
        {eUnitJob::DarkMage, "흑마법사", "class_Darkmage", eWeaponType::Staff, "class_Staff", "ability_staff", "스태프",
         eArmorType::Fabric, "icon_item_armor_cloth", "천 계열 방어구"},
        {eUnitJob::Range, "궁수", "class_Bow", eWeaponType::Bow, "class_Bow", "ability_bow", "활", eArmorType::Leather,
         "icon_item_armor_leather", "가죽 계열 방어구"},
        {eUnitJob::Max, "", "", eWeaponType::None, "", "", "", eArmorType::None, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetJobName(c.job), c.name);
        EXPECT_EQ(Util::GetJobIcon(c.job), c.icon);
        EXPECT_EQ(Util::GetWeaponType(c.job), c.weapon);
        EXPECT_EQ(Util::GetWeaponIcon(c.job), c.weaponIcon);
        EXPECT_EQ(Util::GetAbilityWeaponIcon(c.job), c.abilityIcon);
        EXPECT_EQ(Util::GetWeaponString(c.job), c.weaponWord);
        EXPECT_EQ(Util::GetArmorType(c.job), c.armor);
        EXPECT_EQ(Util::GetArmorIcon(c.job), c.armorIcon);
        EXPECT_EQ(Util::GetArmorString(c.job), c.armorWord);
    }
}

// Which stats can be trained depends on the job. Range may raise Haste where Mage may not, Mage
// has Cooltime, and WarriorTanker has DamageReduce but not Hit. Max may not even raise Critical.
TEST_F(UnitVocabularyTest, TrainableStats) {
    using S = eStatType;
    EXPECT_TRUE(Util::CanStatLevelUp(eUnitJob::Range, S::Haste));
    EXPECT_FALSE(Util::CanStatLevelUp(eUnitJob::Mage, S::Haste));
    EXPECT_TRUE(Util::CanStatLevelUp(eUnitJob::Mage, S::Cooltime));
    EXPECT_TRUE(Util::CanStatLevelUp(eUnitJob::WarriorTanker, S::DamageReduce));
    EXPECT_FALSE(Util::CanStatLevelUp(eUnitJob::WarriorTanker, S::Hit));
    EXPECT_TRUE(Util::CanStatLevelUp(eUnitJob::Knight, S::CriticalDamage));
    EXPECT_TRUE(Util::CanStatLevelUp(eUnitJob::Assassin, S::Evade));
    EXPECT_FALSE(Util::CanStatLevelUp(eUnitJob::Max, S::Critical));
    // The four basic stats are open to each job value from 0 to 9. The jobs are cast from plain
    // numbers, so adding or reordering enumerators changes which ones this loop covers.
    for (int job = 0; job <= 9; ++job)
        for (S s : {S::Attack, S::Stamina, S::Defence, S::MagicDefence})
            EXPECT_TRUE(Util::CanStatLevelUp(static_cast<eUnitJob>(job), s)) << job;
}

TEST_F(UnitVocabularyTest, StatNamesAndHelp) {
    // Three overloads pick the word for Attack: a flag that asks for both words, a job, or an
    // item. Healer and staffs give the spell power word, Range and SpiritBow the attack power
    // word. Other stats ignore the choice, as Tough does for a Healer.
    EXPECT_EQ(Util::GetStatName(eStatType::Attack, true), "공격력(주문력)");
    EXPECT_EQ(Util::GetStatName(eStatType::Attack, false), "공격력");
    EXPECT_EQ(Util::GetStatName(eStatType::Hit, false), "적중율");
    EXPECT_EQ(Util::GetStatName(eStatType::Max, true), "");
    EXPECT_EQ(Util::GetStatName(eStatType::Attack, eUnitJob::Healer), "주문력");
    EXPECT_EQ(Util::GetStatName(eStatType::Attack, eUnitJob::Range), "공격력");
    EXPECT_EQ(Util::GetStatName(eStatType::Tough, eUnitJob::Healer), "강인함");
    EXPECT_EQ(Util::GetStatName(eStatType::Attack, eItemID::Staff), "주문력");
    EXPECT_EQ(Util::GetStatName(eStatType::Attack, eItemID::SunStaff), "주문력");
    EXPECT_EQ(Util::GetStatName(eStatType::Attack, eItemID::SpiritBow), "공격력");
    // The detailed name shows both words separated by a slash even for a bow, where the plain name
    // would pick one.
    EXPECT_EQ(Util::GetStatNameInDetail(eStatType::Attack, eItemID::Bow), "공격력/주문력");
    EXPECT_TRUE(Util::IsLongValueType(eStatType::MagicDefence));
    EXPECT_FALSE(Util::IsLongValueType(eStatType::Resist));

    // Help texts are compared whole, including the CR LF pairs between paragraphs and, for Evade,
    // the blank after the last full stop. The sample figures in them are part of the text: 150
    // damage less 100 defence is 50, and 50% evasion less 10% accuracy is 40%.
    EXPECT_EQ(Util::GetStatDescription(eStatType::Defence),
              "물리 방어력은 물리 공격 데미지를 물리 방어력 만큼 차감시킵니다.\r\n\r\n"
              "예) 내 물리 방어력 100, 상대 물리 공격 데미지 150 일 경우 내가 받는 데미지는 50입니다.\r\n\r\n"
              "* 최소 데미지: 공격력의 10%");
    EXPECT_EQ(Util::GetStatDescription(eStatType::Evade),
              "회피율은 적의 공격을 회피할 확률이며, 상대의 적중도에 따라 회피 판정이 결정됩니다.\r\n\r\n"
              "예) 내 회피율 50%, 상대 적중도 10% 일 경우 40%의 확률로 공격을 회피합니다. ");
    // rfind with position 0 can match only at the very start, so this is a prefix test. Max has a
    // help text of its own, unlike the value 15 below, which gives an empty one.
    EXPECT_EQ(Util::GetStatDescription(eStatType::Max).rfind("전투력은", 0), 0u);
    EXPECT_EQ(Util::GetStatDescription(static_cast<eStatType>(15)), "");
}

TEST_F(UnitVocabularyTest, QualityMarks) {
    struct Case {
        eItemQuality quality;
        const char *frame, *color;
    };
    // Max has no marks of its own and falls back to those of C.
    const Case cases[] = {{eItemQuality::C, "quality_c", "[FFFFFF]"}, {eItemQuality::B, "quality_b", "[00FF00]"},
                          {eItemQuality::A, "quality_a", "[FFDB00]"}, {eItemQuality::S, "quality_s", "[BD00FF]"},
                          {eItemQuality::Max, "quality_c", "[FFFFFF]"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetItemQualityFrame(c.quality), c.frame);
        EXPECT_EQ(Util::GetItemQualityColorCode(c.quality), c.color);
    }
    // The result is the colour code, the grade letter with its word, the caller's suffix and the
    // closing [-]. The suffix is appended as given, so the caller supplies the leading blank.
    EXPECT_EQ(Util::GetItemQualityBBCode(eItemQuality::A, " 이상"), "[FFDB00]A 등급 이상[-]");
}
