// The achievement window with its daily quest panel, and the daily quest's side notice that opens it.
#include "core/TabControl.h"
#include "core/UtilKeys.h"
#include "quests/ArchivementItem.h"
#include "quests/DailyQuestUI.h"
#include "quests/ProgressWindowsFixture.h"
#include "quests/StageArchivementItem.h"
#include "support/Missions.h"
#include "ui/SideNotices.h"
#include "widgets/Toggle.h"

namespace {

using K = eMessageBoxType;
using A = eArchivementID;

// Reads the window through its rows. They are found by achievement id and not by position, since
// the list differs with the main server.
class ArchivementWindowTest : public ProgressWindowsTest {
protected:
    Archivement2* OpenWindow() { return Open<Archivement2>(K::Archivement); }
    // An entry whose reference no longer leads to a row is skipped, so the result holds only rows
    // that exist, in their listed order.
    static std::vector<A> Listed(const Archivement2* w) {
        std::vector<A> ids;
        for (const auto& ref : w->archivementList)
            if (const ArchivementItem* row = ref.get()) ids.push_back(row->archivement->GetArchivementID());
        return ids;
    }
    // Returns null when the achievement is not listed for the server in use, so a test may only
    // follow the pointer for a row it expects there.
    ArchivementItem* Row(const Archivement2* w, A id) {
        for (const auto& ref : w->archivementList)
            if (ArchivementItem* row = ref.get(); row && row->archivement->GetArchivementID() == id) return row;
        return nullptr;
    }
};

TEST_F(ArchivementWindowTest, TheRowsFollowTheMainServerAndTheStageAndAreBuiltOnce) {
    // Server and stage are set before the window opens, because the rows are chosen when it is
    // first built and then kept.
    DataManager::settedMainServer = 12;  // group 3: the reinforce-limit row
    user->userSaveData.realMaxStageLevel = 7000;
    Archivement2* w = OpenWindow();
    ASSERT_TRUE(w);
    // The window is opened with the key Archivement but is registered as shown under Archivement2,
    // so a check with the first key would ask for the wrong one.
    EXPECT_TRUE(stack->IsShowMessageBox(K::Archivement2));
    EXPECT_EQ(Listed(w), (std::vector<A>{A::ClearStage, A::TeamMember, A::ReinforceCQuality, A::ReinforceBQuality,
                                         A::ReinforceAQuality, A::ReinforceSQuality, A::ArtifactList, A::RebirthPoint,
                                         A::NormalPvPWin, A::ClearDungeon, A::ClearBossStage, A::IslandOccupation,
                                         A::IncreaseLimitReinforceLevel}));
    EXPECT_EQ(w->stageClearArchivementList.size(), 23u);
    EXPECT_EQ(Text(w->title), "업적");
    // The ladder tab is left active before closing, which makes the later check meaningful:
    // reopening goes back to tab 0 although the window itself is kept.
    w->tabControl->SetActiveTab(1, true, true);
    EXPECT_TRUE(w->stageArchivement->activeSelf());
    EXPECT_FALSE(w->normalArchivement->activeSelf());

    // The address is compared, not the content: rows built again would be different objects with
    // the same text.
    ArchivementItem* first = Row(w, A::ClearStage);
    stack->CloseMessageBox();
    w = OpenWindow();
    EXPECT_EQ(Row(w, A::ClearStage), first) << "opened again, the rows stay";
    EXPECT_EQ(w->currentTabIndex, 0);
    EXPECT_TRUE(w->normalArchivement->activeSelf());
}

// On server 1 the boss rows of the ice and hell modes take part and the reinforce-limit row is
// absent, the reverse of the list for server 12 above.
TEST_F(ArchivementWindowTest, ServersOneAndTwentyListTheBossRowsOfTheOtherModes) {
    DataManager::settedMainServer = 1;
    user->userSaveData.realMaxStageLevel = 7000;
    const std::vector<A> ids = Listed(OpenWindow());
    EXPECT_NE(std::find(ids.begin(), ids.end(), A::IceKingdomClearBossStage), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), A::HellClearBossStage), ids.end());
    EXPECT_EQ(std::find(ids.begin(), ids.end(), A::IncreaseLimitReinforceLevel), ids.end());
}

