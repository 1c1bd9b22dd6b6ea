/*
 * Sends heartbeats to a local server and checks what each reply changes in the client: popups,
 * notices, pause, server address, chat, mails, tickets and sale times. A test usually shapes the
 * reply through a server hook, sends the heartbeat and steps engine frames until
 * canSendCheckConnect is true again; only then are results read. Much of the state sits in
 * singletons and statics. GameManager::inited in particular is false at the start of each test, so
 * a test about play sets it itself. Several tests first send an empty reply, because what they
 * check comes after the first check has passed.
 */
#include <atomic>
#include <memory>

#include "ServerFixture.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Escapes.h"
#include "engine/Time.h"
#include "server/CheckConnectClass.h"
#include "core/StartManager.h"
#include "server/TimeManager.h"
#include "social/MailData.h"
#include "ui/SystemMessage.h"
#include "ui/SystemPopup.h"
#include "ui/TipMassageManager.h"
#include "ui/UIManager.h"

namespace {

using P = eSystemPopupType;

class HeartbeatTest : public ServerFixture {
protected:
    void SetUp() override {
        // The base class resets the engine and starts the server, so the popup manager is fetched
        // and initialised only after it.
        ServerFixture::SetUp();
        popups = SystemPopupManager::Instance();
        popups->Init();
    }

    // Sends one heartbeat whose reply the hook shapes, and waits for it to be applied.
    void Beat(std::function<void(CheckConnectClass&)> shape) {
        // The hook stays installed after Beat returns, so it holds its own copy of shape and also
        // answers heartbeats sent later, until another hook replaces it.
        server.SetCheckConnectHook([shape](CheckConnectClass& reply, const RequestCheckConnectClass&) { shape(reply); });
        popups->CheckConnect(false);
        // The flag falls when the heartbeat is sent and rises once its reply is handled. Checking
        // the fall first keeps the wait below from ending on the old value. A failed ASSERT here
        // leaves only Beat; the calling test goes on.
        ASSERT_FALSE(popups->canSendCheckConnect);
        ASSERT_TRUE(RunUntil([&] { return popups->canSendCheckConnect; }));  // the reply has been applied
    }

    SystemPopupManager* popups = nullptr;
};

TEST_F(HeartbeatTest, ACriticalErrorOffersTheReconnectPopupInsteadOfNothing) {
    popups->Show(P::RetryConnectToServer, "", "", "", "", "");
    EXPECT_FALSE(SystemPopupManager::isShow) << "a plain retry request is still dropped";
    // The type asked for is not the type that opens: CriticalError is turned into
    // RetryConnectToServer, and that is what popup holds afterwards.
    popups->Show(P::CriticalError, "", "", "", "", "");
    ASSERT_TRUE(SystemPopupManager::isShow);
    EXPECT_EQ(popups->popup, P::RetryConnectToServer);
    popups->Show(P::CriticalError, "", "", "", "", "");  // a second one while shown changes nothing
    EXPECT_EQ(popups->popup, P::RetryConnectToServer);
    popups->Close();
}

TEST_F(HeartbeatTest, ServerNoticeIsHandledOnceAndOnlyInPlay) {
    auto notice = [](CheckConnectClass& r) {
        r.systemPopup = P::Notice;
        r.systemPopupID = 7;
        r.systemMessageContent = "점검 안내";
    };
    Beat(notice);  // before the game is initialised: nothing, and 7 is not recorded
    EXPECT_FALSE(SystemMessage::Instance()->IsShow());
    EXPECT_TRUE(popups->receivedPopupIDList.empty());

    GameManager::inited = true;
    // The same ID 7 again. Had the heartbeat before play recorded it, this one would be dropped as
    // a repeat and no message would show.
    Beat(notice);
    EXPECT_TRUE(SystemMessage::Instance()->IsShow());
    EXPECT_EQ(SystemMessage::Instance()->content, "점검 안내");
    EXPECT_EQ(popups->receivedPopupIDList, std::vector<int>{7});
    // Hidden by hand, so that the last check can tell a message shown anew from one that was still
    // open.
    SystemMessage::Instance()->Hide();
    Beat(notice);
    EXPECT_FALSE(SystemMessage::Instance()->IsShow());
}

TEST_F(HeartbeatTest, MaintenanceInPlayOpensTheBlockingPopupAndStopsTheTimer) {
    GameManager::inited = true;
    engine::Camera* camera = engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
    // 0x30 sets bits 4 and 5 and leaves bit 11 clear, so both the switch to the popup's mask and
    // the return to the old one can be seen.
    camera->eventMask = 0x30;
    UIManager::Instance()->uiCamera = camera;
    Beat([](CheckConnectClass&) {});  // passes the gate
    ASSERT_TRUE(popups->IsFinishCheck());
    Beat([](CheckConnectClass& r) {
        r.systemPopup = P::ServerMaintance;
        r.systemPopupID = 3;
        r.finishTime = "2030-01-01 00:00:00";
    });
    ASSERT_TRUE(SystemPopupManager::isShow);
    EXPECT_FALSE(popups->IsFinishCheck());
    ASSERT_TRUE(popups->systemPopup);
    auto* window = popups->systemPopup->GetComponent<SystemPopup>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->popup, P::ServerMaintance);
    EXPECT_EQ(window->finishTime, "2030-01-01 00:00:00");
    EXPECT_TRUE(GameManager::Instance()->pause);
    EXPECT_EQ(camera->eventMask, 1 << 11);  // only the popup's layer takes touches

