// The quest tab: quests open in list order, the three level-up buttons, the automation offer and the
// quest missions it points the arrow for and completes.
#include "quests/QuestData.h"
#include "quests/QuestUiFixture.h"

namespace {

using M = eMissionID;

class QuestTabTest : public QuestUiTest {
protected:
    void SetUp() override {
        QuestUiTest::SetUp();
        // With no mission current, a test sees arrow moves and completions just for the mission it
        // sets itself afterwards.
        testsupport::SetCurrentMission(M::Max);
    }
    // The index counts from 0 and matches Row(i), so Quest(0) is the data behind the first row.
    QuestInfo& Quest(int i) { return user->questData.questList.at(static_cast<size_t>(i)); }
    // UpdateAsset takes a change and not a total, so the difference to the wanted amount is
    // passed: from 34 silver, SetSilver(100) adds 66. A lower target gives a negative change.
    void SetSilver(int64_t amount) { data->UpdateAsset(eAssetType::Silver, amount - Amount(eAssetType::Silver)); }
};

TEST_F(QuestTabTest, QuestsOpenOneAfterTheOtherAndTheFirstOpeningIsAMission) {
    testsupport::SetCurrentMission(M::QuestOpen);
    // Today's quest made the quest openings, its step far off, so that the opening counts.
    ASSERT_TRUE(user->dailyQuestData.SetData(""));  // set up for today, so no renewal undoes the change
    user->dailyQuestData.dailyQuestInfo.dailyQuestID = eDailyQuestID::UnlockQuests;
    user->dailyQuestData.dailyQuestInfo.needAmountForComplete = {100, 100, 100};
    SetSilver(1000);
    // The mission, the daily quest and the silver are set before the tab is shown, because the
    // arrow and the button states are read right after it.
    tab->Show(false);
    ASSERT_EQ(tab->questItemList.size(), 11u);
    EXPECT_EQ(SelectArrow::Target(), Row(0)->activeFrame->gameObject());
    EXPECT_EQ(SelectArrow::Depth(), 300);
    EXPECT_TRUE(Enabled(Row(0)->button[0]));
    EXPECT_FALSE(Enabled(Row(1)->button[0])) << "affordable, but not next";
    EXPECT_EQ(Text(Row(0)->buttonAmount[0]), "22");

    // The handler is called directly, past the disabled button, so the handler itself has to
    // refuse a quest whose predecessor is still closed.
    Row(1)->OnClick_LevelUp1();
    EXPECT_FALSE(Quest(1).isOpen);
    // On a closed row this button opens the quest for 22. Once it is open the same button levels
    // up, which is why its amount reads 4 at the end.
    Row(0)->OnClick_LevelUp1();
    EXPECT_TRUE(Quest(0).isOpen);
    EXPECT_EQ(Amount(eAssetType::Silver), 1000 - 22);
    EXPECT_FALSE(SelectArrow::IsShow());
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), M::Max) << "QuestOpen is completed";
    EXPECT_EQ(user->dailyQuestData.dailyQuestInfo.questProgress, 1) << "the opening counts for today's UnlockQuests";
    EXPECT_TRUE(Enabled(Row(1)->button[0])) << "the second is next now";
    EXPECT_EQ(Text(Row(0)->level), "Lv 1");
    EXPECT_EQ(Text(Row(0)->buttonAmount[0]), "4") << "the open row's main button levels up";
}

TEST_F(QuestTabTest, TheMaximumLevelUpTakesWhatTheSilverCoversUpToAThousand) {
    tab->Show(false);  // the rows run while shown
    Quest(0).DoOpen();
    const struct {
        int64_t silver;
        int levels;
    } cases[] = {{3, 0}, {44, 5}, {58, 5}, {59, 6}, {2479950, 1000}};  // 4, 11, 20, 31, 44, 59 ...
    // The steps from level 1 cost 4, 7, 9, 11, 13 and 15, so five levels cost 44 and the sixth
    // brings the sum to 59; 58 therefore still buys five. The last amount would cover about 1,500
    // steps, so there the limit of a thousand decides and silver is left over. Level and silver
    // are set anew each round because the price depends on the level.
    for (const auto& c : cases) {
        Quest(0).level = 1;
        SetSilver(c.silver);
        Row(0)->OnClick_LevelUp3();
        EXPECT_EQ(Quest(0).level, 1 + c.levels) << c.silver;
    }
    EXPECT_EQ(Amount(eAssetType::Silver), 2479950 - 1103300) << "a thousand levels cost 1,103,300";
    EXPECT_TRUE(Row(0)->otherButton->activeSelf());
    Seconds(5.2);
    EXPECT_FALSE(Row(0)->otherButton->activeSelf()) << "the extra buttons go 5 s after the last level-up";

    Quest(0).level = 1500;
    // The level was written straight into the data, so the row has to be told to redraw. From
    // 1,000 on the label is shortened, and 999 still shows in full.
    Row(0)->UpdateInfo();
    EXPECT_EQ(Text(Row(0)->level), "Lv 1.5a");
    Quest(0).level = 999;
    Row(0)->UpdateInfo();
    EXPECT_EQ(Text(Row(0)->level), "Lv 999");
}

