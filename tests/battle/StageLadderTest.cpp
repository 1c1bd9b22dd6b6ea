// The stage ladder on the driver: the level counter and what it records as cleared, the step up, the jump
// and the fall after a decided stage, the returns to the ladder, a second start that stops the first
// set-up, and the battle backgrounds that slide with it.
#include <string>

#include "battle/BattleFixture.h"
#include "battle/StageTreasureBox.h"
#include "combat/BuffManager.h"
#include "engine/Texture2D.h"
#include "scenes/GameScene.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Texture.h"

class StageLadderTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Scenes::BuildBattleBackground(game, game->gameObject());
        game->stageTreasureBox = Scenes::BuildStageTreasureBox(game->gameObject());
        game->orgBgWidth = game->bgLeft->width();  // as the driver's set-up takes it
        game->InitBG();
    }
    void Best(int sinceRebirth, int ever) {
        user->SetClearedMaxStageLevel(eStageMode::Forest, sinceRebirth);
        user->SetClearedRealMaxStageLevel(eStageMode::Forest, ever);
    }
    void StageJump(int value) {
        UserArtifactInfo& jump = user->userArtifactData.artifactList[static_cast<size_t>(eArtifactType::StageJump)];
        jump.level = value;
        jump.allocated = true;
        jump.UpdateInfo();
    }
    // Steps until the set-up of a stage start has let the battle go (at most 5 s).
    bool RunUntilFighting() {
        for (int i = 0; i < 300; ++i) {
            engine::Engine::Step();
            if (!game->stopBattle && !game->finishedBattle && roster->IsAllReadyToBattle()) return true;
        }
        return false;
    }
    std::string Label() const { return game->stage->text(); }
};

TEST_F(StageLadderTest, SettingTheStageRecordsTheOneBeforeAsCleared) {
    const int64_t clears = user->archivementData.GetAccumulateCount(eArchivementID::ClearStage);
    game->SetCurrentStage(8);
    EXPECT_EQ(game->currentStage, 8);
    EXPECT_EQ(Label(), "STAGE 8");
    EXPECT_EQ(user->GetCurrentStageLevel(eStageMode::Forest), 7);
    EXPECT_EQ(user->GetClearedMaxStageLevel(eStageMode::Forest), 7);
    EXPECT_EQ(user->GetClearedRealMaxStageLevel(eStageMode::Forest), 7);
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::ClearStage), clears + 1);
    EXPECT_EQ(game->sumtimeForBattle, 0);

    // A new best since rebirth rolls for the chest: some seed shows it, 0.8 s later.
    StageTreasureBox* chest = game->stageTreasureBox.get();
    for (uint32_t seed = 0; !chest->IsInvoking("SetShow") && seed < 50; ++seed) {
        engine::Random::InitState(seed);
        game->SetCurrentStage(game->currentStage + 1);
    }
    ASSERT_TRUE(chest->IsInvoking("SetShow"));
    EXPECT_FALSE(chest->IsShow());
    engine::Engine::RunSeconds(0.9);
    EXPECT_TRUE(chest->IsShow());

    // Stage 1 records 1 (never 0); the level is never below 1.
    game->SetCurrentStage(1);
    EXPECT_EQ(user->GetCurrentStageLevel(eStageMode::Forest), 1);
    game->SetCurrentStage(-3);
    EXPECT_EQ(game->currentStage, 1);
}

TEST_F(StageLadderTest, FloorDungeonsKeepTheirOwnCounterAndLabel) {
    game->currentGameType = eGameType::MaterialDungeon;
    game->SetCurrentStage(3);
    EXPECT_EQ(game->currentMaterialStage, 3);
    EXPECT_EQ(Label(), "DUNGEON 3");
    game->currentGameType = eGameType::BasementDungeon;
    game->SetCurrentStage(3);
    EXPECT_EQ(Label(), "DUNGEON 3/5");
    EXPECT_EQ(game->currentStage, 1);
    EXPECT_EQ(user->GetCurrentStageLevel(eStageMode::Forest), 1);  // nothing recorded on the ladder
}

TEST_F(StageLadderTest, AfterADecidedStageTheLadderStepsJumpsOrFalls) {
    struct Case {
        int stage;
        eBattleResult result;
        int jump;  // the artifact's stage-jump value; 0 none
        int bestEver;
        int want;
    };
    const Case cases[] = {
        {10, eBattleResult::Win, 0, 10, 11},   // one up
        {10, eBattleResult::Win, 2, 20, 13},   // a jump of 2 steps 3
        {10, eBattleResult::Win, 2, 11, 11},   // 13 would pass the best ever + 1: one up only
        {50, eBattleResult::Lose, 0, 60, 46},  // four back
        {3, eBattleResult::Lose, 0, 60, 1},    // never below 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Best(c.bestEver, c.bestEver);
        StageJump(c.jump);
        game->currentStage = c.stage;
        game->StartStage(true);
        ASSERT_TRUE(RunUntilFighting());
        const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
        game->FinishBattle(c.result);
        EXPECT_TRUE(game->finishedBattle);
        if (c.result == eBattleResult::Win) {
            EXPECT_GT(data->GetAssetAmount(eAssetType::Gold), gold);  // paid at once
            EXPECT_FALSE(roster->unitList.empty());                   // the units stay for the wait
        } else {
            EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold);
            EXPECT_TRUE(game->stopBattle);
            EXPECT_TRUE(roster->unitList.empty());
        }
        // A second result in the wait changes nothing.
        roster->BattleUpdate();
        engine::Engine::RunSeconds(1.3);  // the wait is 2 / 1.5 s
        EXPECT_EQ(game->currentStage, c.stage);
        engine::Engine::RunSeconds(0.1);
        EXPECT_EQ(game->currentStage, c.want);
        ASSERT_TRUE(RunUntilFighting());
        EXPECT_EQ(roster->GetAliveUnitCount(eUnitTeam::Enemy), roster->GetEnemyCount());
    }
}