    // No heartbeat goes out by the timer while the popup is open.
    int64_t beats = server.Count(1);
    // 13 seconds hold two full 6 second periods, so a timer that still ran would have raised the
    // count.
    engine::Engine::RunSeconds(13.0);
    EXPECT_EQ(server.Count(1), beats);
    // Closing it lifts the pause and lets the check count as finished.
    popups->Close();
    EXPECT_FALSE(SystemPopupManager::isShow);
    EXPECT_TRUE(popups->IsFinishCheck());
    EXPECT_FALSE(GameManager::Instance()->pause);
    EXPECT_EQ(camera->eventMask, 0x30);
}

TEST_F(HeartbeatTest, HeartbeatsThatKeepFailingInPlayOpenTheConnectionPopupUntilOnePasses) {
    GameManager::inited = true;
    Beat([](CheckConnectClass&) {});  // passes the gate
    ASSERT_TRUE(popups->IsFinishCheck());
    // Offline, each heartbeat is answered at once with the toast to connect, and that is all.
    net::Reachability::SetReachable(false);
    // Six calls, one more than the five failures that open the popup below. If offline heartbeats
    // counted as failures, it would already be open here.
    for (int i = 0; i < 6; ++i) popups->CheckConnect(false);
    net::Reachability::SetReachable(true);
    EXPECT_FALSE(SystemPopupManager::isShow);
    server.SetFault(1, {devserver::FaultKind::ErrorStatus, 0, 500});
    // Failures 1 to 4 leave the popup closed and the fifth opens it. Beat's wait works here too,
    // since the flag also rises after a failed reply.
    for (int failed = 1; failed <= 5; ++failed) {
        Beat([](CheckConnectClass&) {});
        EXPECT_EQ(SystemPopupManager::isShow, failed == 5) << failed;
    }
    ASSERT_TRUE(SystemPopupManager::isShow);
    EXPECT_EQ(popups->popup, P::RetryConnectToServer);
    EXPECT_TRUE(GameManager::Instance()->pause);
    // The popup's retry is what beats now; a failed one keeps it open, a good one closes it.
    popups->RetryToConnect();
    ASSERT_TRUE(RunUntil([&] { return popups->canSendCheckConnect; }));
    EXPECT_TRUE(SystemPopupManager::isShow);
    server.ClearFaults();
    popups->RetryToConnect();
    ASSERT_TRUE(RunUntil([&] { return popups->canSendCheckConnect; }));
    EXPECT_FALSE(SystemPopupManager::isShow);
    EXPECT_FALSE(GameManager::Instance()->pause);
    EXPECT_TRUE(popups->IsFinishCheck());
}

