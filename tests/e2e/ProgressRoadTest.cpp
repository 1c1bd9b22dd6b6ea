// The progress systems on their road, through the game's own handlers against the local game server: a new
// account's first beginner missions with the quest tab, the mission window and the idle quest's pay, and a
// relaunch that keeps them.
#include <ctime>

#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "quests/GuideManager.h"
#include "quests/Mission.h"
#include "quests/MissionItem.h"
#include "quests/MissionManager.h"
#include "quests/QuestItem.h"
#include "quests/QuestUI.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"

namespace {

using M = eMissionID;

class ProgressRoad : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        // The server's day a Friday, when the quest of the day is opening quests.
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        const int daysToFriday = (5 - utc.tm_wday + 7) % 7;
        devserver::DevServer::SetClockOffset(static_cast<int64_t>(daysToFriday) * 86400);
    }
    void TearDown() override {
        devserver::DevServer::SetClockOffset(0);
        LaunchFixture::TearDown();
    }
    static int64_t Silver() { return data()->GetAssetAmount(eAssetType::Silver); }
    static void Tap(const engine::Ref<widgets::Button>& button) {
        ASSERT_TRUE(button);
        TouchExpectingIt(button->gameObject());
    }
    bool Play(double seconds) { return run->Play(seconds); }
    // Units of that item of quality C in the bag.
    static int CountC(eItemID id) {
        const ItemInfo::Ptr probe = ItemData::Instance()->GetItem(id, eItemQuality::C);
        return probe ? InventoryManager::Instance()->GetItemCount(*probe) : -1;
    }
    // The bar's window, open with its rows made.
    Mission* OpenMissionWindow() {
        TouchExpectingIt(MissionManager::Current()->frame->gameObject());  // the mission bar
        if (!Play(0.3)) return nullptr;
        MessageBoxManager* stack = MessageBoxManager::Instance();
        if (!stack->IsShowMessageBox(eMessageBoxType::Mission)) return nullptr;
        return stack->GetPopupObject(eMessageBoxType::Mission)->GetComponent<Mission>();
    }
    static MissionItem* ClaimRow(Mission* window) {
        for (const auto& ref : window->missionList)
            if (MissionItem* row = ref.get(); row && row->CanGetReward()) return row;
        return nullptr;
    }
    // Claims the current mission in the bar's window and closes it; the silver the claim itself paid.
    int64_t Claim() {
        Mission* window = OpenMissionWindow();
        EXPECT_NE(window, nullptr);
        MissionItem* row = window ? ClaimRow(window) : nullptr;
        EXPECT_NE(row, nullptr);
        if (!row) return -1;
        const int64_t silver = Silver();
        Tap(row->buttonGet);
        const int64_t paid = Silver() - silver;
        TouchExpectingIt(Control("UI Root/MessageBoxManager/Mission/Body/Close"));
        EXPECT_TRUE(Play(1)) << run->failure();
        return paid;
    }
};

TEST_F(ProgressRoad, TheFirstMissionsOfANewAccountAndWhatARelaunchKeeps) {
    wallLimitSeconds = 90;
    LaunchToGame();
    ASSERT_TRUE(Play(3)) << run->failure();
    EXPECT_FALSE(GuideManager::IsShow()) << "the run paged through the welcome";
    EXPECT_GE(run->guide().taps(), 16) << "two touches for each of its eight pages";
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), M::QuestOpen);
    // The battle's silver for the first quest.
    for (int i = 0; i < 120 && Silver() < 22; ++i) ASSERT_TRUE(Play(1)) << run->failure();

    TouchMainMenu(eMainManu::Quest);
    QuestUI* tab = QuestUI::Current();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsShow());
    ASSERT_EQ(tab->questItemList.size(), 11u);
    QuestItem* first = tab->questItemList[0].get();

    int64_t silver = Silver();
    ASSERT_GE(silver, 22);
    Tap(first->button[0]);
    EXPECT_EQ(Silver(), silver - 22);
    EXPECT_TRUE(user()->questData.questList[0].isOpen);
    ASSERT_NE(MissionManager::GetCurrentMission(), nullptr);
    EXPECT_TRUE(MissionManager::GetCurrentMission()->IsClaimable()) << "QuestOpen is completed";
    ASSERT_TRUE(Play(3)) << run->failure();  // the completion's guide pages

    EXPECT_EQ(Claim(), 3000);
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), M::SetQuestAuto);
    ASSERT_TRUE(Play(3)) << run->failure();  // the automation guide, and the buttons refreshed

    silver = Silver();
    // A cycle waiting to be collected is paid at once by the automation.
    const int64_t waiting = user()->questData.questList[0].canGetReward ? 4 : 0;
    Tap(tab->button[1]);  // the silver automation
    EXPECT_EQ(silver - Silver(), 66 - waiting);
    EXPECT_TRUE(user()->questData.questList[0].isAuto);
    EXPECT_TRUE(MissionManager::GetCurrentMission()->IsClaimable()) << "SetQuestAuto is completed";
    ASSERT_TRUE(Play(3)) << run->failure();

    const int swords = CountC(eItemID::Sword), staffs = CountC(eItemID::Staff), bows = CountC(eItemID::Bow);
    EXPECT_EQ(Claim(), 0);
    EXPECT_EQ(CountC(eItemID::Sword) - swords, 1);
    EXPECT_EQ(CountC(eItemID::Staff) - staffs, 1);
    EXPECT_EQ(CountC(eItemID::Bow) - bows, 1);
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), M::HeroLevelUp);

    // The automated quest pays 4 a cycle by itself; the battle held, nothing else pays silver.
    ASSERT_TRUE(Play(3)) << run->failure();  // the next guide's pages
    HoldTheLadder();
    silver = Silver();
    ASSERT_TRUE(Play(10)) << run->failure();
    const int64_t earned = Silver() - silver;
    EXPECT_EQ(earned % 4, 0) << earned;
    EXPECT_GE(earned, 4 * 9);

    ASSERT_TRUE(run->Quit()) << run->failure();
    LaunchToGame();
    EXPECT_TRUE(user()->questData.questList[0].isOpen);
    EXPECT_TRUE(user()->questData.questList[0].isAuto);
    EXPECT_TRUE(user()->missionData.missionList[0].IsDone());
    EXPECT_TRUE(user()->missionData.missionList[1].IsDone());
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), M::HeroLevelUp);
}

}  // namespace
