// The game modes beside the ladder, driven as their windows drive them: the entry's steps and the fade
// hand-off with its timings, the per-mode start table, each mode's finish and its result window's exit back
// to the ladder, training, the driver's server replies and the battle info texts and potion icons.
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPInfoUI.h"
#include "battlemenu/PvPMenu.h"
#include "battlemenu/PvPUI.h"
#include "core/FadeInOut.h"
#include "core/Format.h"
#include "core/UtilTime.h"
#include "core/MainMenu.h"
#include "items/ItemInfo.h"
#include "quests/MissionManager.h"
#include "support/Missions.h"
#include "server/IslandRecords.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/SimpleOK.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "worldmap/PotionBuffItem.h"

namespace {

class GameModeTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GameUI::RegisterTemplates();
        game->fade = engine::GameObject::Create("Fade")->AddComponent<FadeInOut>();
        game->stage = engine::GameObject::Create("Stage")->AddComponent<widgets::Label>();
        game->leftMainContent = engine::GameObject::Create("LeftMainContent");
        game->leftPvPBuffContent = engine::GameObject::Create("PvPBuff");
        game->leftPvPBuffContent->SetActive(false);
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* entry = engine::GameObject::Create("Entry", game->leftPvPBuffContent.get());
            entry->SetActive(false);
            game->leftPvPBuff.emplace_back(entry);
            game->leftPvPBuffLabel.emplace_back(engine::GameObject::Create("Label", entry)->AddComponent<widgets::Label>());
        }
        data->otherUserData = std::make_unique<UserData>();  // the opponent: a new player's heroes
        data->UpdateAsset(eAssetType::PvPTicket, 5 - data->GetAssetAmount(eAssetType::PvPTicket));
        user->SetClearedStageLevel(20);
        PvPInfoUI::Hide();
        PvPMenu::buttonEnabled = false;
        testsupport::SetCurrentMission(eMissionID::Max);
    }
    void TearDown() override {
        PvPInfoUI::Hide();
        DungeonInfoUI::isShow = false;
        testsupport::SetCurrentMission(eMissionID::Max);
        BattleTest::TearDown();
    }
    static void Run(double seconds) { engine::Engine::RunSeconds(seconds); }
    bool Shown(eBuffInfo entry) const { return game->leftPvPBuff[static_cast<size_t>(entry)]->activeSelf(); }
    std::string EntryText(eBuffInfo entry) const { return game->leftPvPBuffLabel[static_cast<size_t>(entry)]->text(); }
    int64_t Tickets() const { return data->GetAssetAmount(eAssetType::PvPTicket); }
    static SearchPvPResultClass Opponent(int pvpNo) {
        SearchPvPResultClass found;
        found.pvpNo = pvpNo;
        return found;
    }
    static TrainingPositionInfo Slots(std::initializer_list<int> marked) {
        TrainingPositionInfo slots;
        for (int i : marked) slots.position[static_cast<size_t>(i)] = true;
        return slots;
    }
    static TrainingInfo Level(int level) {
        TrainingInfo info;
        info.stageLevel = level;
        return info;
    }
};

TEST_F(GameModeTest, EntryStepsThenTheFadeHandOffStartsThePvPBattleOnTime) {
    game->StartStage(true);
    Run(1);
    bool pendingRan = false;
    game->Invoke("Pending", 0.5f, [&] { pendingRan = true; });

    game->StartPvP(ePvPType::Season, Opponent(7));
    // The entry: paused, held, not finished, the field empty, the type set; nothing starts yet.
    EXPECT_EQ(game->currentGameType, eGameType::PvP);
    EXPECT_TRUE(game->pause);
    EXPECT_TRUE(game->stopBattle);
    EXPECT_FALSE(game->finishedBattle);
    EXPECT_TRUE(roster->unitList.empty());
    EXPECT_EQ(game->pvp.pvpNo, 7);
    EXPECT_EQ(game->pvpType, ePvPType::Season);

    // The 0.4 s fade-out tells the driver about 0.9 s later; the start routine places both sides one frame
    // after that, takes the ticket one frame later, and the 1 s fade-in lets the battle begin about 2.1 s on.
    const double t0 = engine::Time::timeAsDouble();
    double placed = -1, ticket = -1, fighting = -1;
    for (int i = 0; i < 60 * 5 && fighting < 0; ++i) {
        engine::Engine::Step();
        const double t = engine::Time::timeAsDouble() - t0;
        if (placed < 0 && !roster->unitList.empty()) placed = t;
        if (ticket < 0 && Tickets() == 4) ticket = t;
        if (!game->stopBattle) fighting = t;
    }
    EXPECT_NEAR(placed, 0.93, 0.05);
    EXPECT_NEAR(ticket - placed, 1.0 / 60, 0.001);
    EXPECT_NEAR(fighting - placed, 2.12, 0.05);
    EXPECT_FALSE(game->pause);
    EXPECT_FALSE(pendingRan) << "the entry cancels every pending delayed call";
    EXPECT_EQ(Tickets(), 4);
    // Only the opponent's heroes stand against the player's: the ladder's set-up spawned no monster.
    ASSERT_GT(roster->enemyList.size(), 0u);
    for (const Unit* u : roster->enemyList) EXPECT_EQ(u->unitLevelType, eUnitLevelType::Hero);
}

