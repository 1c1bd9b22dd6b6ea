// The beginner missions: the ladder per server group and its positional save, the bar's current mission
// and its completions, the mission window's claims and pass, the guide dialogue and the guide arrow.
#include <algorithm>
#include <utility>
#include <vector>

#include "quests/MissionData.h"
#include "quests/QuestUiFixture.h"
#include "server/AccountRecords.h"

namespace {

using M = eMissionID;

std::vector<M> Ids(const MissionData& missions) {
    std::vector<M> ids;
    for (const MissionInfo& m : missions.missionList) ids.push_back(m.missionID);
    return ids;
}

class MissionLadderTest : public QuestUiTest {};

TEST_F(MissionLadderTest, GroupsThreeToFiveHaveNoFreeSpeedMissionAndLoadByPosition) {
    // Main server 5 is group 1: all 23, FreeGameSpeedUse between ArtifactAllocate and BeginnerPvP.
    const std::vector<M> first = Ids(user->missionData);
    ASSERT_EQ(first.size(), 23u);
    EXPECT_EQ(first[19], M::ArtifactAllocate);
    EXPECT_EQ(first[20], M::FreeGameSpeedUse);
    EXPECT_EQ(first[22], M::MissionAllClear);

    // The edges of the groups: main server 10 is the last of group 2, 11 the first of group 3, 21 group 5.
    for (const auto& [server, size] : {std::pair{10, 23u}, {11, 22u}, {21, 22u}}) {
        DataManager::settedMainServer = server;
        EXPECT_EQ(MissionData().missionList.size(), size) << server;
    }

    DataManager::settedMainServer = 11;  // group 3
    MissionData later;
    const std::vector<M> ids = Ids(later);
    ASSERT_EQ(ids.size(), 22u);
    EXPECT_EQ(ids[19], M::ArtifactAllocate);
    EXPECT_EQ(ids[20], M::BeginnerPvP);
    EXPECT_EQ(later.missionList[20].GetReward().at(0).amount, 30);

    // A save of that list: 21 positions claimed, so position 21 (MissionAllClear) is next; a shorter save
    // leaves the rest in progress, a longer one is cut.
    std::string saved = "[";
    for (int i = 0; i < 21; ++i) saved += R"({"completed":true,"getReward":true},)";
    saved += R"({"completed":false,"getReward":false},{"completed":true,"getReward":true}])";
    const int64_t gold = Amount(eAssetType::Gold);
    ASSERT_TRUE(later.SetData(saved));
    EXPECT_TRUE(later.missionList[20].IsDone());
    EXPECT_FALSE(later.missionList[21].completed);
    EXPECT_EQ(later.GetCurrentMission(), nullptr) << "MissionAllClear is never current";
    EXPECT_TRUE(later.missionList[21].IsDone());
    EXPECT_EQ(Amount(eAssetType::Gold), gold) << "and its gold is not paid";

    MissionData shorter;
    ASSERT_TRUE(shorter.SetData(R"([{"completed":true,"getReward":true}])"));
    ASSERT_NE(shorter.GetCurrentMission(), nullptr);
    EXPECT_EQ(shorter.GetCurrentMission()->missionID, M::SetQuestAuto);
    EXPECT_FALSE(shorter.SetData(R"([{"completed":1}])"));
    EXPECT_EQ(shorter.GetCurrentMission()->missionID, M::SetQuestAuto) << "a bad text changes nothing";
}

TEST_F(MissionLadderTest, FindFollowsTheListWhenItIsReplacedOrReordered) {
    MissionData missions;
    MissionInfo* rune = missions.Find(M::RuneEquip);
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->missionID, M::RuneEquip);
    EXPECT_EQ(missions.Find(M::RuneEquip), rune) << "asked again: the same entry";

    // Reversed: the entry at the last place found is now another mission.
    std::reverse(missions.missionList.begin(), missions.missionList.end());
    MissionInfo* moved = missions.Find(M::RuneEquip);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->missionID, M::RuneEquip);
    EXPECT_EQ(missions.Find(M::QuestOpen), &missions.missionList.back());

    // Cut short before that place, then without the mission at all.
    missions.missionList.erase(missions.missionList.begin() + 2, missions.missionList.end());
    EXPECT_EQ(missions.Find(M::QuestOpen), nullptr);
    EXPECT_EQ(missions.Find(M::MissionAllClear), &missions.missionList[0]);
    missions.missionList.clear();
    EXPECT_EQ(missions.Find(M::MissionAllClear), nullptr);
}

