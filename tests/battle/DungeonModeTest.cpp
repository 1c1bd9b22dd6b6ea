// The battle-menu dungeon and the raid on the mode framework, driven as their windows drive them: entry,
// the start routine's sides, the finish with its rewards, mails, counts and result window, and the
// result's exit back to the battle menu's tab on the ladder.
#include <algorithm>
#include <memory>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/RaidJoystick.h"
#include "battlemenu/DungeonInfo.h"
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPMenu.h"
#include "battlemenu/PvPUI.h"
#include "battlemenu/Raid.h"
#include "battlemenu/SelectDungeonLevel.h"
#include "core/FadeInOut.h"
#include "core/MainMenu.h"
#include "engine/Camera.h"
#include "heroes/HeroSkillItem2.h"
#include "items/ItemData.h"
#include "player/UserCharacterData.h"
#include "quests/MissionManager.h"
#include "support/Missions.h"
#include "social/MailData.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace {

class DungeonModeTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ItemData::Instance()->Init();
        game->fade = engine::GameObject::Create("Fade")->AddComponent<FadeInOut>();
        game->stage = engine::GameObject::Create("Stage")->AddComponent<widgets::Label>();
        // The battle cameras, which the overlay's camera views size as well.
        for (size_t i = 0; i < 2; ++i) {
            auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
            game->mainCamera.emplace_back(camera);
            UIManager::Instance()->mainCamera[i] = camera;
        }
        DungeonInfoUI::isShow = false;
        PvPMenu::buttonEnabled = false;
        testsupport::SetCurrentMission(eMissionID::Max);
    }
    void TearDown() override {
        DungeonInfoUI::isShow = false;
        testsupport::SetCurrentMission(eMissionID::Max);
        Raid::Instance()->heroList.clear();
        BattleTest::TearDown();
    }
    static void Run(double seconds) { engine::Engine::RunSeconds(seconds); }
    DungeonInfoUI* Result() const { return DungeonInfoUI::Instance(); }
    int64_t ClearCount() const { return user->archivementData.GetAccumulateCount(eArchivementID::ClearDungeon); }
    // Today's quest made the dungeon clears, its step far off, so that every clear counts.
    void CountDailyClears() {
        ASSERT_TRUE(user->dailyQuestData.SetData(""));  // set up for today, so no renewal undoes the change
        DailyQuestInfo& quest = user->dailyQuestData.dailyQuestInfo;
        quest.dailyQuestID = eDailyQuestID::ClearDungeon;
        quest.needAmountForComplete = {100, 100, 100};
    }
    int DailyClears() const { return user->dailyQuestData.dailyQuestInfo.questProgress; }
};

}  // namespace

TEST_F(DungeonModeTest, DungeonBattleFromEntryToTheBattleMenuTab) {
    std::shared_ptr<DungeonInfo> hell = user->dungeonData.GetDungeon(eDungeonType::Hell);
    hell->maxClearLevel = 3;
    testsupport::SetCurrentMission(eMissionID::DungeonClear);
    CountDailyClears();
    const int64_t clears = ClearCount();
    const size_t mails = user->mailData.mailList.size();

    game->SetDungeonLevel(hell, 3);
    game->StartDungeon();
    EXPECT_EQ(game->currentGameType, eGameType::Dungeon);
    EXPECT_TRUE(game->pause);
    Run(1.5);
    EXPECT_EQ(game->stage->text(), "DUNGEON");
    ASSERT_EQ(roster->enemyList.size(), 1u);
    EXPECT_EQ(roster->enemyList[0]->unitID, eUnitID::Flameheart);
    EXPECT_FALSE(roster->allyList.empty());
    EXPECT_FALSE(game->pause);
    Run(2);
    EXPECT_FALSE(game->stopBattle);

    // The roster reports the boss dead: the clear is counted, mailed and shown; the level rises.
    game->FinishBattle(eBattleResult::Win);
    EXPECT_TRUE(game->finishedBattle);
    EXPECT_TRUE(game->stopBattle);
    EXPECT_TRUE(roster->unitList.empty());
    EXPECT_TRUE(PvPMenu::buttonEnabled);
    EXPECT_EQ(hell->maxClearLevel, 4);
    EXPECT_EQ(ClearCount(), clears + 1);
    EXPECT_EQ(DailyClears(), 1);
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), eMissionID::Max);
    ASSERT_TRUE(DungeonInfoUI::IsShow());
    EXPECT_EQ(Result()->battleResult, eBattleResult::Win);
    ASSERT_GE(Result()->rewardCells.size(), 1u);
    EXPECT_EQ(Result()->rewardCells[0].itemID, eItemID::EvilEssence);
    EXPECT_EQ(Result()->rewardCells[0].amount, 9);  // ceil(3 × 3) on main server 1
    const size_t expectedMails = Result()->rewardCells.size() < 4 ? 1 : 2;
    ASSERT_EQ(user->mailData.mailList.size(), mails + expectedMails);
    EXPECT_EQ(user->mailData.mailList.back().title, Locale::Text("던전 클리어 보상"));

    // The result closes by itself after 5 s; the game is back on the ladder, on the battle menu's dungeon tab.
    Run(5.5);
    EXPECT_FALSE(DungeonInfoUI::IsShow());
    Run(3);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_EQ(MainMenu::Instance()->GetCurrentMenu(), eMainManu::PvP);
    EXPECT_EQ(PvPUI::Instance()->currentTabIndex, 0);
    EXPECT_FALSE(game->stopBattle);
    EXPECT_FALSE(roster->enemyList.empty());
}