TEST_F(GameModeTest, StartTableOfPvPTestMatchAndTraining) {
    struct Case {
        eGameType type;
        const char* label;
        bool battleInfo;  // the left panel switched to the battle info with only the stamina entry
        size_t enemies;
        int64_t ticketsAfter;
    };
    const Case cases[] = {
        {eGameType::PvP, "PvP", true, 0, 4},
        {eGameType::TestMatch, "Test Match", true, 0, 5},
        {eGameType::Training, "TRAINING", false, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(codec::EnumName(c.type));
        data->UpdateAsset(eAssetType::PvPTicket, 5 - Tickets());
        game->leftMainContent->SetActive(true);
        game->leftPvPBuffContent->SetActive(false);
        game->HideAllBuffInfo();
        PvPInfoUI::Hide();
        if (c.type == eGameType::PvP) game->StartPvP(ePvPType::Normal, Opponent(1));
        if (c.type == eGameType::TestMatch) game->StartTestMatch();
        if (c.type == eGameType::Training) game->StartTraining(Level(33), Slots({0, 4}));
        Run(3.2);
        EXPECT_EQ(game->currentGameType, c.type);
        EXPECT_FALSE(game->stopBattle);
        EXPECT_EQ(game->stage->text(), c.label);
        EXPECT_EQ(game->leftPvPBuffContent->activeSelf(), c.battleInfo);
        EXPECT_EQ(game->leftMainContent->activeSelf(), !c.battleInfo);
        EXPECT_EQ(Shown(eBuffInfo::PvPStamina), c.battleInfo);
        EXPECT_FALSE(Shown(eBuffInfo::EnemyHeroStatBuff));
        EXPECT_EQ(PvPInfoUI::IsShow(), c.type != eGameType::Training);
        EXPECT_GT(roster->allyList.size(), 0u);
        if (c.enemies) EXPECT_EQ(roster->enemyList.size(), c.enemies);
        else EXPECT_GT(roster->enemyList.size(), 0u);
        EXPECT_EQ(Tickets(), c.ticketsAfter);
    }
}

TEST_F(GameModeTest, FinishTableOfTheModesAndTheirReturnToTheLadder) {
    struct Case {
        const char* name;
        eGameType type;
        ePvPType pvpType;
        eBattleResult result;
        bool beginnerMission;  // the beginner PvP mission is the current one
        int64_t wins;          // achievement NormalPvPWin and daily quest WinPvPBattle
        ePvPType shownType;    // in the result window
        bool missionDone;
    };
    const Case cases[] = {
        {"PvP won", eGameType::PvP, ePvPType::Normal, eBattleResult::Win, false, 1, ePvPType::Normal, false},
        {"PvP lost", eGameType::PvP, ePvPType::ExpertDaily, eBattleResult::Lose, false, 0, ePvPType::ExpertDaily, false},
        {"beginner PvP lost", eGameType::PvP, ePvPType::BeginnerDaily, eBattleResult::Lose, true, 0,
         ePvPType::BeginnerDaily, true},
        {"other PvP, beginner mission", eGameType::PvP, ePvPType::Normal, eBattleResult::Win, true, 1, ePvPType::Normal,
         false},
        {"test match won", eGameType::TestMatch, ePvPType::Season, eBattleResult::Win, false, 0, ePvPType::Max, false},
    };
    // Today's quest made the PvP wins, its step far off, so that every win counts.
    ASSERT_TRUE(user->dailyQuestData.SetData(""));  // set up for today, so no renewal undoes the change
    DailyQuestInfo& quest = user->dailyQuestData.dailyQuestInfo;
    quest.dailyQuestID = eDailyQuestID::WinPvPBattle;
    quest.needAmountForComplete = {100, 100, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t achieved = user->archivementData.GetAccumulateCount(eArchivementID::NormalPvPWin);
        const int daily = quest.questProgress;
        testsupport::SetCurrentMission(c.beginnerMission ? eMissionID::BeginnerPvP : eMissionID::Max);
        PvPMenu::buttonEnabled = false;
        if (c.type == eGameType::PvP) game->StartPvP(c.pvpType, Opponent(3));
        else game->StartTestMatch();
        Run(3.2);
        // The decided battle goes through the roster's end test.
        for (Unit* u : c.result == eBattleResult::Win ? roster->enemyList : roster->allyList) u->SetHP(0);
        for (int i = 0; i < 600 && !game->finishedBattle; ++i) engine::Engine::Step();
        ASSERT_TRUE(game->finishedBattle);
        EXPECT_TRUE(game->stopBattle);
        EXPECT_TRUE(game->pause);
        EXPECT_EQ(game->battleResult, c.result);
        EXPECT_TRUE(PvPMenu::buttonEnabled);
        EXPECT_TRUE(PvPInfoUI::showResult);
        EXPECT_EQ(PvPInfoUI::resultPvPType, c.shownType);
        EXPECT_EQ(PvPInfoUI::result, c.result);
        EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::NormalPvPWin) - achieved, c.wins);
        EXPECT_EQ(quest.questProgress - daily, c.wins);
        EXPECT_EQ(MissionManager::GetCurrentMissionID() == eMissionID::Max, c.missionDone || !c.beginnerMission);
        EXPECT_FALSE(roster->unitList.empty()) << "units stay until the finish routine";
        Run(3);
        EXPECT_EQ(game->currentGameType, c.type) << "the result window stays until it is left";

        PvPInfoUI::DoExit();
        Run(0.95);  // the fade-out's callback runs the finish routine
        EXPECT_EQ(game->currentGameType, eGameType::Stage);
        EXPECT_FALSE(PvPInfoUI::IsShow());
        EXPECT_EQ(MainMenu::Instance()->GetCurrentMenu(), eMainManu::PvP);
        EXPECT_EQ(PvPUI::Instance()->currentTabIndex, 1);
        EXPECT_EQ(game->currentStage, 19) << "one below the best since rebirth";
        EXPECT_FALSE(game->pause);
        EXPECT_FALSE(game->leftMainContent->activeSelf());
        Run(0.6);
        EXPECT_TRUE(game->leftMainContent->activeSelf()) << "the top menu comes back 0.5 s later";
        EXPECT_FALSE(game->leftPvPBuffContent->activeSelf());
        Run(2);
        EXPECT_FALSE(game->stopBattle) << "the ladder fights again";
    }
}

