// The island loss notice: raised by the heartbeat for a loss the player has not seen, stored as seen per
// season at its touch, placed below the other side notices, and gone once the participation ends. The
// participation-cancel window against the local server.
#include "engine/Settings.h"
#include "server/CheckConnectClass.h"
#include "server/ServerFixture.h"
#include "support/Missions.h"
#include "ui/MessageBoxManager.h"
#include "ui/SideNotices.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "worldmapmodes/NeedIslandParticipantTicket.h"
#include "worldmapmodes/WorldMapIsland.h"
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
    notice->mainPos = {{{0, 0}, {0, -70}, {0, -140}}};  // scene data: three places, one below the other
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

// The cancel window: the tickets held, free and bought; its OK against the server spends the free one,
// ends the participation and tells the player; a refusal leaves everything and the window open.
TEST_F(IslandMessageTest, TheCancelWindowSpendsTheCancelTicketThroughTheServer) {
    NeedIslandParticipantTicket::RegisterTemplate();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    auto open = [&] {
        WorldMapIsland::CancelParticipant();
        engine::GameObject* top = stack->currentMessageBox.get();
        return top ? top->GetComponent<NeedIslandParticipantTicket>() : nullptr;
    };
    UserSaveData& save = user()->userSaveData;
    struct Case {
        int free, bought;
        const char* held;
        bool enabled;
    };
    for (const Case& c : {Case{0, 0, "0", false}, Case{0, 2, "2", true}, Case{1, 0, "1", true}}) {
        save.islandParticipantTicket = c.free;
        save.islandParticipantTicketPurchase = c.bought;
        NeedIslandParticipantTicket* w = open();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->haveAmountLabel->text(), c.held);
        EXPECT_EQ(w->needAmountLabel->text(), "1");
        EXPECT_EQ(w->buttonOK->isEnabled(), c.enabled) << c.held;
        stack->CloseMessageBox();
    }

    // The server has the player taking part; the window's OK leaves.
    Recorder joined;
    www()->CallServerAPI(&joined, eServerAPIType::DoIslandParticipant);
    ASSERT_TRUE(Wait(joined));
    ASSERT_EQ(joined.calls[0].result, eServerResult::OK);
    save.participateIsland = true;
    save.islandParticipantTicket = 1;
    save.islandParticipantTicketPurchase = 0;
    NeedIslandParticipantTicket* w = open();
    ASSERT_TRUE(w);
    w->OnResult(eServerAPIType::DoIslandParticipant, eServerResult::ERROR, std::string("error"));
    EXPECT_TRUE(save.participateIsland);
    EXPECT_EQ(save.islandParticipantTicket, 1);
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::NeedIslandParticipantTicket));
    EXPECT_TRUE(w->buttonOK->isEnabled());

    save.islandLastGetItemTime = "2020-01-01 00:00:00";
    w->OnClick_OK();
    EXPECT_FALSE(w->buttonOK->isEnabled());
    // Waits for the reply itself, by the time it sets: a heartbeat also sets the ticket count the server
    // holds, and one naming a new season also ends the participation.
    ASSERT_TRUE(RunUntil([&] { return save.islandLastGetItemTime != "2020-01-01 00:00:00"; }));
    // A heartbeat the server answered before the cancel may land just after it with the count from before;
    // once it has, one sent now brings the count the server holds after the spend.
    ASSERT_TRUE(RunUntil([&] { return popups->canSendCheckConnect; }));
    popups->CheckConnect(false);
    ASSERT_TRUE(RunUntil([&] { return popups->canSendCheckConnect; }));
    EXPECT_EQ(save.islandParticipantTicket, 0);
    EXPECT_FALSE(save.participateIsland);
    EXPECT_FALSE(stack->IsActiveMessageBox());
}

}  // namespace
