// The hero info view: reinforce for rebirth points, skill levels for gold, stat levels for soul dust.
#include "HeroWindowsFixture.h"
#include "combat/SkillData.h"
#include "core/UnitVocabulary.h"
#include "heroes/HeroInfoAbility.h"
#include "heroes/HeroInfoAbilityItem.h"
#include "heroes/HeroInfoItem.h"
#include "heroes/HeroInfoSkillItem.h"
#include "heroes/HeroInfoSkillList.h"
#include "heroes/HeroUI.h"
#include "heroes/SkillInfo.h"
#include "ui/ToolTip.h"
#include "support/Missions.h"

using K = eMessageBoxType;

// Drives the hero info view by calling its tap handlers directly and reading back labels, button
// states, levels and balances. SetUp opens the view for the first hero and waits until the skill
// rows exist. A test then usually sets a balance or level, refreshes the widget, taps it and
// compares both the display and the player's data. Refreshes matter because the tests change
// assets and levels behind the widgets, and waits matter because rows and tooltips arrive some
// frames after the call that asks for them.
class HeroInfoTest : public HeroWindowsTest {
protected:
    void SetUp() override {
        HeroWindowsTest::SetUp();
        hero = FirstHero();
        // A fatal failure here ends SetUp, and googletest then skips the test body, so no test
        // runs on a null view.
        ASSERT_NE(view, nullptr);
        HeroUI::ShowHeroInfo(hero);  // the hero tab's road into the view
        Seconds(0.2);                // the skill rows come 0.1 s later
    }
    // Gives null when the list is missing or shorter than asked, so a caller can assert on the row
    // instead of reading past the end.
    HeroInfoSkillItem* SkillRow(size_t i) {
        HeroInfoSkillList* list = view->skillList.get();
        return list && i < list->skillList.size() ? list->skillList[i].get() : nullptr;
    }
    // Uses the stat's enum value as the row index, so the rows must stand in enum order;
    // eStatType::Max then reaches the battle-power row.
    HeroInfoAbilityItem* AbilityRow(eStatType stat) {
        HeroInfoAbility* a = view->ability.get();
        const auto i = static_cast<size_t>(stat);
        return a && i < a->itemList.size() ? a->itemList[i].get() : nullptr;
    }
    UserCharacterInfo* hero = nullptr;
};

TEST_F(HeroInfoTest, ReinforcePaysRebirthPointsAndShowsTheExtraPanelForFiveSeconds) {
    ASSERT_TRUE(view->IsShow());
    EXPECT_EQ(Text(view->reinforceLabel), "") << "reinforce level 0 shows nothing";
    EXPECT_EQ(Text(view->reinforcePrice[0]), "2");
    // The terms fit (2*(level+1))^1.2 rounded to the nearest whole: level 2 gives 6^1.2 = 8.59, so
    // 9, and level 4 gives 10^1.2 = 15.85, so 16.
    EXPECT_EQ(Text(view->reinforcePrice[1]), "184");  // 2+5+9+12+16+20+24+28+32+36
    EXPECT_EQ(Text(view->reinforceButtonLabel[1]), "강화 +10");
    EXPECT_EQ(view->StarCount(), 1);

    // UpdateAsset adds to the balance; 100 points cover the 2 of +1 but not the 184 of +10, so the
    // two buttons must differ.
    data->UpdateAsset(eAssetType::RebirthPoint, 100);
    view->UpdateReinforceButton();
    EXPECT_TRUE(Enabled(view->reinforceButton[0]));
    EXPECT_FALSE(Enabled(view->reinforceButton[1]));

    view->OnClick_Reinforce10();  // 184 > 100: the shortage window, nothing paid
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughAssetConfirm));
    EXPECT_EQ(data->GetAssetAmount(eAssetType::RebirthPoint), 100);
    EXPECT_EQ(hero->reinforceLevel, 0);
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Seconds(0.5);

    // Set before the tap, because the reinforce itself has to complete the mission.
    testsupport::SetCurrentMission(eMissionID::HeroReinforce);
    view->OnClick_Reinforce1();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::RebirthPoint), 98);
    EXPECT_EQ(hero->reinforceLevel, 1);
    EXPECT_EQ(Text(view->reinforceLabel), "+1");
    EXPECT_EQ(Text(view->reinforcePrice[0]), "5") << "the next level costs (2*2)^1.2";
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), eMissionID::Max) << "+1 completes the mission";
    EXPECT_TRUE(Active(view->otherButtonContainer));

    view->OnClick_Tab2();  // ignored while the extra panel shows
    EXPECT_EQ(view->currentTabIndex, 0);
    // A little over the five seconds the panel stays, so the second tab tap is accepted.
    Seconds(5.2);
    EXPECT_FALSE(Active(view->otherButtonContainer));
    view->OnClick_Tab2();
    EXPECT_EQ(view->currentTabIndex, 1);
}