TEST_F(DungeonModeTest, FinishRowsOfTheDungeonAndTheRaid) {
    Raid* raid = Raid::Instance();
    auto raidDungeon = user->dungeonData.GetDungeon(eDungeonType::PersonalRaid);
    raidDungeon->maxClearLevel = 4;
    raid->SetRaid(raidDungeon, 4);
    const size_t mails = user->mailData.mailList.size();

    // A lost dungeon and a lost raid: the lost result with no cells, nothing mailed.
    for (eGameType type : {eGameType::Dungeon, eGameType::Raid}) {
        DungeonInfoUI::isShow = false;
        game->SetCurrentGameType(type);
        game->finishedBattle = false;
        game->FinishModeBattle(type, eBattleResult::Lose);
        EXPECT_TRUE(game->finishedBattle);
        ASSERT_TRUE(DungeonInfoUI::IsShow());
        EXPECT_EQ(Result()->battleResult, eBattleResult::Lose);
        EXPECT_TRUE(Result()->rewardCells.empty());
    }
    EXPECT_EQ(user->mailData.mailList.size(), mails);
    EXPECT_TRUE(game->pause);  // the raid's finish pauses

    // A won raid: jewels, the raid dust, one mail, the level raised without a report.
    DungeonInfoUI::isShow = false;
    game->FinishModeBattle(eGameType::Raid, eBattleResult::Win);
    EXPECT_EQ(raidDungeon->maxClearLevel, 5);
    ASSERT_TRUE(DungeonInfoUI::IsShow());
    EXPECT_EQ(Result()->battleResult, eBattleResult::Win);
    ASSERT_GE(Result()->rewardCells.size(), 2u);
    EXPECT_EQ(Result()->rewardCells[0].assetType, eAssetType::Jewel);
    EXPECT_EQ(Result()->rewardCells[0].amount, 9);
    EXPECT_EQ(Result()->rewardCells[1].itemID, eItemID::DustOfSoul);
    EXPECT_EQ(Result()->rewardCells[1].amount, 8);
    ASSERT_EQ(user->mailData.mailList.size(), mails + 1);
    EXPECT_EQ(user->mailData.mailList.back().title, Locale::Text("레이드 보상"));
    EXPECT_EQ(user->mailData.mailList.back().assetList.size(), Result()->rewardCells.size());
}

TEST_F(DungeonModeTest, RaidFromTheHeroChoiceBackToTheRaidTab) {
    Raid* raid = Raid::Instance();
    raid->SetRaid(user->dungeonData.GetDungeon(eDungeonType::PersonalRaid), 1);
    raid->heroList = user->userCharacterData.GetAllocatedCharacterList(-1);
    ASSERT_FALSE(raid->heroList.empty());

    raid->DoStartRaid();
    EXPECT_EQ(game->currentGameType, eGameType::Raid);
    Run(1.5);
    ASSERT_TRUE(roster->GetRaidLeader());
    EXPECT_EQ(roster->raidPositionList.size(), 28u);
    EXPECT_EQ(roster->raidAllyList.size(), raid->heroList.size() - 1);
    ASSERT_EQ(roster->enemyList.size(), 1u);
    EXPECT_EQ(roster->enemyList[0]->unitLevelType, eUnitLevelType::RaidBoss);
    EXPECT_FLOAT_EQ(game->mainCamera[1]->orthographicSize(), 13.28f);
    EXPECT_TRUE(raid->battleView);
    EXPECT_TRUE(raid->GetJoystick()->enabled());
    EXPECT_EQ(game->stage->text(), "");

    // The leader's skill bar: all five skills, live (with their seconds label) for those of its grade.
    const UserCharacterInfo* leader = roster->GetRaidLeader()->characterInfo;
    ASSERT_NE(leader, nullptr);
    const int liveByGrade[] = {0, 3, 3, 4, 4, 5};
    ASSERT_EQ(raid->haveSkillList.size(), 5u);
    int live = 0;
    for (const auto& button : raid->haveSkillList) {
        ASSERT_TRUE(button);
        EXPECT_EQ(button->remainTime->gameObject()->activeSelf(), button->isHaveSkill);
        live += button->isHaveSkill ? 1 : 0;
    }
    EXPECT_EQ(live, liveByGrade[std::clamp(leader->grade, 1, 5)]);

    // The damage meter's give-up does nothing in the raid; its own exit loses at once.
    game->GiveUpBattle();
    EXPECT_FALSE(game->finishedBattle);
    game->FinishRaid(eBattleResult::Lose);
    ASSERT_TRUE(DungeonInfoUI::IsShow());
    DungeonInfoUI::DoExit();
    Run(2);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_FALSE(raid->battleView);
    EXPECT_FALSE(raid->GetJoystick()->enabled());
    EXPECT_FLOAT_EQ(game->mainCamera[1]->orthographicSize(), 6.7f);
    EXPECT_EQ(MainMenu::Instance()->GetCurrentMenu(), eMainManu::PvP);
    EXPECT_EQ(PvPUI::Instance()->currentTabIndex, 2);
}

