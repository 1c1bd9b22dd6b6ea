// The game driver's start-up on the Game scene against the local game server: the wait for the network,
// the loading bar behind the walk grid and the last fill, and the first-stage routine up to the loaded game.
#include "battle/UnitManager.h"
#include "core/StartScreenFixture.h"
#include "core/UtilTime.h"
#include "engine/Time.h"
#include "store/AttendanceReward.h"
#include "scenes/Scenes.h"
#include "ui/MessageBoxManager.h"
#include "ui/SimpleOK.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/NodeManager.h"

class LaunchSequence : public StartScreenFixture {
protected:
    void Launch() {
        engine::Application::SetIdentifier("dev.test");
        Scenes::RegisterAll();
        Scenes::BuildGame();
        start = StartManager::Instance();
        game = GameManager::Instance();
    }
    bool ReachTouchToStart() {
        return RunUntil([&] {
            return Shown(start->selectServerTouchToStartContainer) && Shown(start->selectServerContainer) &&
                   start->finishedGetMainServerURL && ServerAccountManager::Instance()->finishedLoading;
        }, 20.0);
    }
    int64_t BootstrapRequests() const { return server.Count(43) + server.Count(44); }
    // Launches and touches to start; then steps until the game counts as initialised.
    bool RunToInited() {
        Launch();
        if (!ReachTouchToStart()) return false;
        start->OnClick_TouchToStart();
        return RunUntil([] { return GameManager::inited; });
    }
    float Bar() const { return start->loadingProgress->fillAmount(); }

    GameManager* game = nullptr;
};

TEST_F(LaunchSequence, WithoutNetworkItWaitsBehindTheNoticeAndGoesOnByItself) {
    net::Reachability::SetReachable(false);
    Launch();
    engine::Engine::RunFrames(30);
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::SimpleOK));
    EXPECT_EQ(stack->GetCurrentMessageBoxObject()->GetComponent<SimpleOK>()->message->text(),
              "\n 인터넷 연결을 확인하세요.\n" + std::string(28, ' '));
    EXPECT_EQ(BootstrapRequests(), 0);  // the start screen has not begun

    net::Reachability::SetReachable(true);
    ASSERT_TRUE(ReachTouchToStart());
    EXPECT_GT(BootstrapRequests(), 0);
    EXPECT_EQ(stack->messageBoxStack.size(), 1u);  // shown once; nothing here closes it
}

TEST_F(LaunchSequence, LoadingBarFollowsTheGridThenFillsAndTheGameCountsAsLoaded) {
    Launch();
    ASSERT_TRUE(ReachTouchToStart());
    start->OnClick_TouchToStart();
    // The walk grid builds a screen a frame: the bar shows 0.8 and a tenth of its progress, 1/7 at first.
    ASSERT_TRUE(RunUntil([] { return NodeManager::Instance()->progress > 0; }, 20.0));
    EXPECT_FLOAT_EQ(Bar(), 0.8142857f);
    EXPECT_EQ(Text(start->loadingProgressPercentage), "82%");

    // Then 90 % to 100 % over a second; the label reads 100% from its end on.
    ASSERT_TRUE(RunUntil([] { return NodeManager::Instance()->inited; }));
    engine::Engine::RunSeconds(0.5);
    EXPECT_GT(Bar(), 0.9f);
    EXPECT_LT(Bar(), 1.0f);
    EXPECT_FALSE(GameManager::inited);
    ASSERT_TRUE(RunUntil([] { return GameManager::inited; }));
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Text(start->loadingProgressPercentage), "100%");
    EXPECT_FALSE(Shown(start->main));
    EXPECT_TRUE(game->pause);  // held for the 0.4 s before the first stage

    // A best stage of 100 since the last rebirth places the player at 96.
    DataManager::Instance()->userData->SetClearedMaxStageLevel(game->currentStageMode, 100);
    ASSERT_TRUE(RunUntil([] { return GameManager::allInited; }));
    EXPECT_FALSE(game->pause);
    EXPECT_EQ(game->currentStage, 96);
    EXPECT_EQ(game->stage->text(), "STAGE 96");
    EXPECT_TRUE(game->ieStartBattle[0].IsRunning());  // the first stage is being set up, every unit anew
    ASSERT_TRUE(RunUntil([&] { return !game->stopBattle && UnitManager::Instance()->IsAllReadyToBattle(); }));
    EXPECT_FALSE(UnitManager::Instance()->allyList.empty());
    EXPECT_FALSE(UnitManager::Instance()->enemyList.empty());
    EXPECT_EQ(DataManager::Instance()->userData->initLoadUserDataResult, eLoadingDataResult::Done);
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), 1.0f / 60, 1e-6);  // the frame-rate option now rules

    // Starting again starts nothing.
    const int64_t asked = BootstrapRequests();
    game->DoStart();
    engine::Engine::RunFrames(30);
    EXPECT_EQ(BootstrapRequests(), asked);
    EXPECT_FALSE(Shown(start->main));
}

// The first-stage routine reads the time away once the game counts as initialised, 0.4 s before it
// stamps the record anew: more than 9 minutes away opens the offline result and the attendance check
// waits for its close; otherwise the check runs at once.
class TimeAway : public LaunchSequence {
protected:
    void AwayFor(int minutes) {
        AttendanceReward::checkCount = 0;
        ASSERT_TRUE(RunToInited());
        UserData* user = DataManager::Instance()->userData.get();
        user->userSaveData.lastSaveTime = Util::GetSubtractTime(minutes * 60 + 30);
        ASSERT_TRUE(RunUntil([] { return GameManager::allInited; }));
        EXPECT_EQ(user->userSaveData.lastSaveTime, Util::Now());  // stamped anew once read
        EXPECT_FALSE(game->pause);  // the first stage runs behind any window
    }
};

TEST_F(TimeAway, NineMinutesRunsTheAttendanceCheckAtOnce) {
    AwayFor(9);
    EXPECT_FALSE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::AutoBattleResult));
    EXPECT_EQ(AttendanceReward::checkCount, 1);
}

TEST_F(TimeAway, TenMinutesOffersTheOfflineResultAndTheCheckAfterItCloses) {
    AwayFor(10);
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::AutoBattleResult));
    EXPECT_EQ(AttendanceReward::checkCount, 0);
    stack->CloseMessageBox(eMessageBoxResult::Close);
    engine::Engine::RunSeconds(1);
    EXPECT_EQ(AttendanceReward::checkCount, 1);
}