// Each stat help must put that stat's name in the one shared tooltip, and the job button must put
// the hero's job name there.
TEST_F(HeroInfoTest, StatHelpAndJobTooltipsNameWhatTheyStandBeside) {
    ToolTip* tip = ToolTip::Instance();
    struct Case {
        // Lambdas without captures convert to plain function pointers, which lets one table hold
        // all four handlers.
        void (*tap)(HeroInfoUI*);
        eStatType stat;
        int anchor;
    };
    const Case cases[] = {{[](HeroInfoUI* v) { v->OnClick_HelpAttack(); }, eStatType::Attack, 0},
                          {[](HeroInfoUI* v) { v->OnClick_HelpStamina(); }, eStatType::Stamina, 1},
                          {[](HeroInfoUI* v) { v->OnClick_HelpDefence(); }, eStatType::Defence, 2},
                          {[](HeroInfoUI* v) { v->OnClick_HelpMDefence(); }, eStatType::MagicDefence, 3}};
    for (const Case& c : cases) {
        // Switched on again for every case, since the previous help hid it and the check below
        // would otherwise prove nothing.
        view->otherButtonContainer->SetActive(true);
        c.tap(view);
        Seconds(0.1);  // the tooltip places itself and takes its text a frame later
        EXPECT_FALSE(Active(view->otherButtonContainer)) << c.anchor << ": a help hides the extra panel";
        EXPECT_TRUE(Active(tip->tooltipObject)) << c.anchor;
        EXPECT_EQ(Text(tip->text), Util::GetStatName(c.stat, true)) << c.anchor;
    }
    view->OnClick_JobInfo();
    Seconds(0.1);
    EXPECT_EQ(Text(tip->text), hero->GetJobName());
}

// Follows one skill through paid, unaffordable, limited and unlimited level-ups, first in its row
// and then in the detail window.
TEST_F(HeroInfoTest, SkillRowsLevelForGoldUpToTheirLimit) {
    ASSERT_EQ(view->skillList->skillList.size(), 3u) << "grade 1 uses its first three skills";
    HeroInfoSkillItem* row = SkillRow(0);
    ASSERT_NE(row, nullptr);
    SkillData* skill = row->skill;
    // Factor, level and limit are fixed so that the prices below depend on the level alone.
    skill->costFactor = 1.0f;
    skill->level = 1;
    skill->limitLevel = 3;
    // Adds the difference to 1000, whatever the player held before.
    data->UpdateAsset(eAssetType::Gold, 1000 - data->GetAssetAmount(eAssetType::Gold));
    row->UpdateInfo();
    EXPECT_EQ(Text(row->skillName), skill->GetSkillName() + " Lv.1");
    // The base uses level + 1: 20^1.5 = 89.44, times 5 is 447.2, shown as 447; 1000 - 447 leaves
    // the 553 checked after the tap.
    EXPECT_EQ(Text(row->assetAmount), "447");  // (10*2)^1.5*5 on main server 5
    EXPECT_EQ(Text(row->levelUpLabel), "+1 레벨업");
    EXPECT_TRUE(Enabled(row->levelUpButton));
    EXPECT_FALSE(Active(row->buttonCollider));

    row->OnClick_LevelUp();
    EXPECT_EQ(skill->level, 2);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), 553);
    // 30^1.5 * 5 = 821.6, so the price is rounded to the nearest whole and not cut down.
    EXPECT_EQ(Text(row->assetAmount), "822");  // (10*3)^1.5*5
    EXPECT_FALSE(Enabled(row->levelUpButton)) << "553 gold is short of 822";
    EXPECT_TRUE(Active(row->buttonCollider));
    // The direct call gets past the disabled button, so the handler has to check the balance
    // itself.
    row->OnClick_LevelUp();
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughAssetConfirm));
    EXPECT_EQ(skill->level, 2);
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Seconds(0.5);

    data->UpdateAsset(eAssetType::Gold, 100000);
    row->OnClick_LevelUp();
    EXPECT_EQ(skill->level, 3);
    row->UpdateInfo();
    // About 99,700 gold is left and the next level would cost 1265, so only the limit can switch
    // the button off.
    EXPECT_FALSE(Enabled(row->levelUpButton)) << "level 3 is the skill's limit";

    // The detail window of the same skill: +10 is past the limit, and another player's skill shows no price.
    skill->limitLevel = 0;
    // With limitLevel at 0 the skill levels on past 3 and +10 is enabled, so 0 acts as no limit.
    row->OnClick_Item();
    SkillInfo* detail = Window<SkillInfo>(K::SkillInfo);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(Enabled(detail->buttonLevelUp[1]));
    detail->OnClick_LevelUp1();
    EXPECT_EQ(skill->level, 4);
    // Shows the same affordable skill again with false as the second argument, which alone turns
    // both prices to dashes and both buttons off.
    detail->Show(skill, false);
    EXPECT_EQ(Text(detail->amount[0]), "-");
    EXPECT_EQ(Text(detail->amount[1]), "-");
    EXPECT_FALSE(Enabled(detail->buttonLevelUp[0]));
    EXPECT_FALSE(Enabled(detail->buttonLevelUp[1]));
}