TEST_F(HeartbeatTest, NoticeTimesThatAreNotTimesAreDroppedAsTheReplyEnters) {
    GameManager::inited = true;
    Beat([](CheckConnectClass&) {});  // passes the gate
    // Cleared after the first heartbeat, so the three warnings counted below come from the next
    // reply alone.
    engine::Debug::Clear();
    Beat([](CheckConnectClass& r) {
        r.systemPopup = P::ServerMaintance;
        r.systemPopupID = 4;
        // Three ways to be no time: text without any date, a month 13, and 30 February, which even
        // the leap year 2024 lacks. The last two have the right shape, so the calendar is checked
        // as well. Each gives one warning.
        r.startTime = "x";
        r.finishTime = "2024-13-10 13:00:00";
        r.finishSaleEventDate = "2024-02-30 00:00:00";
        r.doSaleEvent = true;
    });
    ASSERT_TRUE(SystemPopupManager::isShow);
    auto* window = popups->systemPopup->GetComponent<SystemPopup>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->popup, P::ServerMaintance);
    EXPECT_EQ(window->finishTime, "") << "the popup shows without its time";
    EXPECT_EQ(popups->lastRecvData->startTime, "");
    EXPECT_EQ(popups->lastRecvData->finishSaleEventDate, "");
    // doSaleEvent was true in the reply, but with its end time dropped there is no remaining time
    // to tell.
    EXPECT_EQ(popups->GetFinishSaleRemainTime(), "");
    EXPECT_EQ(engine::Debug::CountContaining("CheckConnect: not a time text", engine::LogLevel::Warning), 3);
    // The popup is still open during these frames, so whatever it does per frame meets the empty
    // finishTime before the escapes are counted.
    engine::Engine::RunFrames(60);
    EXPECT_EQ(engine::Escapes::Count(), 0);
    popups->Close();
}

TEST_F(HeartbeatTest, VersionGateOfTheStartScreen) {
    struct Case {
        Version latest;
        P shown;          // what opened (blocking popup type, or None)
        bool finishCheck;
    };
    // The minimum stays at 3.6.0 in all three cases, so only the newest version decides. A step in
    // the last number, 3.6.8 to 3.6.9, still lets the check finish; a step in the middle number,
    // to 3.7.0, blocks it.
    const Case cases[] = {
        {Version(3, 6, 8), P::None, true},
        {Version(3, 6, 9), P::None, true},  // ShallUpdate: an in-game message, not shown before play
        {Version(3, 7, 0), P::MustUpdate, false},
    };
    for (const Case& c : cases) {
        popups->Init();
        // The cases share one popup manager, so IDs recorded and a popup left open by the case
        // before must go before the next heartbeat.
        popups->receivedPopupIDList.clear();
        if (SystemPopupManager::isShow) popups->Close();
        popups->Init();
        Beat([&](CheckConnectClass& r) {
            r.serverMinVersion = Version(3, 6, 0);
            r.serverVersion = c.latest;
        });
        EXPECT_EQ(popups->IsFinishCheck(), c.finishCheck) << c.latest.GetVersion();
        EXPECT_EQ(SystemPopupManager::isShow, c.shown != P::None) << c.latest.GetVersion();
        if (c.shown != P::None) {
            EXPECT_EQ(popups->popup, c.shown);
        }
        // The newest version is stored in each case, also when the update popup blocks the start.
        EXPECT_EQ(Global::LATEST_VERSION.GetVersion(), c.latest.GetVersion());
    }
    // A client below the minimum must update whatever the newest version is.
    if (SystemPopupManager::isShow) popups->Close();
    popups->Init();
    Beat([](CheckConnectClass& r) {
        r.serverMinVersion = Version(3, 7, 0);
        r.serverVersion = Version(3, 7, 0);
    });
    EXPECT_TRUE(SystemPopupManager::isShow);
    EXPECT_EQ(popups->popup, P::MustUpdate);
}

TEST_F(HeartbeatTest, AddressSwitchOnlyToAllowedHosts) {
    GameManager::inited = true;
    const std::string before = DataManager::GetDefaultServerURL();
    Beat([](CheckConnectClass& r) { r.serverURL = "evil.example.com/ms1"; });
    EXPECT_EQ(DataManager::GetDefaultServerURL(), before);
    // The host is allowed here, yet the address is refused: serverURL carries only host, port and
    // path, and the client puts the scheme in front.
    Beat([](CheckConnectClass& r) { r.serverURL = "http://127.0.0.1:1/ms1"; });  // carries its own scheme
    EXPECT_EQ(DataManager::GetDefaultServerURL(), before);

    const std::string moved = server.HostPort() + "/ms20";
    Beat([&](CheckConnectClass& r) { r.serverURL = moved; });
    EXPECT_EQ(DataManager::GetDefaultServerURL(), "http://" + moved);
    EXPECT_EQ(DataManager::GetURL(), "http://" + moved + "/Server77.aspx");
    // The fixture sets this to 0 before the test, so the 180 comes from the replies above.
    EXPECT_FLOAT_EQ(WebServerManager::waitForCheckDelay, 180.0f);
}

