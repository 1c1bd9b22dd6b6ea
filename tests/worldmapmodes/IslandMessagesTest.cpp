// The island loss notice: raised by the heartbeat for a loss the player has not seen, stored as seen per
// season at its touch, placed below the other side notices, and gone once the participation ends.
#include "engine/Settings.h"
#include "server/CheckConnectClass.h"
#include "server/ServerFixture.h"
#include "support/Missions.h"
#include "ui/MessageBoxManager.h"
#include "ui/SideNotices.h"
#include "worldmapmodes/WorldMapIslandMessage.h"

namespace {

class IslandMessageTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        MakePlayer(LoadAccount());
        GameManager::inited = true;
        popups = SystemPopupManager::Instance();
        popups->Init();
        testsupport::SetCurrentMission(eMissionID::Max);
        user()->userSaveData.participateIsland = true;
        IslandAllInfoClass board;
        board.season = 4;
        user()->islandData.OnResult(eServerAPIType::GetIslandInfo, eServerResult::OK, board);
        notice = WorldMapIslandMessage::Build(nullptr);
    }
    void TearDown() override {
        GameManager::inited = false;
        ServerFixture::TearDown();
    }
    static UserData* user() { return DataManager::Instance()->userData.get(); }

    // One heartbeat whose reply names that lost log, applied.
    void Beat(int lostLogNo) {
        server.SetCheckConnectHook([lostLogNo](CheckConnectClass& reply, const RequestCheckConnectClass&) {
            reply.islandSeason = 4;
            reply.myIslandLostLogNo = lostLogNo;
        });
        popups->CheckConnect(false);
        ASSERT_TRUE(RunUntil([&] { return popups->canSendCheckConnect; }));
    }

    SystemPopupManager* popups = nullptr;
    WorldMapIslandMessage* notice = nullptr;
};

TEST_F(IslandMessageTest, ALossNotSeenRaisesTheNoticeAndItsTouchStoresItForTheSeason) {
    Beat(0);
    EXPECT_FALSE(WorldMapIslandMessage::IsShow());
    Beat(7);
    ASSERT_TRUE(WorldMapIslandMessage::IsShow());

    notice->OnClick_Item();
    EXPECT_FALSE(WorldMapIslandMessage::IsShow());
    EXPECT_EQ(engine::Settings::GetInt("IslandMessageLog4", 0), 7);
    EXPECT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::SimpleOK));
    MessageBoxManager::Instance()->CloseMessageBox();

    Beat(7);  // seen: stays down
    EXPECT_FALSE(WorldMapIslandMessage::IsShow());
    Beat(8);  // a later loss
    EXPECT_TRUE(WorldMapIslandMessage::IsShow());
}

TEST_F(IslandMessageTest, TheNoticeStandsBelowTheOthersAndLeavesWithTheParticipation) {
    engine::GameObject* attendance = engine::GameObject::Create("Attendance", nullptr);
    engine::GameObject* review = engine::GameObject::Create("Review", nullptr);
    SideNotices::Register(eSideNotice::Attendance, attendance);
    SideNotices::Register(eSideNotice::Review, review);
    Beat(3);
    ASSERT_TRUE(WorldMapIslandMessage::IsShow());
    EXPECT_EQ(notice->main->transform().localPosition().y, -140.0f);  // mainPos[2]
    review->SetActive(false);
    notice->UpdatePos();
    EXPECT_EQ(notice->main->transform().localPosition().y, -70.0f);  // mainPos[1]

    user()->userSaveData.participateIsland = false;
    EXPECT_TRUE(RunUntil([] { return !WorldMapIslandMessage::IsShow(); }));
}

}  // namespace
