// The hero encyclopedia through its widgets: the job filter, a hero's detail with the stat animation and
// the radar's corner order, and the purchase for jewels by price grade.
#include <algorithm>

#include "combat/SkillData.h"
#include "core/Locale.h"
#include "heroes/AllHeroItem.h"
#include "heroes/AllHeroList.h"
#include "heroes/HeroInfoItem.h"
#include "heroes/HeroInfoUI.h"
#include "heroes/HeroJobButtonItem.h"
#include "heroes/HeroTeamFixture.h"
#include "heroes/SkillItem.h"
#include "player/UserCharacterData.h"
#include "ui/NeedAssetQuestion.h"
#include "ui/ToolTip.h"
#include "widgets/Button.h"
#include "widgets/RadarPolygon.h"
#include "widgets/Sprite.h"
#include "support/Missions.h"

namespace {

using K = eMessageBoxType;

// Runs the hero encyclopedia window through its own widgets, from the list and job filter to a
// hero's detail and the purchase. SetUp creates the window, shows it through the message box stack
// and only then takes the current list. A test sets a hero's price grade or the jewel balance,
// chooses the hero through its row and taps purchase, then checks the window, the player's data
// and, for a jewel purchase, the hero info strip as well. Choosing comes after the grade is set,
// because the price is read from the label that the choice fills.
class HeroPurchaseTest : public HeroTeamTest {
protected:
    void SetUp() override {
        HeroTeamTest::SetUp();
        AllHeroList::InitWindow();
        stack->Show(nullptr, K::AllHeroList);
        list = AllHeroList::Current();
        ASSERT_TRUE(list);
    }
    // Finds the row by the hero's address and gives null if no row shows that hero; rows hidden by
    // the job filter are still found.
    AllHeroItem* RowOf(const UserCharacterInfo* hero) {
        for (const auto& ref : list->allHeroList)
            if (ref && ref->GetHero() == hero) return ref.get();
        return nullptr;
    }
    // Clears the selection first, because tapping the hero already shown does not restart its
    // detail; a test that changes the grade of one hero and chooses it again would otherwise meet
    // the old display.
    void Choose(UserCharacterInfo* hero) {
        list->selectedHero = nullptr;
        ASSERT_TRUE(RowOf(hero));
        RowOf(hero)->OnClick_Item();
    }
    // UpdateAsset takes a change and not a total, so going from 999 to 1000 adds 1.
    void SetJewels(int64_t n) { data->UpdateAsset(eAssetType::Jewel, n - data->GetAssetAmount(eAssetType::Jewel)); }
    // A running total, which is why the tests compare it before and after a purchase.
    int64_t TeamMemberCount() { return user->archivementData.GetAccumulateCount(eArchivementID::TeamMember); }