TEST_F(HeartbeatTest, ChatHeadsAndWatchdogPeriod) {
    GameManager::inited = true;
    // Number 10 counts as already seen, so the reply's 12 is new: its line is shown once and 12 is
    // stored in place of 10.
    engine::Settings::SetInt("1LastQuickMessageNo", 10);
    Beat([](CheckConnectClass& r) {
        r.lastChatNo = 12;
        r.chatNickname = "Kim";
        r.chatMessage = "hi";
        r.ServerCheckTime = 10;
    });
    // Held by reference, so the last check in this test reads the list as it stands after the
    // second heartbeat.
    auto& lines = TipMassageManager::Instance()->shownChat;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].chatType, eChatType::Normal);
    EXPECT_EQ(engine::Settings::GetInt("1LastQuickMessageNo"), 12);
    EXPECT_FLOAT_EQ(WebServerManager::Instance()->checkTime, 30.0f);  // never below 30 s
    // 120 is above the floor of 30 and is taken as it is, while the 10 before was raised. This
    // reply sets no chat fields, so no line is added.
    Beat([](CheckConnectClass& r) { r.ServerCheckTime = 120; });
    EXPECT_FLOAT_EQ(WebServerManager::Instance()->checkTime, 120.0f);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(HeartbeatTest, ServerMailsAreDeletedOnlyAfterASaveThatKeepsThem) {
    GameManager::inited = true;
    MakePlayer(0);
    auto account = server.store().FindOrCreateAccount(1, 0, 0, DataManager::GetUserID(), "2024-01-01 00:00:00");
    ASSERT_TRUE(account);
    UserData* user = DataManager::Instance()->userData.get();
    // The mails are stored under the account's number, so the profile that was made with 0 has to
    // carry that number before the heartbeat asks for them.
    user->userSaveData.no = static_cast<int>(account->userNo);
    user->initLoadUserDataResult = eLoadingDataResult::Done;
    for (int i = 0; i < 3; ++i)
        server.store().AddMail(account->userNo, R"({"title":"보상 )" + std::to_string(i) +
                                                    R"(","assetList":[{"assetType":"Gold","amount":500}]})");
    Beat([](CheckConnectClass&) {});  // passes the gate, so the next one asks for mails

    // The grant's own save fails: the server keeps the mails, and they are not asked for a second time.
    server.SetFault(6, Fault(devserver::FaultKind::ErrorStatus, 500));
    Beat([](CheckConnectClass&) {});
    // A reference to the player's own list, so the later size checks see any change: staying at 3
    // shows that no mail was given twice and none was lost.
    auto& mails = user->mailData.mailList;
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[0].assetList.at(0).amount, 500);
    // Granted means that the player has the mails but no save holds them yet, so the server must
    // not delete its copies.
    EXPECT_EQ(popups->mailHandover.state(), eMailHandoverState::Granted);
    ASSERT_TRUE(RunUntil([&] { return DataManager::Instance()->savedDataResult == eServerResult::ERROR; }));
    Beat([](CheckConnectClass&) {});  // asks for no mails and saves again, in vain
    EXPECT_TRUE(popups->lastRecvData->mailList.empty());
    ASSERT_TRUE(RunUntil([&] { return DataManager::Instance()->savedDataResult == eServerResult::ERROR; }));
    EXPECT_EQ(server.Count(25), 0);
    EXPECT_EQ(server.store().CountMails(account->userNo), 3);
    EXPECT_EQ(mails.size(), 3u);

    // A save that went through: now the server drops them.
    server.ClearFaults();
    Beat([](CheckConnectClass&) {});
    ASSERT_TRUE(RunUntil([&] { return server.Count(25) == 1; }));
    // The delete request arriving and the client returning to None are separate events, so each
    // has its own wait before the store is read.
    ASSERT_TRUE(RunUntil([&] { return popups->mailHandover.state() == eMailHandoverState::None; }));
    EXPECT_EQ(server.store().CountMails(account->userNo), 0);
    EXPECT_EQ(mails.size(), 3u);
}

// The chat language saved for the main server travels with the heartbeat, once in play.
TEST_F(HeartbeatTest, HeartbeatCarriesTheSavedChatLanguage) {
    std::string sent;
    // This hook reads the request instead of shaping the reply, so it is installed directly and
    // the heartbeat is sent without Beat.
    auto capture = [&](CheckConnectClass&, const RequestCheckConnectClass& request) { sent = request.communityLang; };
    server.SetCheckConnectHook(capture);
    // Saved before the first heartbeat, so the empty language sent there is due to the game not
    // being in play, not to a missing setting.
    engine::Settings::SetString("1CommunityLanguage", "JP");
    popups->CheckConnect(false);
    ASSERT_TRUE(RunUntil([&] { return popups->canSendCheckConnect; }));
    EXPECT_EQ(sent, "") << "not before the game is initialised";

    GameManager::inited = true;
    auto account = server.store().FindOrCreateAccount(1, 0, 0, DataManager::GetUserID(), "2024-01-01 00:00:00");
    ASSERT_TRUE(account);
    MakePlayer(static_cast<int>(account->userNo));  // the server answers only the account's own device
    popups->CheckConnect(false);
    ASSERT_TRUE(RunUntil([&] { return popups->canSendCheckConnect; }));
    EXPECT_EQ(sent, "JP");

}