TEST_F(StageLadderTest, ReturnsToTheLadderStartBelowTheBestSinceRebirth) {
    Best(40, 70);
    game->RestartStage();
    EXPECT_EQ(game->currentStage, 39);
    game->StartPrevMaxStage(10);
    EXPECT_EQ(game->currentStage, 30);
    user->ResetMaxStageLevel();  // rebirth
    game->RestartStage();
    EXPECT_EQ(game->currentStage, 1);
    ASSERT_TRUE(RunUntilFighting());
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
}

TEST_F(StageLadderTest, AStartFromOutsideStopsTheSetUpStillWaiting) {
    game->currentStage = 5;
    game->StartStage(true);
    const engine::RoutineHandle first = game->ieStartBattle[0];
    ASSERT_TRUE(first.IsRunning());
    engine::Engine::RunSeconds(0.1);
    // A stage jump while the first set-up waits: the first routine stops, one enemy group comes.
    game->SetCurrentStage(9);
    game->StartStage(true);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(game->ieStartBattle[0].IsRunning());
    ASSERT_TRUE(RunUntilFighting());
    EXPECT_EQ(roster->GetAliveUnitCount(eUnitTeam::Enemy), roster->GetEnemyCount());
    EXPECT_EQ(roster->enemyList.size(), static_cast<size_t>(roster->GetEnemyCount()));

    // It also cancels a scheduled next stage.
    game->FinishBattle(eBattleResult::Win);
    game->StartStage(false);
    engine::Engine::RunSeconds(1.5);
    EXPECT_EQ(game->currentStage, 9);
}

TEST_F(StageLadderTest, AnUnknownGameTypeReturnsToTheLadder) {
    Best(20, 20);
    game->currentGameType = static_cast<eGameType>(42);  // no mode row: a corrupt value
    game->FinishBattle(eBattleResult::Win);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_EQ(game->currentStage, 19);
    ASSERT_TRUE(RunUntilFighting());

    game->currentGameType = eGameType::Training;  // ends only through its own finish
    game->currentStage = 7;
    game->FinishBattle(eBattleResult::Lose);
    engine::Engine::RunSeconds(2);
    EXPECT_EQ(game->currentStage, 7);
}

// ---- backgrounds

TEST_F(StageLadderTest, BackgroundIndexWrapsInEachPictureSet) {
    struct Case {
        eStageMode set;
        int index;
        int stored;
        const char *current, *right, *left;
    };
    const Case cases[] = {
        {eStageMode::Forest, 6, 6, "bg7", "bg1", "bg6"},      {eStageMode::Forest, 7, 0, "bg1", "bg2", "bg7"},
        {eStageMode::Forest, -1, 6, "bg7", "bg1", "bg6"},     {eStageMode::IceKingdom, 0, 0, "w1", "w2", "w7"},
        {eStageMode::Hellfire, 4, 4, "hellfire5", "hellfire1", "hellfire4"},
        {eStageMode::Hellfire, 5, 0, "hellfire1", "hellfire2", "hellfire5"},
    };
    DataManager::settedMainServer = 1;  // the set follows the stage mode
    for (const Case& c : cases) {
        game->currentStageMode = c.set;
        game->SetBGSprite(c.index);
        EXPECT_EQ(game->curBgIndex, c.stored) << c.index;
        EXPECT_EQ(game->bgCurrent->mainTexture->name(), c.current);
        EXPECT_EQ(game->bgRight->mainTexture->name(), c.right);
        EXPECT_EQ(game->bgLeft->mainTexture->name(), c.left);
    }
}

TEST_F(StageLadderTest, BackgroundSetCyclesAtReturnsOnOtherMainServers) {
    DataManager::settedMainServer = 5;
    game->currentStageMode = eStageMode::Hellfire;  // not followed here
    const eStageMode want[] = {eStageMode::Forest, eStageMode::IceKingdom, eStageMode::Hellfire, eStageMode::Forest};
    for (eStageMode w : want) {
        game->SetNextBGMode();
        EXPECT_EQ(game->GetCurrentBGMode(), w);
    }
    EXPECT_EQ(game->bgCurrent->mainTexture->name(), "bg1");
}

TEST_F(StageLadderTest, WinSlidesTheStripAndShowsADecorationUnlessGraphicsAreLow) {
    for (int graphics : {2, 0}) {
        GameOption::SetOptionValue(eOptionType::GameGraphics, graphics);
        game->curBgIndex = 0;
        game->currentStage = 4;
        game->SetNextStage();
        EXPECT_TRUE(game->stopBattle);
        engine::Engine::RunSeconds(0.3);
        EXPECT_LT(game->bg->transform().localPosition().x, 0);  // sliding left
        engine::Engine::RunSeconds(0.5);                        // 1 / 1.5 s
        EXPECT_EQ(game->curBgIndex, 1);
        EXPECT_EQ(game->bg->transform().localPosition().x, 0);
        int shown = 0;
        for (const auto& env : game->envForestList) shown += env->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, graphics == 0 ? 0 : 1) << graphics;  // index 1 is the theme Forest1
        ASSERT_TRUE(RunUntilFighting());
    }
}

TEST_F(StageLadderTest, CameraOffsetFollowsTheScreenOffset) {
    UIManager::Instance()->screenYOffsetSize = 245;
    game->ChangeCameraSize();
    EXPECT_FLOAT_EQ(game->GetBattleCameraOffsetY(), 1.0f);
}