namespace {

class DungeonLevelTest : public DungeonModeTest {
protected:
    void SetUp() override {
        DungeonModeTest::SetUp();
        window = engine::GameObject::Create("SelectDungeonLevel")->AddComponent<SelectDungeonLevel>();
        swamp = user->dungeonData.GetDungeon(eDungeonType::Swamp);
    }
    void ShowLevels(int maxClearLevel) {
        swamp->maxClearLevel = maxClearLevel;
        window->Show(swamp);
        Run(0.2);  // the rows come 0.1 s after the window
    }
    SelectDungeonLevelItem* Row(size_t i) const { return window->list.at(i).get(); }
    void SetTickets(int64_t n) { data->UpdateAsset(eAssetType::DungeonTicket, n - data->GetAssetAmount(eAssetType::DungeonTicket)); }

    SelectDungeonLevel* window = nullptr;
    std::shared_ptr<DungeonInfo> swamp;
};

TEST_F(DungeonLevelTest, RowsRunDownFromTheHighestOpenLevelWithinTheLimit) {
    struct Case {
        int maxClearLevel;
        size_t rows;
        int lastLevel;
    };
    for (const Case c : {Case{1, 1, 1}, Case{8, 8, 1}, Case{200, 11, 190}, Case{201, 16, 186}, Case{300, 16, 285},
                         Case{301, 21, 281}}) {
        SCOPED_TRACE(c.maxClearLevel);
        ShowLevels(c.maxClearLevel);
        ASSERT_EQ(window->list.size(), c.rows);
        EXPECT_EQ(Row(0)->level, c.maxClearLevel);
        EXPECT_EQ(Row(c.rows - 1)->level, c.lastLevel);
        EXPECT_FALSE(Row(0)->IsSweep()) << "the top row enters the battle";
        if (c.rows > 1) {
            EXPECT_TRUE(Row(1)->IsSweep());
        }
    }
}

TEST_F(DungeonLevelTest, LoweringTakesTenLevelsButNotBelowOne) {
    for (auto [from, to] : {std::pair{8, 1}, std::pair{25, 15}, std::pair{11, 1}, std::pair{12, 2}}) {
        ShowLevels(from);
        window->OnResult(eMessageBoxType::SimpleConfirm, eMessageBoxResult::Confirm, nullptr);
        EXPECT_EQ(swamp->maxClearLevel, to) << from;
        Run(0.2);
        EXPECT_EQ(Row(0)->level, to) << "rebuilt from the lowered level";
    }
    window->OnResult(eMessageBoxType::SimpleConfirm, eMessageBoxResult::Cancel, nullptr);
    EXPECT_EQ(swamp->maxClearLevel, 2);
}

TEST_F(DungeonLevelTest, ASweepPaysAtOnceAndTheTopRowNeedsTheConnection) {
    ShowLevels(10);
    SetTickets(1);
    const size_t mails = user->mailData.mailList.size();
    Row(1)->OnClick_Enter();  // level 9: a sweep, no server call
    EXPECT_EQ(data->GetAssetAmount(eAssetType::DungeonTicket), 0);
    ASSERT_TRUE(DungeonInfoUI::IsShow());
    EXPECT_TRUE(Result()->justShow);
    EXPECT_GT(user->mailData.mailList.size(), mails);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_TRUE(Row(0)->enterButton->isEnabled());
    DungeonInfoUI::DoExit();
    EXPECT_EQ(game->currentGameType, eGameType::Stage) << "the sweep's result only hides";

    // Without a ticket: nothing is taken, nothing starts.
    Row(0)->OnClick_Enter();
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    // The top row with a ticket but no connection: the check fails, the ticket stays.
    SetTickets(1);
    Row(0)->OnClick_Enter();
    Run(0.5);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::DungeonTicket), 1);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_TRUE(Row(0)->enterButton->isEnabled());
}

}  // namespace