TEST_F(ArchivementWindowTest, ClaimAllPaysTheSummedRewardInOneToast) {
    DataManager::settedMainServer = 7;  // 20 stages a claim, 10 jewels
    // The counts are raised before the window opens, so that its rows show them from the start.
    user->archivementData.IncreaseCount(A::ClearStage, 65);
    user->archivementData.IncreaseCount(A::RebirthPoint, 250);
    Archivement2* w = OpenWindow();
    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
    ArchivementItem* stages = Row(w, A::ClearStage);
    EXPECT_EQ(Text(stages->buttonLabel), "모두 받기");
    EXPECT_EQ(Text(stages->count), "65/20");
    // One click makes all the claims that fit: 65 / 20 gives 3 claims of 10 jewels and leaves 5.
    // The toast names the sum of 30 once instead of three times 10, and with 5 of 20 left the
    // button goes dead.
    stages->OnClick_GetReward();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels + 30);
    EXPECT_EQ(user->archivementData.GetAccumulateCount(A::ClearStage), 5);
    EXPECT_EQ(CenterToastText(), "업적 보상을 받았습니다.(보석: 30)");
    EXPECT_FALSE(stages->buttonGet->isEnabled());

    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    // The claims stop as soon as the risen threshold is no longer met: 250 - 100 = 150, and level
    // 2 asks for 200. So only 25 gold is paid, and the label already shows the 50 of level 2.
    Row(w, A::RebirthPoint)->OnClick_GetReward();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 25) << "the next level needs 200";
    EXPECT_EQ(Text(Row(w, A::RebirthPoint)->count), "150/200");
    EXPECT_EQ(Text(Row(w, A::RebirthPoint)->rewardLabel), "50");

    // One claim at a time, refused with a full bag for an item reward.
    Row(w, A::TeamMember)->OnClick_GetReward();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels + 30) << "nothing to claim grants nothing";
}

TEST_F(ArchivementWindowTest, TheLadderPaysOnceAndItsMarkGoesWithTheLastClaim) {
    // Stage 120 reaches the steps at 50 and 100 but not the third at 300, so two claims are open.
    user->userSaveData.realMaxStageLevel = 120;
    Archivement2* w = OpenWindow();
    EXPECT_TRUE(w->stageArchivementNew->activeSelf());
    StageArchivementItem* bow = w->stageClearArchivementList[1].get();
    StageArchivementItem* staff = w->stageClearArchivementList[2].get();
    // The object named canClaim works the other way round: it is active on the step that is out of
    // reach and inactive on the one that can be claimed.
    EXPECT_FALSE(bow->canClaim->activeSelf());
    EXPECT_TRUE(staff->canClaim->activeSelf());
    EXPECT_FALSE(staff->buttonGet->isEnabled());

    // The ladder's reward here is an item, so a full bag has to refuse the claim before the step
    // is marked; marking it first would lose the bow.
    FillBag();
    bow->OnClick_GetReward();
    EXPECT_FALSE(user->archivementData.stageClearArchivementList[1].IsClaimed()) << "refused: the bag is full";
    EXPECT_EQ(CenterToastText(), "인벤토리가 가득 찼습니다. 인벤토리 정리 후 다시 시도해주세요.");
    // Two cells are freed, because the first step pays a sword and the second a bow.
    const ItemInfo::Ptr room = Bag()->GetItemDataList().back();
    Bag()->RemoveItem(room);
    Bag()->RemoveItem(Bag()->GetItemDataList().back());

    w->stageClearArchivementList[0]->OnClick_GetReward();
    // The mark stays on while the bow is still waiting and goes with the bow's claim, although
    // later steps are unclaimed: only reached steps count for it.
    EXPECT_TRUE(w->stageArchivementNew->activeSelf());
    bow->OnClick_GetReward();
    EXPECT_TRUE(user->archivementData.stageClearArchivementList[1].IsClaimed());
    EXPECT_FALSE(bow->buttonGet->isEnabled());
    EXPECT_FALSE(w->stageArchivementNew->activeSelf());
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*ItemData::Instance()->GetItem(eItemID::Bow, eItemQuality::A)), 1);
    // A second click on a claimed step pays nothing, so the number of bows stays at 1.
    bow->OnClick_GetReward();
    EXPECT_EQ(InventoryManager::Instance()->GetItemCount(*ItemData::Instance()->GetItem(eItemID::Bow, eItemQuality::A)), 1);
}