TEST_F(MissionLadderTest, OnlyAMissionInProgressIsCurrentToTheScreens) {
    testsupport::SetCurrentMission(M::RuneEquip);
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), M::RuneEquip);
    EXPECT_FALSE(MissionManager::CompletedAllMission());
    EXPECT_EQ(Text(bar->title), "룬 장착하기");
    MissionManager::SetCompleteCurrentMission(true);
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), M::Max) << "claimable: no screen reacts any more";
    EXPECT_FALSE(MissionManager::CompletedAllMission());
    EXPECT_EQ(NormalToast(), "미션을 완료했습니다. 보상을 받으세요.");
    EXPECT_EQ(Text(bar->title), "룬 장착하기") << "the bar redraws 0.1 s later";
    Seconds(0.15);
    EXPECT_EQ(Text(bar->title), "[완료] 룬 장착하기");
    EXPECT_EQ(bar->icon->spriteName(), "quest_reward");
}

TEST_F(MissionLadderTest, MissionsAlreadyDoneByThePlayerCompleteWhenTheyBecomeCurrent) {
    testsupport::SetCurrentMission(M::FreeGameSpeedUse);
    ASSERT_NE(MissionManager::GetCurrentMission(), nullptr);
    EXPECT_TRUE(MissionManager::GetCurrentMission()->IsClaimable()) << "completed at once";

    user->userCharacterData.GetAllCharacterList().front()->grade = 2;
    testsupport::SetCurrentMission(M::HeroPromote);
    EXPECT_TRUE(MissionManager::GetCurrentMission()->IsClaimable());
    EXPECT_EQ(NormalToast(), "미션을 완료했습니다. 보상을 받으세요.");

    testsupport::SetCurrentMission(M::BeginnerPvP);
    EXPECT_TRUE(MissionManager::GetCurrentMission()->IsInProgress());
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 300);
    MissionManager::UpdateInfo();
    EXPECT_TRUE(MissionManager::GetCurrentMission()->IsClaimable());
}

TEST_F(MissionLadderTest, ClaimingTheLastRegularMissionEndsTheLadder) {
    MissionItem* row = ClaimableRow(M::BeginnerPvP);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->progressTitle), "[대기중]");
    EXPECT_TRUE(Enabled(row->buttonGet));
    const int64_t jewels = Amount(eAssetType::Jewel), gold = Amount(eAssetType::Gold);
    row->OnClick_GetReward();
    EXPECT_EQ(Amount(eAssetType::Jewel) - jewels, 30);
    EXPECT_EQ(Amount(eAssetType::Gold), gold) << "MissionAllClear pays nothing";
    EXPECT_EQ(CenterToast(), "보상을 받았습니다.");
    EXPECT_TRUE(MissionManager::CompletedAllMission());
    EXPECT_FALSE(bar->main->activeSelf());
    EXPECT_TRUE(user->missionData.missionList.back().IsDone());
    EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(MissionLadderTest, AClaimThatDoesNotFitGrantsNothing) {
    MissionItem* row = ClaimableRow(M::RuneEquip);  // a Sword, 50 Essence, 30 Panel: three cells
    ASSERT_NE(row, nullptr);
    InventoryManager* bag = Bag();
    while (bag->GetEmptySlotCount() > 2) ASSERT_TRUE(bag->AddItem(Make(eItemID::Bow, eItemQuality::C)));
    const int entries = bag->GetItemCount();
    row->OnClick_GetReward();
    EXPECT_EQ(CenterToast(), "인벤토리가 가득 찼습니다. 인벤토리 정리 후 다시 시도해주세요.");
    EXPECT_EQ(bag->GetItemCount(), entries) << "not the sword before the stacks either";
    EXPECT_TRUE(row->CanGetReward());

    bag->RemoveItem(bag->GetItemDataList().back());
    row->OnClick_GetReward();
    EXPECT_FALSE(row->CanGetReward());
    EXPECT_EQ(bag->GetItemCount(eItemID::Sword), 1);
    EXPECT_EQ(bag->GetItemCount(eItemID::Essence), 50);
    EXPECT_EQ(bag->GetItemCount(eItemID::Panel), 30);
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), M::ItemExtract);
}