TEST_F(HeroInfoTest, StatRowsLevelForSoulDustUntilTheFractionalCap) {
    view->OnClick_Tab2();
    Seconds(0.2);
    HeroInfoAbilityItem* attack = AbilityRow(eStatType::Attack);
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(view->ability->itemList.size(), 15u);
    // Level 0 costs ceil(1^1.2 * 2) = 2; after one level 2^1.2 * 2 = 4.59 rounds up to 5.
    EXPECT_EQ(Text(attack->amount), "x2");
    EXPECT_FALSE(Enabled(attack->buttonFrame)) << "no soul dust in the bag";
    attack->OnClick_StatLevelUp();
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughItemConfirm));
    EXPECT_EQ(hero->GetStatLevel(eStatType::Attack), 0);
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Seconds(0.5);

    ASSERT_TRUE(Bag()->AddItem(Catalogue(eItemID::DustOfSoul, 10)));
    // The bag was filled behind the row's back, so the row must be refreshed before its button is
    // read.
    attack->UpdateInfo();
    EXPECT_TRUE(Enabled(attack->buttonFrame));
    attack->OnClick_StatLevelUp();
    EXPECT_EQ(hero->GetStatLevel(eStatType::Attack), 1);
    EXPECT_EQ(BagCount(eItemID::DustOfSoul), 8);
    EXPECT_EQ(Text(attack->amount), "x5");  // ceil(2^1.2 * 2)
    // Matches only the start of the bonus text, leaving its amount open.
    EXPECT_NE(Text(attack->title).find("(1 lv, +"), std::string::npos);

    // The battle-power row and the maximum column.
    HeroInfoAbilityItem* power = AbilityRow(eStatType::Max);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(Text(power->title), "전투력");
    EXPECT_EQ(Text(power->maxValue), "-");
    EXPECT_EQ(Text(AbilityRow(eStatType::CriticalDamage)->maxValue), "500%");
    EXPECT_EQ(Text(AbilityRow(eStatType::Critical)->maxValue), "170%");
    EXPECT_EQ(Text(attack->maxValue), "-");

    // A fractional stat whose level bonus reached the cap keeps its button, disabled.
    for (int s = 4; s < 14; ++s) {
        const auto stat = static_cast<eStatType>(s);
        // Skips stats this hero's job cannot level; the break below ends the loop after the first
        // one that qualifies.
        if (!Util::CanStatLevelUp(hero->GetJob(), stat)) continue;
        HeroInfoAbilityItem* row = AbilityRow(stat);
        ASSERT_TRUE(Bag()->AddItem(Catalogue(eItemID::DustOfSoul, 9000)));
        while (hero->CanStatLevelUp(stat)) hero->DoStatLevelUp(stat, 0);
        // The levels were raised on the hero directly, so the row has to read them again.
        row->UpdateStatInfo();
        EXPECT_TRUE(Active(row->buttonContainer));
        EXPECT_FALSE(Enabled(row->buttonFrame));
        const int level = hero->GetStatLevel(stat);
        row->OnClick_StatLevelUp();
        EXPECT_EQ(hero->GetStatLevel(stat), level);
        break;
    }
}

TEST_F(HeroInfoTest, TheStripSwitchesHeroesWithOneRowSelected) {
    const auto heroes = user->userCharacterData.GetAllPurchasedCharacterListForCharacterInventory(true, false);
    ASSERT_EQ(view->heroList.size(), heroes.size());
    // Collects every selected row in strip order, so a second selected row fails the comparison as
    // surely as a missing one.
    auto selected = [this] {
        std::vector<UserCharacterInfo*> out;
        for (const auto& r : view->heroList)
            if (r->IsSelected()) out.push_back(r->hero);
        return out;
    };
    EXPECT_EQ(selected(), std::vector<UserCharacterInfo*>{hero});
    // Needs at least three purchased heroes.
    view->heroList[2]->OnClick_Item();
    EXPECT_EQ(view->hero, heroes[2]);
    EXPECT_EQ(selected(), std::vector<UserCharacterInfo*>{heroes[2]});
    EXPECT_EQ(Text(view->nameLabel), heroes[2]->GetHeroName() + "   등급:");

    // After a rebuild no row is selected until the next showing.
    view->UpdateHeroList();
    Seconds(0.2);
    EXPECT_EQ(view->heroList.size(), heroes.size());
    // The rebuilt rows are all present, yet the selection made before the rebuild is not carried
    // over to them.
    EXPECT_TRUE(selected().empty());

    view->OnClick_Close();
    EXPECT_FALSE(view->IsShow());
}