TEST_F(GameModeTest, TheFadeCallbackChoosesByTheRunningGameType) {
    // A fade-in that completes after the battle has finished leaves the battle held.
    game->StartTestMatch();
    Run(1.0);
    game->FinishTestMatch(eBattleResult::Lose);
    Run(3);
    EXPECT_TRUE(game->stopBattle);
    EXPECT_EQ(game->currentGameType, eGameType::TestMatch);

    // Leaving a test match through another mode's closing operation runs the test match's finish routine.
    game->DoFinishGuildBattle();
    Run(0.95);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_EQ(PvPUI::Instance()->currentTabIndex, 1);

    // A completed fade-out on the ladder starts no routine.
    Run(3);
    const size_t units = roster->unitList.size();
    game->finishedBattle = false;
    game->OnComplete(eFadeType::FadeOut, eFadeEffectType::Screen);
    Run(0.1);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_EQ(roster->unitList.size(), units);

    // A new start while another mode is entering wins: the earlier one never starts, takes no ticket.
    game->StartPvP(ePvPType::Normal, Opponent(1));
    Run(0.5);
    game->StartTraining(Level(5), Slots({1}));
    Run(3.2);
    EXPECT_EQ(game->currentGameType, eGameType::Training);
    EXPECT_EQ(Tickets(), 5);
    EXPECT_EQ(roster->enemyList.size(), 1u);
}