TEST_F(MissionLadderTest, StageClearIsClaimableAtOnceForAPlayerAlreadyPastStageThirty) {
    for (const int best : {25, 35}) {
        user->SetClearedRealMaxStageLevel(eStageMode::Forest, best);
        MissionItem* row = ClaimableRow(M::ItemReinforce);
        ASSERT_NE(row, nullptr);
        row->OnClick_GetReward();
        const MissionInfo* stageClear = MissionManager::GetCurrentMission();
        ASSERT_NE(stageClear, nullptr);
        EXPECT_EQ(stageClear->missionID, M::StageClear);
        EXPECT_EQ(stageClear->IsClaimable(), best == 35) << best;
        MissionItem* next = RowOf(row->missionUI.get(), M::StageClear);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(Enabled(next->buttonGet), best == 35) << "in the window still open";
        stack->CloseMessageBox();
        Seconds(1);
    }
}

TEST_F(MissionLadderTest, ThePassIsOfferedOnlyWhenTheServerAllowsIt) {
    MissionItem* row = ClaimableRow(M::SetQuestAuto);
    ASSERT_NE(row, nullptr);
    Mission* window = row->missionUI.get();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->buttonContainer->activeSelf());
    EXPECT_EQ(window->frame->height(), 867);
    stack->CloseMessageBox();
    Seconds(1);

    CheckQuestPassableInfoClass reply;
    reply.canQuestPass = true;
    bar->OnResult(eServerAPIType::CheckPassableQuest, eServerResult::ERROR, std::any(reply));
    EXPECT_FALSE(MissionManager::CanPassableQuest());
    bar->OnResult(eServerAPIType::CheckPassableQuest, eServerResult::OK, std::any(reply));
    ASSERT_TRUE(MissionManager::CanPassableQuest());
    window = OpenMissionWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->buttonContainer->activeSelf());
    EXPECT_EQ(window->frame->height(), 100) << "the window's own frame, with room for the pass";

    const size_t mails = user->mailData.mailList.size();
    window->OnClick_MissionPass();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::SimpleConfirm));
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    Seconds(1);
    // SetQuestAuto (claimable) and the 21 after it, MissionAllClear with its 1000 gold among them.
    ASSERT_EQ(user->mailData.mailList.size() - mails, 22u);
    EXPECT_EQ(user->mailData.mailList.back().title, "모든 미션 클리어");
    EXPECT_EQ(user->mailData.mailList.back().assetList.at(0).amount, 1000);
    EXPECT_TRUE(MissionManager::CompletedAllMission());
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_FALSE(bar->main->activeSelf());
}

// ---- the guide dialogue

class GuideTest : public QuestUiTest {
protected:
    GuideManager* guide() const { return GuideManager::Current(); }
    std::string Page() const { return Text(guide()->text); }
};

TEST_F(GuideTest, APageTypesThenClosesAndTheChainEndsOnTheScreen) {
    GuideManager::Show(eGuideStep::QuestOpen1);
    ASSERT_TRUE(GuideManager::IsShow());
    EXPECT_TRUE(GameManager::Instance()->pause);
    EXPECT_EQ(UIManager::Instance()->currentLayerType, eLayerType::MessageBox);
    EXPECT_EQ(Page(), GuideManager::GetText(eGuideStep::QuestOpen1));
    EXPECT_FALSE(guide()->hand->activeSelf());

    // The guide is shown here without the UI root and its camera, so its pages turn through its handler;
    // GuideDialogueTouch pages it by touch on a loaded game.
    guide()->OnClick_Guide();  // still typing: the whole text
    EXPECT_TRUE(guide()->finishedTypEffect);
    EXPECT_FALSE(guide()->hand->activeSelf()) << "closed within 0.2 s of opening: no hand";
    guide()->OnClick_Guide();  // the next page of the chain
    EXPECT_EQ(guide()->currentStep, eGuideStep::QuestOpen2);
    Seconds(10);  // typed out after 0.2 s: the hand shows
    EXPECT_TRUE(guide()->hand->activeSelf());
    guide()->OnClick_Guide();
    EXPECT_FALSE(GuideManager::IsShow()) << "QuestOpen2 ends its chain";
    EXPECT_FALSE(GameManager::Instance()->pause);
    EXPECT_EQ(UIManager::Instance()->currentLayerType, eLayerType::UI);
}

