/*
 * Runs the game's clock and its web server check against local servers whose answers can be
 * delayed, emptied or refused. A request is started by DoPing or by the running check, and
 * RunUntil then steps the engine until a result, a popup or a counter shows the outcome. Faults
 * are set before the request they should hit and cleared before a recovery is awaited. The
 * watchdog tests start a second server, which serves as the place to switch to or as proof that
 * nothing was sent there.
 */
#include "ServerFixture.h"
#include "engine/Time.h"
#include "server/TimeManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/SyncToServer.h"

namespace {

using devserver::FaultKind;

class ClockTest : public ServerFixture {};

TEST_F(ClockTest, PlayTimeRunsOnFromTheLastServerTime) {
    TimeManager* clock = TimeManager::Instance();
    TimeManager::SetServerTime("2024-02-29 00:00:00");
    engine::Engine::RunSeconds(90.0);
    EXPECT_EQ(clock->Now(), "2024-02-29 00:01:30");
}

TEST_F(ClockTest, ResumeHoldsTheGameBehindTheSyncWindowUntilTheTimeArrives) {
    // Set to true first, so that the false read after DoPing shows that the ping itself holds the
    // game.
    GameManager::inited = true;
    TimeManager* clock = TimeManager::Instance();
    clock->DoPing(true);
    EXPECT_TRUE(SyncToServer::Instance()->IsShow());
    EXPECT_FALSE(GameManager::inited);
    ASSERT_TRUE(RunUntil([&] { return clock->result == eLoadingDataResult::Done; }));
    // The game is released later than the result is set, so this needs its own wait; a plain check
    // after Done would come too early.
    ASSERT_TRUE(RunUntil([] { return GameManager::inited; }));  // 0.7 s after the close
    EXPECT_FALSE(SyncToServer::Instance()->IsShow());
    EXPECT_FALSE(MessageBoxManager::Instance()->IsActiveMessageBox());

    // With the settings window open no sync window opens, but the time is still fetched.
    MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::Setting);
    clock->DoPing(true);
    EXPECT_FALSE(SyncToServer::Instance()->IsShow());
    ASSERT_TRUE(RunUntil([&] { return clock->result == eLoadingDataResult::Done; }));
}

TEST_F(ClockTest, AFailingTimeRequestIsRetriedThenTheConnectionErrorShows) {
    server.SetFault(4, Fault(FaultKind::ErrorStatus, 500));
    TimeManager* clock = TimeManager::Instance();
    clock->DoPing(false);
    // The quiet waits add up to 1 + 2 + 4 + 8 = 15 s, so the limit has to lie above that.
    ASSERT_TRUE(RunUntil([] { return SystemPopupManager::isShow; }, 20.0));
    EXPECT_EQ(SystemPopupManager::Instance()->popup, eSystemPopupType::ErrorConnectToServer);
    EXPECT_EQ(clock->result, eLoadingDataResult::Loading);
    // 1 + 4 quiet retries, spaced 1, 2, 4, 8 s apart, before the popup.
    EXPECT_EQ(server.Count(4), TimeManager::MAX_QUIET_RETRIES + 1);

    server.ClearFaults();
    // The result stayed at Loading behind the popup, and the clock recovers without a press on it:
    // once the server answers, the time arrives and the popup is gone.
    ASSERT_TRUE(RunUntil([&] { return clock->result == eLoadingDataResult::Done; }, 20.0));
    EXPECT_FALSE(SystemPopupManager::isShow);
}

TEST_F(ClockTest, AClockReplyThatAnswersNobodyIsAskedAgain) {
    // An empty object calls no receiver; the clock does not wait on it for ever.
    TimeManager::pingPatienceSeconds = 0.3;
    server.SetFault(4, Fault(FaultKind::Empty));
    TimeManager* clock = TimeManager::Instance();
    clock->DoPing(false);
    // A second counted request proves the repeat, so the fault may be cleared only after it.
    ASSERT_TRUE(RunUntil([&] { return server.Count(4) >= 2; }));
    server.ClearFaults();
    ASSERT_TRUE(RunUntil([&] { return clock->result == eLoadingDataResult::Done; }));
    // The patience is static and would carry over into later tests, so it is put back by hand.
    TimeManager::pingPatienceSeconds = TimeManager::WWW_TIMEOUT_SECONDS + 5.0;
}

class WatchdogTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        std::string error;
        ASSERT_TRUE(other.Start(devserver::DevServer::Options{}, &error)) << error;
    }
    devserver::DevServer other;
};

TEST_F(WatchdogTest, SwitchesToAnAnsweringAllowedWebServer) {
    WebServerManager* watchdog = WebServerManager::Instance();
    watchdog->Init();
    server.SetPingAnswers(false);
    // The list names the server in use, a host that is not accepted and the second server, so only
    // the last can be the target of the switch.
    server.SetWebServerList({server.HostPort(), "evil.example.com:80", other.HostPort()});
    ASSERT_TRUE(RunUntil([&] { return watchdog->switchesMade == 1; }, 20.0));
    EXPECT_EQ(DataManager::GetDefaultServerURL(), other.GameServerBase(1));
    EXPECT_EQ(watchdog->probesMade, 2);  // the one in use, then the other; the current one and the refused host are skipped
    EXPECT_FLOAT_EQ(WebServerManager::waitForCheckDelay, 30.0f);
}

TEST_F(WatchdogTest, AnsweringWebServerChangesNothingAndProbesDoNotHoldTheFrame) {
    WebServerManager* watchdog = WebServerManager::Instance();
    watchdog->Init();
    server.SetFault(devserver::DevServer::PING, Fault(FaultKind::Delay, 800));
    const std::string before = DataManager::GetDefaultServerURL();
    ASSERT_TRUE(RunUntil([&] { return watchdog->probesMade == 1; }, 10.0));
    // While the probe waits on the slow page, frames keep coming.
    int64_t frame = engine::Time::frameCount();
    auto start = std::chrono::steady_clock::now();
    // Real time is measured here, and 400 ms lies well inside the 800 ms delay, so the probe is
    // still waiting when the frames are counted.
    RunUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(400); });
    EXPECT_GT(engine::Time::frameCount() - frame, 20);
    // The condition is never true, so this just lets its limit run out, giving a late switch the
    // chance to show.
    RunUntil([] { return false; }, 1.0);
    EXPECT_EQ(DataManager::GetDefaultServerURL(), before);
    EXPECT_EQ(watchdog->switchesMade, 0);
    EXPECT_EQ(other.TotalRequests(), 0);
}

}  // namespace
