// The floor dungeons run on the driver's own routines: a won floor steps to the next after 2 / game speed
// seconds (the background slides on, the counters count), a lost floor ends the run with its result and
// rewards, and the basement run ends after floor 5 or when the next opponent cannot be fetched, once, with
// the waiting floor routine stopped so that nothing clears the flags under the open result.
#include <memory>

#include "battle/BattleFixture.h"
#include "battlemenu/DungeonInfoUI.h"
#include "engine/GameObject.h"
#include "player/SaveData.h"
#include "social/MailData.h"
#include "widgets/Label.h"

namespace {

class FloorDungeonTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        DungeonInfoUI::isShow = false;
        auto label = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<widgets::Label>(); };
        game->infinityDungeonRewardAmount = label("InfinityAmount");
        game->materialDungeonRewardAmount = label("MaterialAmount");
        game->basementDungeonRewardAmount = label("BasementAmount");
        game->stage = label("Stage");
    }
    void TearDown() override {
        DungeonInfoUI::isShow = false;
        BattleTest::TearDown();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine::Engine::Step();
    }
    void Enter(eGameType type) {
        roster->DestroyAll();
        game->SetCurrentGameType(type);
        game->floorRunEnded = false;
        game->finishedBattle = false;
        game->currentInfinityStage = game->currentMaterialStage = game->currentBasementStage = 1;
    }
    size_t Mails() const { return user->mailData.mailList.size(); }
};

}  // namespace

TEST_F(FloorDungeonTest, InfinityFloorsThenTheGoldOfTheRun) {
    Enter(eGameType::InfinityDungeon);
    game->ContinueInfinityDungeon(true);
    Run(1);
    EXPECT_FALSE(game->stopBattle);
    EXPECT_FALSE(roster->allyList.empty());
    ASSERT_FALSE(roster->enemyList.empty());

    // Floor 1 won: the step comes 2 / 1.5 s later, with the next floor's monsters and the gold counter.
    game->finishedBattle = true;
    game->FinishInfinityDungeon(eBattleResult::Win);
    Run(1.2f);
    EXPECT_EQ(game->currentInfinityStage, 1);
    Run(0.3f);
    EXPECT_EQ(game->currentInfinityStage, 2);
    EXPECT_EQ(game->stage->text(), "DUNGEON 2");
    EXPECT_TRUE(game->stopBattle);
    Run(2);
    EXPECT_EQ(game->infinityDungeonRewardAmount->text(), "55,500");
    EXPECT_EQ(game->curInfinityBgIndex, 1);
    EXPECT_FALSE(game->stopBattle);
    EXPECT_FALSE(game->finishedBattle);

    game->finishedBattle = true;
    game->FinishInfinityDungeon(eBattleResult::Win);
    Run(4);
    ASSERT_EQ(game->currentInfinityStage, 3);

    // Lost on floor 3: two floors' gold by mail and in the result; the day's entry is used.
    const size_t before = Mails();
    game->FinishInfinityDungeon(eBattleResult::Lose);
    EXPECT_TRUE(game->stopBattle);
    EXPECT_TRUE(game->finishedBattle);
    EXPECT_TRUE(roster->unitList.empty());
    ASSERT_TRUE(DungeonInfoUI::IsShow());
    EXPECT_EQ(DungeonInfoUI::Instance()->battleResult, eBattleResult::Win);
    ASSERT_EQ(DungeonInfoUI::Instance()->rewardCells.size(), 1u);
    EXPECT_EQ(DungeonInfoUI::Instance()->rewardCells[0].assetType, eAssetType::Gold);
    EXPECT_EQ(DungeonInfoUI::Instance()->rewardCells[0].amount, 113000);
    ASSERT_EQ(Mails(), before + 1);
    EXPECT_EQ(user->mailData.mailList.back().title, Locale::Text("던전 클리어 보상"));
    EXPECT_EQ(user->mailData.mailList.back().assetList[0].amount, 113000);
    EXPECT_FALSE(user->CanEnterInfinityDungeon());
}

TEST_F(FloorDungeonTest, InfinityLostOnTheFirstFloorPaysNothingButUsesTheDay) {
    Enter(eGameType::InfinityDungeon);
    const size_t before = Mails();
    game->FinishInfinityDungeon(eBattleResult::Lose);
    ASSERT_TRUE(DungeonInfoUI::IsShow());
    EXPECT_EQ(DungeonInfoUI::Instance()->battleResult, eBattleResult::Lose);
    EXPECT_TRUE(DungeonInfoUI::Instance()->rewardCells.empty());
    EXPECT_EQ(Mails(), before);
    EXPECT_FALSE(user->CanEnterInfinityDungeon());
}

