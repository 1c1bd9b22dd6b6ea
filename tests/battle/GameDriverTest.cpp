// The game driver's fixed-step tick and battle step: nothing before the game is initialised, the user
// data's forced update while paused, the clock while the battle is stopped, the 0.2 s clamp and the frame
// limiter.
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "support/PlatformReset.h"

class GameDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetPlatform();
        GameManager::ResetForLaunch();
        DataManager::Instance()->Dispose();
        DataManager::Instance()->Init();
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        game->placedInScene = true;
        GameManager::started = true;  // the scene's start has run: no start-up here
    }
    void TearDown() override {
        GameManager::ResetForLaunch();
        DataManager::Instance()->userData.reset();
        testsupport::ResetPlatform();
    }
    float Save() const { return DataManager::Instance()->sumTimeForSave; }

    GameManager* game = nullptr;
};

TEST_F(GameDriverTest, TickRunsOnlyOnceInitialisedAndStopsAtThePause) {
    engine::Engine::RunFrames(30);
    EXPECT_EQ(game->sumtimeForBattle, 0);
    EXPECT_EQ(Save(), 0);

    GameManager::inited = true;
    game->pause = true;
    engine::Engine::RunFrames(30);
    EXPECT_EQ(game->sumtimeForBattle, 0);  // paused: the battle clock and the save timer stand
    EXPECT_EQ(Save(), 0);
    EXPECT_EQ(game->GetDeltaTime(true), 0);

    game->pause = false;
    game->stopBattle = true;  // a stopped battle still counts its clock and the save timer
    engine::Engine::RunFrames(60);
    EXPECT_NEAR(game->sumtimeForBattle, 1.5f, 1e-3);
    EXPECT_NEAR(Save(), 1.0f, 1e-3);
}

TEST_F(GameDriverTest, BattleStepIsScaledAndClamped) {
    GameManager::inited = true;
    struct Case {
        float frame;
        bool applySpeed, limiter;
        float want;
    };
    const Case cases[] = {
        {1.0f / 60, true, false, 1.5f / 60},
        {1.0f / 60, false, false, 1.0f / 60},
        {0.5f, true, false, 0.2f},           // never longer than 0.2 s
        {0.5f, false, false, 0.2f},
        {1.0f / 120, false, true, 1.5f / 60},  // the limiter's step, with the game speed whatever was asked
    };
    for (const Case& c : cases) {
        engine::Engine::UseVirtualClock(c.frame);
        game->limitFrame = c.limiter;
        engine::Engine::Step();
        EXPECT_NEAR(game->GetDeltaTime(c.applySpeed), c.want, 1e-5) << c.frame << " " << c.applySpeed;
    }
}

TEST_F(GameDriverTest, FrameLimiterLetsEverySecondHalfStepThrough) {
    GameManager::inited = true;
    game->limitFrame = true;
    engine::Time::SetFixedDeltaTime(1.0f / 120);
    engine::Engine::UseVirtualClock(1.0 / 120);
    // Every step counts the battle clock; every second one gets past the limiter, carrying nothing over.
    engine::Engine::RunFrames(1);
    EXPECT_NEAR(game->sumTimeForFrame, 1.0f / 120, 1e-6);
    engine::Engine::RunFrames(1);
    EXPECT_NEAR(game->sumTimeForFrame, 0, 1e-6);
    engine::Engine::RunFrames(118);
    EXPECT_NEAR(game->sumtimeForBattle, 1.5f, 1e-3);
    engine::Time::SetFixedDeltaTime(1.0f / 60);
    engine::Engine::UseVirtualClock(1.0 / 60);
    game->sumTimeForFrame = 0;
    engine::Engine::RunFrames(10);
    EXPECT_EQ(game->sumTimeForFrame, 0);  // a 1/60 s step is never held back
}

TEST_F(GameDriverTest, LevelOfTheRunningModeAndOfTheIsland) {
    game->currentStage = 40;
    game->currentMaterialStage = 3;
    game->currentBasementStage = 2;
    EXPECT_EQ(game->GetCurrentStage(), 40);
    game->SetCurrentGameType(eGameType::MaterialDungeon);
    EXPECT_EQ(game->GetCurrentStage(), 3);
    game->SetCurrentGameType(eGameType::BasementDungeon);
    EXPECT_EQ(game->GetCurrentStage(), 2);

    struct Case {
        int level, want;
    };
    // Level 0 (no island) has no power of a negative base and stays 0.
    for (const Case& c : {Case{1, 1}, Case{3, 8}, Case{4, 26}, Case{5, 81}, Case{6, 237}, Case{0, 0}, Case{-2, 0}}) {
        game->islandLevel = c.level;
        EXPECT_EQ(game->GetCurrentIslandLevel(), c.want) << c.level;
    }
}