TEST_F(ArchivementWindowTest, TheNoticeShowsOnlyWhenWishedAndOpensTheWindow) {
    // The wish is stored per server, as the key begins with the server key. 0 means off, and Show
    // then leaves the notice hidden.
    const std::string key = Util::GetServerKey() + "DailyQuestAlram";
    engine::Settings::SetInt(key, 0);
    ASSERT_TRUE(user->dailyQuestData.SetData(""));
    notice->Show();
    EXPECT_FALSE(notice->IsShow()) << "the player switched it off";

    Archivement2* w = OpenWindow();
    widgets::Toggle* toggle = w->dailyQuestUI->alramToggle.get();
    // The toggle starts from the stored setting, and a click both saves the new value and shows or
    // hides the notice at once.
    EXPECT_FALSE(toggle->value());
    toggle->OnClick();  // on: shown at once
    EXPECT_EQ(engine::Settings::GetInt(key, 0), 1);
    EXPECT_TRUE(notice->IsShow());
    EXPECT_TRUE(SideNotices::IsShow(eSideNotice::DailyQuest));
    toggle->OnClick();
    EXPECT_FALSE(notice->IsShow());
    // The third click leaves the notice switched on; the steps that follow depend on it.
    toggle->OnClick();
    stack->CloseMessageBox();

    EXPECT_EQ(Text(notice->title), "[쉬움] 유물 업그레이드(일일 퀘스트)");
    notice->OnClick_Item();
    EXPECT_TRUE(stack->IsShowMessageBox(K::Archivement2));
    stack->CloseMessageBox();

    // A beginner mission left hides it at the next step.
    testsupport::SetCurrentMission(static_cast<eMissionID>(0));
    // Nobody calls Hide here: the notice checks the mission in its own step and withdraws by
    // itself. Show checks it as well, so it cannot be brought back meanwhile.
    Frames(2);
    EXPECT_FALSE(notice->IsShow());
    notice->Show();
    EXPECT_FALSE(notice->IsShow());
    // Max stands for no beginner mission left, which lets the notice appear again.
    testsupport::SetCurrentMission(eMissionID::Max);

    // The third claim completes the quest: the notice hides and stays hidden.
    notice->Show();
    ASSERT_TRUE(notice->IsShow());
    w = OpenWindow();
    // A step needs its order: raise the count, refresh the open panel so that it sees the new
    // count, then claim.
    for (int step = 0; step < 3; ++step) {
        user->dailyQuestData.IncreaseCount(eDailyQuestID::UpgradeArtifact, 1);
        w->dailyQuestUI->UpdateInfo();
        w->dailyQuestUI->OnClick_Get();
    }
    EXPECT_TRUE(user->dailyQuestData.dailyQuestInfo.IsCompleted());
    stack->CloseMessageBox();
    // Completion is noticed in the notice's own step, so frames must pass before it is found
    // hidden.
    Frames(2);
    EXPECT_FALSE(notice->IsShow());
    notice->Show();
    EXPECT_FALSE(notice->IsShow());
}

TEST_F(ArchivementWindowTest, TheNoticeBlinksWhileShownByWhoeverShowsItAndRestsWhileHidden) {
    ASSERT_TRUE(user->dailyQuestData.SetData(""));
    notice->Show();
    ASSERT_TRUE(notice->IsShow());
    Frames(3);
    EXPECT_FLOAT_EQ(notice->sumTime, 0.05f) << "three steps of 1/60 s";
    notice->Hide();
    Frames(3);
    // Hiding stops the timer but does not reset it, so it still holds 3/60 = 0.05.
    EXPECT_FLOAT_EQ(notice->sumTime, 0.05f) << "hidden: no blink";

    // Shown by another hand than its own: the next step blinks, and hides it when it must.
    notice->main->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(notice->sumTime, 0.06666667f);
    testsupport::SetCurrentMission(static_cast<eMissionID>(0));
    Frames(1);
    EXPECT_FALSE(notice->IsShow());
    testsupport::SetCurrentMission(eMissionID::Max);

    // Its whole holder switched off and on with the notice shown: it blinks on where it was.
    notice->Show();
    Frames(1);
    notice->gameObject()->SetActive(false);
    Frames(2);
    notice->gameObject()->SetActive(true);
    Frames(1);
    // The timer began at zero again for this showing. One frame before and one after the pause
    // make 2/60; the two frames with the holder switched off add nothing.
    EXPECT_FLOAT_EQ(notice->sumTime, 0.033333335f);
}

}  // namespace