TEST_F(FloorDungeonTest, MaterialAndBasementRunsEndByTheirFloor) {
    struct Case {
        eGameType type;
        int floor;
        eBattleResult finish;
        bool ends;
        eBattleResult shown;
    };
    const Case cases[] = {
        {eGameType::MaterialDungeon, 1, eBattleResult::Lose, true, eBattleResult::Lose},
        {eGameType::MaterialDungeon, 2, eBattleResult::Lose, true, eBattleResult::Win},
        {eGameType::MaterialDungeon, 9, eBattleResult::Win, false, eBattleResult::Lose},
        {eGameType::BasementDungeon, 1, eBattleResult::Lose, true, eBattleResult::Lose},
        {eGameType::BasementDungeon, 3, eBattleResult::Lose, true, eBattleResult::Win},
        {eGameType::BasementDungeon, 4, eBattleResult::Win, false, eBattleResult::Lose},
        {eGameType::BasementDungeon, 5, eBattleResult::Win, true, eBattleResult::Win},
    };
    for (const Case& c : cases) {
        Enter(c.type);
        DungeonInfoUI::isShow = false;
        (c.type == eGameType::MaterialDungeon ? game->currentMaterialStage : game->currentBasementStage) = c.floor;
        if (c.type == eGameType::MaterialDungeon)
            game->FinishMaterialDungeon(c.finish);
        else
            game->FinishBasementDungeon(c.finish);
        EXPECT_EQ(DungeonInfoUI::IsShow(), c.ends) << c.floor;
        EXPECT_EQ(game->floorRunEnded, c.ends) << c.floor;
        if (c.ends) {
            EXPECT_EQ(DungeonInfoUI::Instance()->battleResult, c.shown) << c.floor;
            EXPECT_TRUE(DungeonInfoUI::Instance()->rewardCells.empty()) << c.floor;
        }
        game->CancelInvoke();
    }
}

TEST_F(FloorDungeonTest, MaterialFloorStepPutsABoxAndCounts) {
    Enter(eGameType::MaterialDungeon);
    game->materialDungeonRewardAmount->SetText("0");
    const size_t boxes = user->materialStorageData.GetStorageList().size();
    game->SetNextMaterialDungeonStage();
    EXPECT_EQ(user->materialStorageData.GetStorageList().size(), boxes + 1);
    EXPECT_EQ(game->materialDungeonRewardAmount->text(), "1");
    EXPECT_EQ(game->currentMaterialStage, 2);
    EXPECT_EQ(game->stage->text(), "DUNGEON 2");
}

TEST_F(FloorDungeonTest, FailedOpponentRequestEndsTheBasementRunOnce) {
    Enter(eGameType::BasementDungeon);
    SaveData opponent;
    opponent.ToJson(*user);  // another player's record, here a copy of the player's own
    game->nextOpponentData.opponent = opponent;
    user->userSaveData.dailyBasementDungeonDate = "2024-03-11 00:00:00";

    // Offline, the request for floor 2's opponent fails as soon as floor 1's sides stand.
    game->ContinueBasementDungeon(true);
    const int shownBefore = DungeonInfoUI::Instance()->shownCount;
    for (int i = 0; i < 600 && !game->floorRunEnded; ++i) engine::Engine::Step();
    ASSERT_TRUE(game->floorRunEnded);
    EXPECT_TRUE(game->isLoadedNextOpponent);
    ASSERT_TRUE(DungeonInfoUI::IsShow());
    EXPECT_EQ(DungeonInfoUI::Instance()->battleResult, eBattleResult::Lose);
    EXPECT_EQ(DungeonInfoUI::Instance()->shownCount, shownBefore + 1);

    // The floor routine that waited for the answer is gone: the flags stay set under the open result
    // and the run is not finished again, also not by a late second failure.
    DungeonInfoUI::Instance()->OnTouch();
    Run(3);
    EXPECT_TRUE(game->stopBattle);
    EXPECT_TRUE(game->finishedBattle);
    game->OnResult(eServerAPIType::RequestBasementDungeonEnemy, eServerResult::ERROR, std::string());
    Run(1);
    EXPECT_EQ(DungeonInfoUI::Instance()->shownCount, shownBefore + 1);
    EXPECT_TRUE(DungeonInfoUI::IsShow());
}