    AllHeroList* list = nullptr;
};

TEST_F(HeroPurchaseTest, OpeningListsEveryHeroOwnedFirstAndSelectsTheFirst) {
    EXPECT_TRUE(AllHeroList::IsShow());
    EXPECT_EQ(list->title->text(), Locale::Text("영웅 도감"));
    ASSERT_EQ(list->heroJobButtonList.size(), 10u);
    EXPECT_EQ(list->heroJobButtonList[0]->jobName->text(), Locale::Text("전체"));
    // The chosen filter wears button_off and the others button_on, the reverse of what the sprite
    // names suggest.
    EXPECT_EQ(list->heroJobButtonList[0]->frame->spriteName(), "button_off");
    EXPECT_EQ(list->heroJobButtonList[1]->frame->spriteName(), "button_on");
    ASSERT_EQ(list->allHeroList.size(), user->userCharacterData.characterList.size());
    // The four owned heroes first, by their place in the formation in use.
    EXPECT_EQ(list->allHeroList[0]->GetHero(), Hero(eUnitID::GrandKnight));
    EXPECT_EQ(list->allHeroList[3]->GetHero(), Hero(eUnitID::Marksman));
    EXPECT_TRUE(list->allHeroList[3]->purchasedFrame->activeSelf());
    // Four heroes are owned, so rows 0 to 3 carry the purchased frame and row 4 is the first
    // without it.
    EXPECT_FALSE(list->allHeroList[4]->purchasedFrame->activeSelf());
    EXPECT_EQ(list->selectedHero, Hero(eUnitID::GrandKnight));
    EXPECT_TRUE(list->allHeroList[0]->selectFrame->activeSelf());
    EXPECT_FALSE(list->purchaseObject->activeSelf());  // owned

    list->heroJobButtonList[6]->OnClick_Select();  // the sixth job: Mage
    EXPECT_EQ(list->heroJobButtonList[6]->frame->spriteName(), "button_off");
    EXPECT_EQ(list->heroJobButtonList[0]->frame->spriteName(), "button_on");
    // The filter hides rows and does not remove them, so the list keeps its full length and each
    // row's active state has to match its job.
    for (const auto& row : list->allHeroList)
        EXPECT_EQ(row->gameObject()->activeSelf(), row->GetHero()->GetJob() == eUnitJob::Mage);
    // The knight selected at opening is no mage, so the filter must also move the selection to a
    // hero it shows.
    ASSERT_TRUE(list->selectedHero);
    EXPECT_EQ(list->selectedHero->GetJob(), eUnitJob::Mage);
}

// Grades 2 to 5 cost (grade - 1) * 500 jewels, so grade 4 gives 1500; the grades tried on either
// side, 0, 1 and 6, are free.
TEST_F(HeroPurchaseTest, PriceByPriceGrade) {
    UserCharacterInfo* hero = Hero(eUnitID::Master);
    const std::pair<int, std::string> cases[] = {{0, "무료"}, {1, "무료"}, {2, "500"},  {3, "1000"},
                                                 {4, "1500"}, {5, "2000"}, {6, "무료"}};
    for (const auto& [grade, shown] : cases) {
        hero->priceGrade = grade;
        Choose(hero);
        // Only the word for free goes through the locale; the numbers are compared as written.
        const std::string expected = shown == "무료" ? Locale::Text("무료") : shown;
        EXPECT_EQ(list->purchaseAmount->text(), expected) << grade;
        EXPECT_TRUE(list->purchaseObject->activeSelf());
    }
}

// Follows one mage's detail in time: the values first stand at zero, the skill rows are there
// after 0.1 s, and the graph starts at 0.25 s and runs to its final shape.
TEST_F(HeroPurchaseTest, DetailShowsWeaponArmourAndTheRadarInCornerOrder) {
    UserCharacterInfo* mage = OfJob(eUnitJob::Mage, 1)[0];
    // Set before SetDefaultStat, since the stat grades checked below are those of a price-grade-2
    // mage.
    mage->priceGrade = 2;
    UserCharacterData::SetDefaultStat(*mage);
    Choose(mage);
    EXPECT_EQ(list->heroName->text(), mage->GetHeroName() + " - " + mage->GetJobName());
    EXPECT_EQ(list->heroWeapon->text(), Locale::Text("주무기") + ": " + Util::GetWeaponString(eUnitJob::Mage));
    EXPECT_TRUE(list->heroArmorIcon[0]->gameObject()->activeSelf());   // fabric
    EXPECT_FALSE(list->heroArmorIcon[1]->gameObject()->activeSelf());  // a mage wears nothing heavier
    EXPECT_EQ(list->statValue[0]->text(), "0");
    EXPECT_EQ(list->statValue[5]->text(), "0%");
    // Checked before any time passes, while the graph is still waiting to start.
    EXPECT_FALSE(list->statGraph->activeSelf());

    Seconds(0.1);
    const auto& rows = list->skillListGrid->gameObject()->children();
    // All five skills are listed here, including those a grade 1 hero does not use yet.
    ASSERT_EQ(rows.size(), 5u);
    // Each row is the skill's icon; a tap opens the tooltip window with its name and description.
    SkillItem* first = rows[0]->GetComponent<SkillItem>();
    ASSERT_NE(first, nullptr);
    const auto& skill = mage->GetAllSkillList()[0];
    EXPECT_EQ(first->skill, skill);
    EXPECT_EQ(first->icon->spriteName(), skill->GetIcon());
    first->OnClick_Item();
    engine::Engine::RunFrames(2);  // the tooltip window shows itself once placed
    ToolTip* tip = ToolTip::Instance();
    EXPECT_TRUE(tip->windowObject->activeSelf());
    EXPECT_EQ(tip->windowTitle->text(), skill->GetSkillName());
    EXPECT_EQ(tip->windowText->text(), skill->GetToolTipSkillDescription(0));
    // Together with the 0.1 s and the two frames above, this passes the 0.25 s mark.
    Seconds(0.2);  // the graph starts 0.25 s after the choice
    EXPECT_TRUE(list->statGraph->activeSelf());
    // Gives the animation time to end, so that the corner values read below are final.
    Seconds(0.3);
    // Grades of a price-grade-2 mage: Attack 5, Stamina 2, Defence 2, MagicDefence 4, Critical 2, Haste 1,
    // Cooltime 5, Tough 1; corners MagicDefence, Cooltime, Critical, Tough, Haste, Defence, Attack, Stamina.
    const std::vector<float> corners = {0.8f, 1.0f, 0.4f, 0.2f, 0.2f, 0.4f, 1.0f, 0.4f};
    // A corner is the grade divided by 5: MagicDefence 4 gives 0.8 and Cooltime 5 gives 1.0. The
    // sizes must match before the loop indexes both lists.
    ASSERT_EQ(list->statPolygon->values().size(), corners.size());
    for (size_t k = 0; k < corners.size(); ++k) EXPECT_FLOAT_EQ(list->statPolygon->values()[k], corners[k]) << k;
    for (int i = 4; i < 8; ++i) EXPECT_EQ(list->statValue[i]->text().back(), '%') << i;
    EXPECT_NE(list->statValue[0]->text(), "0");

    // Choosing the hero shown again does not restart the graph.
    RowOf(mage)->OnClick_Item();
    // Read with no frame in between, so a graph started over by the tap would not yet be back at
    // its full value.
    EXPECT_FLOAT_EQ(list->statPolygon->values()[0], 0.8f);
}

// Tries the purchase one jewel short and then with the exact price, and follows a success into the
// list, the counter, the toast and the hero info strip.
TEST_F(HeroPurchaseTest, BuyingForJewelsNeedsThemAllAndCountsTheTeamMember) {
    UserCharacterInfo* hero = Hero(eUnitID::Hknight);
    // Grade 3 costs 1000, which makes 999 exactly one too few.
    ASSERT_EQ(hero->priceGrade, 3);
    SetJewels(999);
    Choose(hero);
    const int64_t members = TeamMemberCount();
    // Puts a known value in the save timer; finding it unchanged at the end shows that the
    // purchase did not touch it.
    const float saveTimer = data->sumTimeForSave = 7;
    list->OnClick_Purchase();
    ASSERT_TRUE(stack->IsShowMessageBox(K::NeedAssetQuestion));
    auto* question = Window<NeedAssetQuestion>(K::NeedAssetQuestion);
    EXPECT_EQ(question->amount, 1000);
    EXPECT_EQ(question->title->text(), Locale::Text("영웅 구입"));
    EXPECT_FALSE(question->buttonOK->isEnabled());

    SetJewels(1000);
    // The question is already open when the jewels arrive, so its button must be refreshed before
    // it can be enabled.
    question->UpdateButton();
    ASSERT_TRUE(question->buttonOK->isEnabled());
    question->OnClick_Purchase();
    EXPECT_TRUE(hero->purchased);
    EXPECT_TRUE(hero->beforePurchased);
    // The price equals the whole balance, so nothing may remain.
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 0);
    EXPECT_EQ(TeamMemberCount(), members + 1);
    EXPECT_FALSE(list->purchaseObject->activeSelf());
    EXPECT_TRUE(RowOf(hero)->purchasedFrame->activeSelf());
    EXPECT_EQ(ToastText(), Locale::Text("영웅을 구매했습니다."));
    HeroInfoUI* info = HeroInfoUI::Live();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->heroList.empty());  // the strip goes at once and comes back 0.1 s later
    Seconds(0.2);
    const bool inStrip = std::any_of(info->heroList.begin(), info->heroList.end(),
                                     [&](const auto& row) { return row && row->hero == hero; });
    EXPECT_TRUE(inStrip);
    EXPECT_EQ(data->sumTimeForSave, saveTimer);  // the periodic save carries it
    EXPECT_EQ(hero->allPosition, eUnitPosition::None);  // placing is the team panel's
}