// The start screen's heartbeat names no player and brings no tickets; the loaded game's first one goes at once
// instead of after a whole period, so the island counts are there when the player looks.
TEST_F(HeartbeatTest, TheLoadedGameAsksForItsIslandTicketsAtOnce) {
    // -1 means that no request has come yet, which 0, the number sent by the start screen, could
    // not tell. The hook shares ownership, so the value lives as long as the hook does.
    auto lastSender = std::make_shared<std::atomic<int64_t>>(-1);  // the hook runs on the server's thread
    server.SetCheckConnectHook([lastSender](CheckConnectClass& reply, const RequestCheckConnectClass& request) {
        lastSender->store(request.userNo);
        // Without a player the reply brings no tickets, so the 3 awaited below can only come from
        // a heartbeat that names the account.
        if (request.userNo == 0) return;
        reply.islandTicket = 3;
        reply.islandParticipantTicket = 1;
    });
    popups->CheckConnect(false);
    ASSERT_TRUE(RunUntil([&] { return popups->canSendCheckConnect; }));
    ASSERT_EQ(lastSender->load(), 0);

    auto account = server.store().FindOrCreateAccount(1, 0, 0, DataManager::GetUserID(), "2024-01-01 00:00:00");
    ASSERT_TRUE(account);
    MakePlayer(static_cast<int>(account->userNo));
    // The test does not call CheckConnect after this; the client has to send the next heartbeat by
    // itself while frames are stepped.
    GameManager::inited = true;
    UserData* user = DataManager::Instance()->userData.get();
    const double loaded = engine::Time::realtimeAsDouble();
    ASSERT_TRUE(RunUntil([&] { return user->userSaveData.islandTicket == 3; }));
    EXPECT_LT(engine::Time::realtimeAsDouble() - loaded, 3.0) << "well within the 6 s period";
    EXPECT_EQ(lastSender->load(), account->userNo);
    EXPECT_EQ(user->userSaveData.islandParticipantTicket, 1);
    // One heartbeat from the start screen and one from the loaded game.
    EXPECT_EQ(server.Count(1), 2);

    engine::Engine::RunSeconds(4.0);  // then the period holds again
    EXPECT_EQ(server.Count(1), 2);
}

TEST_F(HeartbeatTest, BeforePlayTheReplySetsTheServerClock) {
    // GameManager::inited is still false from the fixture, which is the condition tested here.
    Beat([](CheckConnectClass& r) { r.serverTime = "2024-05-06 07:08:09"; });
    EXPECT_EQ(TimeManager::Instance()->Now(), "2024-05-06 07:08:09");
}

TEST_F(HeartbeatTest, SaleEventTimes) {
    StartManager::initServerTime = "2024-03-01 00:00:00";
    EXPECT_FALSE(popups->DoSaleEvent());  // no reply yet
    EXPECT_EQ(popups->GetFinishSaleRemainTime(), "");
    struct Case {
        const char* finish;
        bool running;
        bool overNineDays;
    };
    // Measured from 2024-03-01 00:00:00, the first end is 9 days and 23 hours away and does not
    // count as over nine days; the second is exactly 10 days away and does. The third lies one
    // second before the start, 29 February being a real day in 2024, so the sale is over.
    for (Case c : {Case{"2024-03-10 23:00:00", true, false}, Case{"2024-03-11 00:00:00", true, true},
                   Case{"2024-02-29 23:59:59", false, false}}) {
        CheckConnectClass reply;
        reply.doSaleEvent = true;
        reply.finishSaleEventDate = c.finish;
        // Put in place directly, without a heartbeat, since the sale methods read the last reply
        // kept here.
        popups->lastRecvData = reply;
        EXPECT_EQ(popups->DoSaleEvent(), c.running) << c.finish;
        EXPECT_EQ(popups->IsSaleRemainOverOneMonth(), c.overNineDays) << c.finish;
    }
    // This is a static that the fixture's own set-up does not clear, so the value must not stay
    // behind for later tests.
    StartManager::initServerTime.clear();
}

}  // namespace