// A chain that ends while a window is open (the dialogue came up over it) gives the touches back to that
// window, not to the main screen behind it.
TEST_F(GuideTest, AChainEndingOverAnOpenWindowLeavesTheTouchesToTheWindow) {
    stack->Show(nullptr, eMessageBoxType::SimpleOK, "x");
    Seconds(1);
    GuideManager::Show(eGuideStep::QuestOpen2);
    guide()->OnClick_Guide();  // the whole text
    guide()->OnClick_Guide();  // closes: QuestOpen2 ends its chain
    ASSERT_FALSE(GuideManager::IsShow());
    EXPECT_EQ(UIManager::Instance()->currentLayerType, eLayerType::MessageBox);
    stack->CloseMessageBox();
    Seconds(1);
    EXPECT_EQ(UIManager::Instance()->currentLayerType, eLayerType::UI);
}

TEST_F(GuideTest, TheWelcomeChainStartsAtEveryLaunchUntilTheFirstQuestIsOpened) {
    MissionManager::Init();
    ASSERT_TRUE(GuideManager::IsShow());
    EXPECT_EQ(guide()->currentStep, eGuideStep::Welcome1);
    EXPECT_TRUE(bar->main->activeSelf());
    EXPECT_EQ(SelectArrow::Target(), nullptr) << "the main menu here has no buttons";

    GuideManager::SetHide();
    bar->OnClick_Item();  // a touch on the bar skips the welcome pages
    EXPECT_EQ(guide()->currentStep, eGuideStep::QuestOpen1);
    EXPECT_TRUE(tab->IsShow()) << "and shows the mission's tab";
    ASSERT_NE(SelectArrow::Target(), nullptr);
    EXPECT_EQ(SelectArrow::Target(), Row(0)->activeFrame->gameObject());

    GuideManager::SetHide();
    user->missionData.missionList[0].completed = true;
    MissionManager::Init();
    EXPECT_EQ(guide()->currentStep, eGuideStep::QuestOpenComplete1);
    GameManager::inited = false;
    GuideManager::SetHide();
    GuideManager::Show(eGuideStep::Welcome1);
    EXPECT_FALSE(GuideManager::IsShow()) << "not before the game driver is initialised";
}

// ---- the guide arrow

TEST_F(QuestUiTest, TheArrowGoesAboveWindowsFromDepthTwoThousandAndSitsLowerOnTheWorldMap) {
    SelectArrow* arrow = SelectArrow::Instance();
    // A target beside the arrow, so that both positions read in the same units.
    engine::GameObject* target = engine::GameObject::Create("Target", arrow->transform().parent()->gameObject());
    target->transform().SetLocalPosition({100, 200, 0});
    SelectArrow::DoShow(target, 1999);
    Seconds(0.05);  // a first show follows its target from the next fixed step on
    EXPECT_EQ(arrow->gameObject()->layer(), static_cast<int>(eLayerType::UI));
    EXPECT_FLOAT_EQ(arrow->transform().localPosition().y, 250) << "raised 50 above its target";
    EXPECT_EQ(Text(arrow->touch), "터치");
    SelectArrow::DoShow(target, 2000);
    EXPECT_EQ(arrow->gameObject()->layer(), static_cast<int>(eLayerType::MessageBox));
    EXPECT_EQ(SelectArrow::Depth(), 2000);

    const engine::Vector3 resting = arrow->orgTouchHerePos;
    WorldMap::SetShow(true);
    SelectArrow::DoShow(target, 300);
    EXPECT_FLOAT_EQ(arrow->transform().localPosition().y, 200);
    EXPECT_EQ(arrow->touch->transform().localPosition().y, resting.y - 10);
    SelectArrow::DoHide();
    EXPECT_FALSE(SelectArrow::IsShow());
    EXPECT_EQ(SelectArrow::Target(), nullptr);
}

}  // namespace
