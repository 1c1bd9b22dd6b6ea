/*
 * Checks the prices and effects of everything that makes a hero stronger: levels, reinforcement,
 * grade, price grade, stat levels and skills. Most tests set a field of the hero directly, ask for
 * the price at that point and compare it with a worked number, since prices depend on the hero's
 * present state. Where something can be reset, the refund is compared with the price of the same
 * steps. Level-ups are also followed outwards, to the day quest's counter and to the HP of a
 * living unit.
 */
#include <cmath>
#include <limits>

#include "HeroTestSupport.h"
#include "battle/UnitManager.h"
#include "combat/SkillData.h"
#include "combat/Unit.h"
#include "core/UtilNumber.h"
#include "engine/GameObject.h"
#include "quests/MissionManager.h"
#include "support/Missions.h"

class HeroGrowthTest : public PlayerStateTest {};

TEST_F(HeroGrowthTest, LevelPricesFollowTheExponentBands) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    EXPECT_EQ(hero.GetAmountForLevelUp(1), 13);  // ToLong(5^1.6)
    // Zero levels cost nothing, which the sum must give without charging for the present level.
    EXPECT_EQ(hero.GetAmountForLevelUp(0), 0);

    // Ten levels from 495 use 1.6 for 495..499 and 1.7 for 500..504.
    hero.level = 495;
    // The exponent is chosen for each level inside the sum, not once for the whole purchase; one
    // exponent for all ten would miss this number.
    EXPECT_EQ(hero.GetAmountForLevelUp(10), 4362578);
    hero.level = 499;
    // Level 499 costs 2495^1.6 and level 500 costs 2500^1.7. The extra 0.1 in the exponent alone
    // is a factor of about 2500^0.1 = 2.19, hence the test for more than double.
    const int64_t last16 = hero.GetAmountForLevelUp(1);
    hero.level = 500;
    EXPECT_GT(hero.GetAmountForLevelUp(1), 2 * last16);  // the band step is a jump, not a gentle slope

    // From 2006 the squares (5a)^2 of 10030 .. 10075 land on floats 8 apart: 10030^2, 10050^2 and
    // 10070^2 lie halfway and go to the even float (4 below), the odd ones go 1 below: 17 under the
    // exact sum 1010529625.
    hero.level = 2006;
    EXPECT_EQ(hero.GetAmountForLevelUp(1), 100600896);
    // The squares of 10040 and 10060 are multiples of 8 and stay exact, so the shortfall is 3 x 4
    // + 5 x 1 = 17. The expected price includes this float rounding; exact integer arithmetic
    // would give a different number.
    EXPECT_EQ(hero.GetAmountForLevelUp(10), 1010529608);

    hero.level = 2000000000;  // (5a)^2 is beyond the range: the sum stays at the largest value
    EXPECT_EQ(hero.GetAmountForLevelUp(100), std::numeric_limits<int64_t>::max());
}

TEST_F(HeroGrowthTest, ASilverLevelUpCountsTheLevelsGainedForTheDayQuest) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    // Today's quest made the hero levels, its step far off, so that every level counts.
    ASSERT_TRUE(data->dailyQuestData.SetData(""));  // set up for today, so no renewal undoes the change
    DailyQuestInfo& quest = data->dailyQuestData.dailyQuestInfo;
    quest.dailyQuestID = eDailyQuestID::UpgradeHeroLevel;
    quest.needAmountForComplete = {100, 100, 100};
    // A reference, so each check below reads the live counter without fetching the quest again.
    const int& counted = quest.questProgress;
    // A refused purchase must leave the quest counter untouched as well as return false.
    EXPECT_FALSE(hero.DoSilverLevelUp(10)) << "no silver";
    EXPECT_EQ(counted, 0);
    // Enough for both purchases below, including the dearer levels from 997 on.
    DataManager::Instance()->UpdateAsset(eAssetType::Silver, 100'000'000);
    ASSERT_TRUE(hero.DoSilverLevelUp(10));
    EXPECT_EQ(counted, 10);
    hero.level = 997;  // three levels below the cap of 1000
    // Ten levels are asked for but only three fit under the cap. The call still succeeds, and the
    // quest gets the three levels gained: 10 + 3 = 13.
    ASSERT_TRUE(hero.DoSilverLevelUp(10));
    EXPECT_EQ(hero.level, 1000);
    EXPECT_EQ(counted, 13);
    hero.DoLevelUp(5);  // levels not bought with silver
    EXPECT_EQ(counted, 13);
}