TEST_F(HeroPurchaseTest, CancellingTheQuestionBuysNothing) {
    UserCharacterInfo* hero = Hero(eUnitID::NightBlade);
    // More than enough jewels, so only the cancel can be what stops the purchase.
    SetJewels(5000);
    // Set before the choice, because choosing a hero during this mission is what points the arrow
    // at the purchase frame.
    testsupport::SetCurrentMission(eMissionID::HeroPurchase);
    Choose(hero);
    EXPECT_EQ(SelectArrow::Target(), list->purchaseFrame.get());
    list->OnClick_Purchase();
    stack->CloseMessageBox(eMessageBoxResult::Cancel);
    EXPECT_FALSE(hero->purchased);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 5000);
    // The mission is still open after the cancel, so the arrow must point at the purchase frame as
    // before.
    EXPECT_EQ(SelectArrow::Target(), list->purchaseFrame.get());
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), eMissionID::HeroPurchase);
}

// Free heroes skip the question window. In this table grade 6 adds one to the team member count,
// while grades 1 and 0 add nothing.
TEST_F(HeroPurchaseTest, FreeHeroesAreBoughtAtOnceAndOnlyGradeOneGoesUncounted) {
    for (const auto& [grade, counted] : std::vector<std::pair<int, int>>{{1, 0}, {6, 1}, {0, 0}}) {
        UserCharacterInfo* hero = Hero(eUnitID::Master);
        // The same hero serves every pass, so its purchase is undone before the next one.
        hero->purchased = false;
        hero->priceGrade = grade;
        Choose(hero);
        // Taken anew in each pass, because the grade 6 purchase raises the total for the pass
        // after it.
        const int64_t members = TeamMemberCount();
        list->OnClick_Purchase();
        EXPECT_FALSE(stack->IsShowMessageBox(K::NeedAssetQuestion)) << grade;
        EXPECT_TRUE(hero->purchased) << grade;
        EXPECT_EQ(TeamMemberCount(), members + counted) << grade;
    }
}

}  // namespace