TEST_F(GameModeTest, TrainingHasNoResultAndEndsOnlyWhenThePlayerLeaves) {
    // No marked slot: no enemy, the end test only sets finishedBattle, the field stays.
    game->StartTraining(Level(1234), Slots({}));
    Run(4);
    EXPECT_TRUE(game->finishedBattle);
    EXPECT_EQ(game->currentGameType, eGameType::Training);
    EXPECT_TRUE(roster->enemyList.empty());
    EXPECT_FALSE(roster->allyList.empty());
    EXPECT_EQ(game->GetCurrentStage(), 1234) << "the unit rules read the typed level";
    EXPECT_FALSE(PvPInfoUI::IsShow());

    // The damage meter's give-up ends it: units gone at once, then back to the ladder's stage.
    game->GiveUpBattle();
    EXPECT_TRUE(roster->unitList.empty());
    EXPECT_TRUE(PvPMenu::buttonEnabled);
    Run(0.95);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_EQ(MainMenu::Instance()->GetCurrentMenu(), eMainManu::PvP);
    EXPECT_EQ(game->GetCurrentStage(), 19);
    Run(2.5);
    EXPECT_FALSE(roster->enemyList.empty());
    EXPECT_FALSE(game->stopBattle);

    // Dummies stand on the marked slots and take the heroes' hits.
    game->StartTraining(Level(7), Slots({0, 8}));
    Run(3.2);
    ASSERT_EQ(roster->enemyList.size(), 2u);
    EXPECT_EQ(roster->enemyList[0]->unitPosition, eUnitPosition::A);
    EXPECT_EQ(roster->enemyList[1]->unitPosition, eUnitPosition::I);
    Run(5);
    EXPECT_EQ(roster->enemyList.size(), 2u) << "the dummies never die";
    EXPECT_FALSE(game->finishedBattle);
}

TEST_F(GameModeTest, ServerRepliesOfTheModes) {
    using T = eServerAPIType;
    // Replies of types the driver does not handle change nothing.
    const int64_t tickets = user->GetTotalIslandTicketCount(eIslandTicketType::Battle);
    game->OnResult(T::SendGuildBattleWin, eServerResult::OK, std::string("OK"));
    game->OnResult(T::SendEventInfo, eServerResult::ERROR, std::string());
    EXPECT_EQ(user->GetTotalIslandTicketCount(eIslandTicketType::Battle), tickets);
    EXPECT_FALSE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::SimpleOK));

    // A failed island capture after a bought ticket gives a bought ticket back and tells the island is taken,
    // the result window showing the won battle.
    game->battleResult = eBattleResult::Win;
    game->islandLevel = 4;
    game->usedPurchasedTicket = true;
    const int bought = user->userSaveData.islandTicketPurchase;
    game->OnResult(T::RequestIslandDomination, eServerResult::ERROR, std::string("taken"));
    EXPECT_EQ(user->userSaveData.islandTicketPurchase, bought + 1);
    EXPECT_EQ(PvPInfoUI::result, eBattleResult::Win);
    EXPECT_EQ(PvPInfoUI::resultPvPType, ePvPType::Max);
    MessageBoxManager* boxes = MessageBoxManager::Instance();
    ASSERT_TRUE(boxes->IsShowMessageBox(eMessageBoxType::SimpleOK));
    EXPECT_EQ(boxes->GetCurrentMessageBoxObject()->GetComponent<SimpleOK>()->message->text(),
              Locale::Text("다른 유저에 의해 이미 점령되어 더 이상 점령할 수 없습니다."));
    boxes->CloseAll();

    // The season's first capture with 3 hours of shield left leaves 15 hours, stamps the capture and saves.
    user->userSaveData.islandShieldTime = Util::GetAddTime(3 * 3600);
    IslandDominationResultClass captured;
    captured.appliedFreeShield = true;
    game->OnResult(T::SendIslandBattleWin, eServerResult::OK, captured);
    EXPECT_EQ(Util::GetDiffSec(user->userSaveData.islandShieldTime, Util::Now()), 15 * 3600);
    EXPECT_EQ(user->userSaveData.islandLastGetItemTime, Util::Now());
    ASSERT_TRUE(boxes->IsShowMessageBox(eMessageBoxType::SimpleOK));
    EXPECT_NE(boxes->GetCurrentMessageBoxObject()->GetComponent<SimpleOK>()->message->text().find("4"), std::string::npos);
    boxes->CloseAll();

    // The basement's next opponent arrives, or the run ends lost and two times in three the day is given back.
    SearchPvPResultClass next = Opponent(41);
    game->OnResult(T::RequestBasementDungeonEnemy, eServerResult::OK, next);
    EXPECT_TRUE(game->isLoadedNextOpponent);
    EXPECT_EQ(game->nextOpponentData.pvpNo, 41);
    int given = 0;
    for (int i = 0; i < 30; ++i) {
        game->currentGameType = eGameType::BasementDungeon;
        game->isLoadedNextOpponent = false;
        game->finishedBattle = false;
        game->floorRunEnded = false;  // a new run each time
        user->userSaveData.dailyBasementDungeonDate = "2024-03-10";
        game->OnResult(T::RequestBasementDungeonEnemy, eServerResult::ERROR, std::string());
        EXPECT_TRUE(game->isLoadedNextOpponent);
        EXPECT_TRUE(game->floorRunEnded && game->finishedBattle) << "the run ended";
        given += user->userSaveData.dailyBasementDungeonDate.empty() ? 1 : 0;
    }
    EXPECT_GT(given, 10);
    EXPECT_LT(given, 30);

    // A failed reply that comes after the run was left finishes nothing on the ladder.
    game->currentGameType = eGameType::Stage;
    game->finishedBattle = false;
    game->currentStage = 12;
    game->OnResult(T::RequestBasementDungeonEnemy, eServerResult::ERROR, std::string());
    EXPECT_FALSE(game->finishedBattle);
    EXPECT_EQ(game->currentStage, 12);
}