TEST_F(HeroGrowthTest, ReinforcePriceAndRefundAgree) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    EXPECT_EQ(hero.GetTotalAmountHonorForRefund(), 0);
    EXPECT_EQ(hero.GetAmountHonorForReinforce(1), 2);  // ToLong(2^1.2)
    // The price of ten levels is taken while the hero is still at reinforce level 0. The refund at
    // level 10 covers the same ten steps, so the two must match exactly.
    const int64_t tenLevels = hero.GetTotalAmountHonorForReinforce(10);
    hero.IncreaseReinforceLevel(10);
    EXPECT_EQ(hero.GetTotalAmountHonorForRefund(), tenLevels);
    hero.ResetReinforceLevel();
    EXPECT_EQ(hero.reinforceLevel, 0);
}

TEST_F(HeroGrowthTest, PromotionPricesByServerAndGrade) {
    struct Case {
        int mainServer, grade;
        int64_t gold;
        int essences, materials;
    };
    // On server 99 the gold is 20000 x grade^3, for example 20000 x 27 = 540000 at grade 3. The
    // two rows for server 1 fit 15000 x grade^2: 15000 x 16 = 240000 at grade 4.
    const Case cases[] = {
        {99, 1, 20000, 5, 2},  {99, 2, 160000, 15, 6}, {99, 3, 540000, 30, 12}, {99, 4, 1280000, 40, 16},
        {1, 1, 15000, 5, 2},   {1, 4, 240000, 20, 8},
    };
    for (const Case& c : cases) {
        Start(c.mainServer, true);
        // Looked up after Start, which sets the player up anew for the row's server; a reference
        // kept from the row before must not be used.
        UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
        hero.grade = c.grade;
        EXPECT_EQ(hero.GetPromotionAmount(), c.gold) << c.mainServer << "/" << c.grade;
        EXPECT_EQ(hero.GetUpgradeEssenceCount(), c.essences);
        EXPECT_EQ(hero.GetUpgradeMaterialCount(), c.materials);
    }
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    hero.grade = 1;  // a promoted hero would complete the mission as soon as it is current
    testsupport::SetCurrentMission(eMissionID::HeroPromote);
    // While the HeroPromote mission is current, fixed prices replace the table: 100 gold where
    // server 1 asks 15000 at grade 1, and one of each item in place of 5 and 2.
    EXPECT_EQ(hero.GetPromotionAmount(), 100);
    EXPECT_EQ(hero.GetUpgradeEssenceCount(), 1);
    EXPECT_EQ(hero.GetUpgradeMaterialCount(), 1);
    // Moves the mission off HeroPromote again, so its special prices do not outlast this test.
    testsupport::SetCurrentMission(eMissionID::Max);
}

TEST_F(HeroGrowthTest, PromotionItemsByJob) {
    // The material goes by job: a Range and an Assassin hero share one item, while the DarkMage
    // and the Knight each need another.
    EXPECT_EQ(Hero(eUnitID::Marksman).GetUpgradeMaterialItemID(), eItemID::AncientStone);
    EXPECT_EQ(Hero(eUnitID::Fencer).GetUpgradeMaterialItemID(), eItemID::AncientStone);
    EXPECT_EQ(Hero(eUnitID::Necromancer).GetUpgradeMaterialItemID(), eItemID::SpritDead);
    EXPECT_EQ(Hero(eUnitID::GrandKnight).GetUpgradeMaterialItemID(), eItemID::DragonHeart);
    ItemInfo::Ptr essence = Hero(eUnitID::GrandKnight).GetUpgradeEssence();
    ASSERT_NE(essence, nullptr);
    EXPECT_EQ(essence->itemID, eItemID::Essence);
    EXPECT_EQ(essence->itemQuality, eItemQuality::S);
}

TEST_F(HeroGrowthTest, GradeStaysWithinOneToFive) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    // Ten steps from grade 1 would reach 11; the grade stops at 5.
    for (int i = 0; i < 10; ++i) hero.IncreaseGrade();
    EXPECT_EQ(hero.grade, 5);
    EXPECT_TRUE(hero.IsHeroMaxGrade());
    hero.grade = -3;
    // One step from -3 is -2, which is lifted to 1, so the lower bound also repairs a value that
    // was already out of range.
    hero.IncreaseGrade();
    EXPECT_EQ(hero.grade, 1);
}

TEST_F(HeroGrowthTest, JewelPricesByPriceGrade) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    // Both arrays are indexed by price grade. Buying costs 500 x (grade - 1) for grades 2 to 5,
    // and raising to the top costs 500 x (5 - grade) for grades 1 to 5. Grade 3 gives 1000 in
    // both. Grade 0 is priced like 1, and so is 6, which is out of range.
    const std::array<int, 7> purchase = {0, 0, 500, 1000, 1500, 2000, 0};
    const std::array<int, 7> maxStat = {2000, 2000, 1500, 1000, 500, 0, 2000};
    for (int pg = 0; pg <= 6; ++pg) {
        hero.priceGrade = pg;
        EXPECT_EQ(hero.GetAmountForPurchase(), purchase[pg]) << pg;
        EXPECT_EQ(hero.GetAmountForMaxStat(), maxStat[pg]) << pg;
    }
    hero.priceGrade = 1;
    // Raising the price grade must also refresh the stat grades derived from it, or the hero would
    // keep the stats of column 1.
    hero.SetMaxStat();
    EXPECT_EQ(hero.priceGrade, 5);
    EXPECT_EQ(hero.baseStatGrade[0], 5);  // Knight, column 5
}

