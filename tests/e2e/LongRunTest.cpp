// The headless run's guard bounds the start-up and a stuck frame, never how long a run plays; and whatever
// stops a loaded game stores its save first.
#include <chrono>
#include <thread>

#include "e2e/LaunchFixture.h"

namespace {

constexpr int kSave = static_cast<int>(eServerAPIType::SaveUserData);
constexpr int kCheckConnect = static_cast<int>(eServerAPIType::CheckConnect);

}  // namespace

class LongRun : public LaunchFixture {};

// The start-up guard shrunk to 5 s: the run goes on past it, plays every minute asked and quits with
// the gold its last line showed.
TEST_F(LongRun, PlaysEveryMinutePastTheStartUpGuard) {
    wallLimitSeconds = 5;
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    const double start = engine::Time::timeAsDouble();
    std::this_thread::sleep_for(std::chrono::milliseconds(5200));  // a whole-run deadline would have passed
    ASSERT_TRUE(run->Play(90)) << run->failure() << "\n" << log;
    EXPECT_GE(engine::Time::timeAsDouble() - start, 90.0);
    ASSERT_TRUE(run->Quit()) << run->failure();
    const int64_t gold = lineGold;
    EXPECT_GT(gold, 0);

    wallLimitSeconds = 20;
    LaunchToGame();
    EXPECT_EQ(user()->GetUserNo(), userNo);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold);
}

// A frame held 3 s by a slow heartbeat answer stops a run whose frame limit is 1.5 s, but the save
// goes out first and the relaunch loads what was played.
TEST_F(LongRun, AStuckFrameStopsTheRunAfterItsSave) {
    frameLimitSeconds = 1.5;  // above any frame of a loaded start-up under the sanitizers on a busy machine
    LaunchToGame();
    ASSERT_TRUE(run->Play(3)) << run->failure();
    // A pause between two calls is no frame of either.
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    ASSERT_TRUE(run->Play(1)) << run->failure();
    data()->UpdateAsset(eAssetType::Jewel, 4321);
    data()->sumTimeForSave = 0.0f;  // no timed save within the next heartbeats: only the stop's can store it
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    const int saves = static_cast<int>(server.Count(kSave));
    devserver::Fault slow;
    slow.kind = devserver::FaultKind::Delay;
    slow.delayMs = 3000;
    server.SetFault(kCheckConnect, slow);

    EXPECT_FALSE(run->Play(60));
    EXPECT_EQ(run->failure(), "stopped: a frame took longer than 1.5 s (saved first)") << log;
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(server.Count(kSave), saves + 1);
    server.SetFault(kCheckConnect, devserver::Fault{});

    frameLimitSeconds = 0;
    LaunchToGame();
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels);
}