TEST_F(GameModeTest, BattleInfoTextsAndTheirBoxes) {
    struct Case {
        int best;      // best forest stage: the stamina factor is best / 300, 5 to 40
        int level;     // training level: the enemy hero value reads it
        const char* stamina;
        const char* enemy;
    };
    const Case cases[] = {{1797, 1, "+500%", "-70%"}, {2190, 15, "+700%", "+2%"}, {0, 14, "+500%", "-5%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        user->userSaveData.realMaxStageLevel = c.best;
        game->currentGameType = eGameType::Training;
        game->trainingInfo = Level(c.level);
        game->ShowBuffInfo(eBuffInfo::PvPStamina);
        game->ShowBuffInfo(eBuffInfo::EnemyHeroStatBuff);
        game->ShowBuffInfo(eBuffInfo::GuildResearchRankPenalty);
        EXPECT_EQ(EntryText(eBuffInfo::PvPStamina), c.stamina);
        EXPECT_EQ(EntryText(eBuffInfo::EnemyHeroStatBuff), c.enemy);
        EXPECT_EQ(EntryText(eBuffInfo::GuildResearchRankPenalty), "-40%");  // in no guild: ranked 20th
    }
    MessageBoxManager* boxes = MessageBoxManager::Instance();
    auto boxText = [&] { return boxes->GetCurrentMessageBoxObject()->GetComponent<SimpleOK>()->message->text(); };
    game->OnClick_PvPStaminaBuff();
    EXPECT_EQ(boxText(), Format::Str(Locale::Text("아군, 적군 체력 {0}% 증가"), 500));
    boxes->CloseAll();
    game->OnClick_EnemyHeroBuff();
    EXPECT_EQ(boxText(), Locale::Text("적 영웅 모든 스텟") + " -5%");
    boxes->CloseAll();
}

TEST_F(GameModeTest, PotionIconsForTheFilledSlotsOnly) {
    PotionBuffItem::RegisterTemplate();
    game->potionBuffGrid = engine::GameObject::Create("PotionBuff")->AddComponent<widgets::Grid>();
    auto potion = std::make_shared<ItemInfo>();
    game->ShowPotionBuff({nullptr, nullptr, nullptr});
    EXPECT_EQ(game->potionBuffGrid->gameObject()->childCount(), 0u);
    game->ShowPotionBuff({nullptr, potion, nullptr, potion});
    engine::GameObject* grid = game->potionBuffGrid->gameObject();
    ASSERT_EQ(grid->childCount(), 2u);
    EXPECT_EQ(grid->GetChild(0)->GetComponent<PotionBuffItem>()->item, potion);
    game->DoFinishGuildBattle();  // a closing operation removes them
    engine::Engine::Step();
    EXPECT_EQ(grid->childCount(), 0u);
}

TEST_F(GameModeTest, TheDungeonResultClosesByItselfUnlessTouchedAndHandsBackByGameType) {
    // Shown only: its exit closes it and nothing more.
    game->StartTraining(Level(3), Slots({2}));
    Run(3.2);
    DungeonInfoUI* window = DungeonInfoUI::Instance();
    window->Show(eBattleResult::Win, {}, true);
    Run(5.1);
    EXPECT_FALSE(DungeonInfoUI::IsShow());
    EXPECT_EQ(game->currentGameType, eGameType::Training);

    // Touched: it stays past 5 s; its exit in training ends the training.
    window->Show(eBattleResult::Lose, {}, false);
    window->OnTouch();
    Run(6);
    EXPECT_TRUE(DungeonInfoUI::IsShow());
    DungeonInfoUI::DoExit();
    EXPECT_TRUE(game->finishedBattle);
    Run(0.95);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);

    // Untouched: after 5 s it leaves by itself, once.
    window->Show(eBattleResult::Win, {}, false);
    Run(4.9);
    EXPECT_TRUE(DungeonInfoUI::IsShow());
    Run(0.2);
    EXPECT_FALSE(DungeonInfoUI::IsShow());
}

}  // namespace