TEST_F(HeroGrowthTest, StatLevelPricesAndCaps) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    EXPECT_EQ(hero.GetAmountDustForStatLevelUp(eStatType::Attack, 0), 2);
    EXPECT_EQ(hero.GetAmountDustForStatLevelUp(eStatType::Stamina, 0), 1);
    EXPECT_EQ(hero.GetAmountDustForStatLevelUp(eStatType::Critical, 0), 5);
    // The second argument counts levels ahead of the present one: from level 0, an offset of 2
    // asks for the price of level 3.
    EXPECT_EQ(hero.GetAmountDustForStatLevelUp(eStatType::Attack, 2), UserCharacterInfo::GetAmountDustForStatByLevel(eStatType::Attack, 3));

    // An offset of 0 buys just the next level, so two calls lead to level 2.
    hero.DoStatLevelUp(eStatType::Attack, 0);
    hero.DoStatLevelUp(eStatType::Attack, 0);
    EXPECT_EQ(hero.GetStatLevel(eStatType::Attack), 2);
    // The total adds up the levels bought so far: 2 for the first, plus the price of the second.
    EXPECT_EQ(hero.GetTotalDustAmountForStatLevelUp(), 2 + UserCharacterInfo::GetAmountDustForStatByLevel(eStatType::Attack, 2));

    // Critical stops at 200, so 199 is the last level that can still rise.
    hero.statLevel[static_cast<int>(eStatType::Critical)] = 199;
    EXPECT_TRUE(hero.CanStatLevelUp(eStatType::Critical));
    hero.statLevel[static_cast<int>(eStatType::Critical)] = 200;
    EXPECT_FALSE(hero.CanStatLevelUp(eStatType::Critical));
    // Index 0 is Attack, which has no such cap: even level 100000 may go on.
    hero.statLevel[0] = 100000;
    EXPECT_TRUE(hero.CanStatLevelUp(eStatType::Attack));
    hero.ResetAllStatLevel();
    EXPECT_EQ(hero.GetTotalDustAmountForStatLevelUp(), 0);
}

TEST_F(HeroGrowthTest, SkillResetRefundsTheGoldPaid) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    hero.ResetAllSkill();
    // A reset goes back to level 1, not 0. Level 1 is therefore free, and a freshly reset hero has
    // nothing to refund.
    for (const auto& skill : hero.heroSkillList) EXPECT_EQ(skill->level, 1);
    EXPECT_EQ(hero.GetRefundAmountGoldForSkill(), 0);
    hero.heroSkillList[0]->level = 2;  // HeroSmash, price factor 2
    hero.heroSkillList[1]->level = 10;
    EXPECT_EQ(hero.heroSkillList[0]->GetCost(2), 894);  // ToLong(20^1.5 x 2 x 5)
    // The other three skills are still at level 1 and add nothing, so the total is the sum of
    // these two.
    EXPECT_EQ(hero.GetRefundAmountGoldForSkill(),
              hero.heroSkillList[0]->GetRefundAmount(2) + hero.heroSkillList[1]->GetRefundAmount(10));
}

TEST_F(HeroGrowthTest, LevelUpGivesTheLiveUnitTheGainedMaximumHp) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    auto* go = engine::GameObject::Create("unit");
    Unit* unit = go->AddComponent<Unit>();
    unit->characterInfo = &hero;
    unit->unitLevelType = eUnitLevelType::Hero;
    unit->SetHP(20);
    // Set after SetHP and far above the present HP, so that the gain is not cut off at the
    // maximum.
    unit->maxHP = 1000;  // room to grow
    UnitManager::Instance()->allyList.push_back(unit);

    const int64_t before = hero.GetTotalStatLongValue(eStatType::Stamina);
    hero.DoLevelUp(10);
    EXPECT_EQ(hero.level, 11);
    // A level-up adds the gained stamina as plain points, so the unit keeps its 20 HP and gets the
    // difference on top. A change of equipment keeps the HP share instead.
    EXPECT_EQ(unit->curHP, 20 + hero.GetTotalStatLongValue(eStatType::Stamina) - before);

    unit->curHP = 0;  // dead
    const int64_t hp = unit->curHP;
    // Adding the gain to a unit at 0 HP would bring it back to life.
    hero.DoLevelUp(1);
    EXPECT_EQ(unit->curHP, hp);  // a dead unit is left alone
}