TEST_F(QuestTabTest, AutomatingCompletesItsMissionAndTheQuestPaysByItself) {
    testsupport::SetCurrentMission(M::SetQuestAuto);
    tab->Show(false);
    EXPECT_EQ(SelectArrow::Target(), tab->activeFrame->gameObject());
    SetSilver(100);
    // The silver would cover the price of 66, so the refusal comes from the closed quest alone and
    // nothing is charged.
    tab->OnClick_AutoQuestGold();
    EXPECT_EQ(NormalToast(), "퀘스트를 먼저 오픈해주세요.") << "the first quest is still closed";
    EXPECT_EQ(Amount(eAssetType::Silver), 100);

    Quest(0).DoOpen();
    tab->OnClick_AutoQuestGold();
    EXPECT_TRUE(Quest(0).isAuto);
    EXPECT_EQ(Amount(eAssetType::Silver), 100 - 66);
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), M::Max) << "SetQuestAuto is completed";
    // Automating costs three times the opening price, 3 x 22 = 66 for the first quest. The offer
    // then moves to the next row and its silver label shows that quest's own price.
    EXPECT_EQ(tab->nextAutoQuestItem.get(), Row(1));
    EXPECT_EQ(Text(tab->assetAmount[1]), "843");

    Quest(1).DoOpen();
    // The quest is opened first and the jewels are emptied, so that the missing jewels are the one
    // reason left for a refusal.
    data->UpdateAsset(eAssetType::Jewel, -Amount(eAssetType::Jewel));
    tab->OnClick_AutoQuestJewel();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::NotEnoughAssetConfirm)) << "5 jewels are not there";
    EXPECT_FALSE(Quest(1).isAuto);
    stack->CloseMessageBox();

    // Every quest automated: the silver button completes the mission all the same.
    for (QuestInfo& q : user->questData.questList) q.isOpen = q.isAuto = true;
    // The flags were set in the data without the tab's handlers, so the offer is cleared by hand
    // to match a list with nothing left to automate.
    tab->nextAutoQuestItem.reset();
    testsupport::SetCurrentMission(M::ReSetQuestAuto);
    tab->OnClick_AutoQuestGold();
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), M::Max);
}

TEST_F(QuestTabTest, AfterARebirthWithTheNeedleTheOfferIsTheSecondQuest) {
    for (UserArtifactInfo& a : user->userArtifactData.artifactList)
        if (a.abilityType == eArtifactAbilityType::GoldenFishingNeedle) a.purchased = a.allocated = true;
    // The data is reset before the tab, which picks its offer from it. With the needle placed the
    // first quest comes out open and automated, so the first one still to automate is the second.
    user->questData.ResetQuest();
    QuestUI::ResetQuest();
    EXPECT_EQ(tab->nextAutoQuestItem.get(), Row(1));
    SetSilver(100000);
    tab->OnClick_AutoQuestGold();
    EXPECT_EQ(NormalToast(), "퀘스트를 먼저 오픈해주세요.");
    EXPECT_FALSE(Quest(1).isAuto);
    Row(1)->OnClick_LevelUp1();
    EXPECT_TRUE(Quest(1).isOpen) << "the offer is openable";
}

TEST_F(QuestTabTest, TheArrowFollowsAndBobsEachStepWhileShownOnly) {
    engine::GameObject* target = engine::GameObject::Create("ArrowTarget");
    target->transform().SetPosition({100, 200, 0});
    SelectArrow::DoShow(target, 300);
    SelectArrow* arrow = SelectArrow::Instance();
    // The target moves after DoShow, so the arrow can match it only by reading the position again
    // in a step.
    target->transform().SetPosition({-40, 10, 0});
    Seconds(1.0 / 60);
    EXPECT_FLOAT_EQ(arrow->transform().position().x, -40.0f);
    EXPECT_FLOAT_EQ(arrow->sumTime, 0.016666668f);

    SelectArrow::DoHide();
    target->transform().SetPosition({70, 10, 0});
    Seconds(3.0 / 60);
    EXPECT_FLOAT_EQ(arrow->transform().position().x, -40.0f) << "hidden: stays";
    EXPECT_FLOAT_EQ(arrow->sumTime, 0.016666668f);

    SelectArrow::DoShow(target, 300);
    target->transform().SetPosition({-5, 10, 0});
    Seconds(2.0 / 60);
    EXPECT_FLOAT_EQ(arrow->transform().position().x, -5.0f) << "shown again: follows from the next step";
    // Two steps give 2/60 s. Had the time run on from the first showing, it would be 3/60 s, so
    // DoShow starts it from zero.
    EXPECT_FLOAT_EQ(arrow->sumTime, 0.033333335f);
    SelectArrow::DoHide();
}

}  // namespace
