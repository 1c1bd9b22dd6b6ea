// How the game leaves: the quit waits for its save's answer and quits whether the server stored it or
// not, and the last save when the platform closes the app (the headless run's Ctrl-C) goes out also from
// behind a pausing window.
#include "e2e/LaunchFixture.h"
#include "engine/Engine.h"
#include "ui/UIManager.h"

namespace {

constexpr int kSave = static_cast<int>(eServerAPIType::SaveUserData);

}  // namespace

class Quitting : public LaunchFixture {
protected:
    int Saves() { return static_cast<int>(server.Count(kSave)); }
};

TEST_F(Quitting, TheQuitWaitsForTheSaveAnswerAndQuitsEitherWay) {
    for (bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored" : "refused");
        LaunchToGame();
        devserver::Fault slow;
        slow.kind = stored ? devserver::FaultKind::Delay : devserver::FaultKind::ErrorStatus;
        slow.delayMs = 300;
        server.SetFault(kSave, slow);
        const int saves = Saves();
        GameManager::Instance()->Quit();
        EXPECT_TRUE(GameManager::Instance()->IsPause());  // no battle step while it waits
        for (int i = 0; i < 3; ++i) engine::Engine::Step();
        EXPECT_FALSE(engine::Application::IsQuitRequested());  // the save has not answered yet
        for (int i = 0; i < 600 && !engine::Application::IsQuitRequested(); ++i) engine::Engine::Step();
        EXPECT_TRUE(engine::Application::IsQuitRequested());
        EXPECT_EQ(Saves(), saves + 1);
        EXPECT_EQ(data()->savedDataResult, stored ? eServerResult::OK : eServerResult::ERROR);
        server.SetFault(kSave, devserver::Fault{});
    }
}

TEST_F(Quitting, ThePlatformClosingTheAppSavesAlsoBehindAPausingWindow) {
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    ASSERT_TRUE(run->Play(3)) << run->failure();
    UIManager::Instance()->SetPause(true);  // a window that holds the battle
    ASSERT_TRUE(GameManager::Instance()->IsPause());
    data()->UpdateAsset(eAssetType::Jewel, 777);
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    const int saves = Saves();

    // As the app's signal handler does: the run hands the close to the game at its next step.
    HeadlessRun::RequestPlatformClose();
    EXPECT_FALSE(run->Play(5));
    EXPECT_TRUE(run->closedByPlatform());
    EXPECT_TRUE(run->closeSaveStored()) << run->failure();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(data()->savedDataResult, eServerResult::OK);
    EXPECT_EQ(Saves(), saves + 1);

    LaunchToGame();
    EXPECT_EQ(user()->GetUserNo(), userNo);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels);
}
