// The PvP side windows: the battle log's tabs with their win rates, the respect log, the reward table and
// the season best player.
#include "battlemenu/BattleLog.h"
#include "battlemenu/BattleMenuScene.h"
#include "battlemenu/CommonData.h"
#include "battlemenu/PvPReward.h"
#include "battlemenu/RespectLog.h"
#include "battlemenu/SeasonPvPBest.h"
#include "ui/GameUI.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"
#include "widgets/Label.h"

namespace {

// Type, server and date are the same for each record, so rows built from it differ by result and
// user number alone. A caller that puts several records in one reply passes its own numbers to
// keep the opponents apart.
BattleLogInfoClass Log(eBattleResult result, int userNo = 60) {
    BattleLogInfoClass log;
    log.pvpType = ePvPType::Normal;
    log.mainServer = 5;
    log.userNo = userNo;
    log.nickname = "Rival";
    log.result = result;
    log.date = "2024-03-10 11:00:00";
    return log;
}

class PvPLogsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Both sets of templates are registered before a test body runs, since Open asks the
        // manager for a finished window object straight after Show.
        GameUI::RegisterTemplates();
        BattleMenuScene::RegisterTemplates();
    }
    template <class W>
    W* Open(eMessageBoxType kind) {
        // No receiver is passed, so these tests hear nothing about how a window closes; they look
        // at the window itself.
        MessageBoxManager::Instance()->Show(nullptr, kind);
        engine::GameObject* go = MessageBoxManager::Instance()->GetPopupObject(kind);
        // Null stands for two cases, no popup object of that kind or one without the component W,
        // which is why the callers assert on the result before using it.
        return go ? go->GetComponent<W>() : nullptr;
    }
    template <class Row>
    static std::vector<Row*> Rows(const ItemWindowParts::List& list) {
        std::vector<Row*> rows;
        // Walks the grid's children in their order and skips those without a Row component, so
        // index 0 is the first row listed. The pointers are borrowed from the list: after a new
        // reply, call this again instead of keeping the old vector.
        for (engine::GameObject* c : list.GridObject()->children())
            if (auto* r = c->GetComponent<Row>()) rows.push_back(r);
        return rows;
    }
};

TEST_F(PvPLogsTest, EachTabShowsItsRowsAndItsWinRate) {
    auto* w = Open<BattleLog>(eMessageBoxType::BattleLog);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentTabIndex, 0);
    BattleLogDataClass reply;
    reply.battleLogList = {Log(eBattleResult::Win), Log(eBattleResult::Lose, 61), Log(eBattleResult::Win, 62)};
    // The reply is handed straight to the window, with no server involved. std::any holds a copy,
    // so the test can change the same variable later for the next reply.
    w->OnResult(eServerAPIType::BattleLogList, eServerResult::OK, std::any(reply));
    const auto rows = Rows<BattleLogItem>(w->list);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(w->tabLabel[0]->text(), "공격 로그(공격 성공률: 66%)") << "2 of 3, cut towards zero";
    EXPECT_EQ(rows[0]->result->text(), "승리");
    // On the attack tab a win shows +5 and a loss -3. The defence tab further down gets the same
    // two results and shows 0 for both, so the rating text depends on the tab as well as on the
    // result.
    EXPECT_EQ(rows[0]->rating->text(), "+5");
    EXPECT_EQ(rows[1]->result->text(), "패배");
    EXPECT_EQ(rows[1]->rating->text(), "-3");
    EXPECT_EQ(rows[0]->description->text(), "일반 PvP(2024-03-10 11:00:00)");
    EXPECT_FALSE(w->info->gameObject()->activeSelf());

    w->OnClick_Tab2();
    // A frame passes between the tab change and the reply. The count of two below then also proves
    // that the three attack rows are gone and were not added to.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(w->currentTabIndex, 1);
    reply.battleLogList = {Log(eBattleResult::Win), Log(eBattleResult::Lose, 61)};
    w->OnResult(eServerAPIType::BattleLogList, eServerResult::OK, std::any(reply));
    const auto defence = Rows<BattleLogItem>(w->list);
    ASSERT_EQ(defence.size(), 2u);
    EXPECT_EQ(defence[0]->rating->text(), "0") << "defences change no rating shown";
    EXPECT_EQ(defence[1]->rating->text(), "0");
    EXPECT_EQ(w->tabLabel[1]->text(), "방어 로그(방어 성공률: 50%)");

    // An empty tab: the plain name and the empty text.
    w->OnClick_Tab1();
    engine::Engine::RunFrames(1);
    // A default reply has no records, so there is no total to divide by: the label falls back to
    // the bare tab name instead of showing 0%.
    w->OnResult(eServerAPIType::BattleLogList, eServerResult::OK, std::any(BattleLogDataClass{}));
    EXPECT_EQ(w->tabLabel[0]->text(), "공격 로그");
    EXPECT_TRUE(w->info->gameObject()->activeSelf());
    EXPECT_EQ(w->info->text(), "PvP 전투 로그가 없습니다.");

    // A row opens that player's profile.
    w->OnClick_Tab2();
    w->OnResult(eServerAPIType::BattleLogList, eServerResult::OK, std::any(reply));
    // The reply still holds the win against 60 and the loss against 61, so the last row is the one
    // for player 61. The check covers the opening of the profile window, not whose profile it
    // shows.
    Rows<BattleLogItem>(w->list).back()->OnClick_Item();
    EXPECT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::ShowUserInfo));
}

TEST_F(PvPLogsTest, TheRespectLogListsTheServersOrderAndAnEmptyReplyAddsNothing) {
    auto* w = Open<RespectLog>(eMessageBoxType::RespectLog);
    ASSERT_NE(w, nullptr);
    // The empty reply comes first on purpose: the count of two after the second reply holds only
    // if this one left no row behind.
    w->OnResult(eServerAPIType::GetRespectLog, eServerResult::OK, std::any(RespectLogClass{}));
    EXPECT_TRUE(Rows<RespectLogItem>(w->list).empty());
    RespectLogClass reply;
    // Player 61 stands before 60 and the later date before the earlier one. Sorting by user number
    // or by rising date would turn the two round, so the row checks notice it.
    reply.logList = {{61, "Bea", 2, "2024-03-10 10:00:00"}, {60, "[FF0000]Ann", 1, "2024-03-09 10:00:00"}};
    w->OnResult(eServerAPIType::GetRespectLog, eServerResult::OK, std::any(reply));
    const auto rows = Rows<RespectLogItem>(w->list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->nickname->text(), "Bea");
    EXPECT_EQ(rows[1]->nickname->text(), "[FF0000]Ann");
    // With encoding support off, a bracket tag that a player types into a nickname stays part of
    // the name and does not act as markup.
    EXPECT_FALSE(rows[1]->nickname->supportEncoding());
    EXPECT_EQ(rows[1]->date->text(), "2024-03-09 10:00:00");
}

TEST_F(PvPLogsTest, TheRewardTableShowsTheLaddersTiers) {
    PvPRewardRanking season;
    season.rewardItem.resize(2);
    // The first number is the tier, followed by two parallel lists: the asset at index i is paid
    // in the amount at index i, here 1000 jewels and 100 honor points.
    season.rewardItem[0] = {1, {eAssetType::Jewel, eAssetType::HonorPoint}, {1000, 100}};
    // Tier 3 follows tier 1 directly, so the second row must take its rank text from the tier
    // number and not from its place in the list.
    season.rewardItem[1] = {3, {eAssetType::Jewel, eAssetType::Gold}, {800, 5000}};
    data->commonData->pvpRewardInfo.rankingList = {season};  // entry 0: the Season ladder
    auto* w = Open<PvPReward>(eMessageBoxType::PvPReward);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentPvPReward->text(), "시즌 PvP");
    // The rows are built a short delay after the window opens, so reading them at once would find
    // the list unfinished.
    engine::Engine::RunSeconds(0.2);
    const auto rows = Rows<PvPRewardItem>(w->list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ranking->text(), "1위");
    EXPECT_EQ(rows[1]->ranking->text(), "4~\r\n20위") << "tier 3: the ranks 4 to 20";
    EXPECT_EQ(rows[0]->title[0]->text(), "보석 1000");
    // Honor points carry a unit after the amount, while jewels and gold show the bare number.
    EXPECT_EQ(rows[0]->title[1]->text(), "명예 점수 100점");
    EXPECT_EQ(rows[1]->title[1]->text(), "골드 5000");

    // The drop-down routes its pick here and leaves the ranking's choice alone.
    ASSERT_EQ(w->selectPvPType->list.size(), 6u);
    w->selectPvPType->list[1]->OnClick_Item();
    EXPECT_EQ(w->pvpType, ePvPType::BeginnerDaily);
    // The default of -1 comes back, so nothing is stored under the drop-down's shared key and the
    // pick stayed inside this window.
    EXPECT_EQ(engine::Settings::GetInt(SelectUI::GetKey(), -1), -1);
}

TEST_F(PvPLogsTest, APickBeforeTheTableIsBuiltBuildsOnlyThePickedTable) {
    PvPRewardRanking season, beginner;
    // The two ladders differ in row count and in asset, two jewel rows against one gold row, so
    // the result shows which table was built.
    season.rewardItem = {{1, {eAssetType::Jewel}, {1000}}, {2, {eAssetType::Jewel}, {900}}};
    beginner.rewardItem = {{4, {eAssetType::Gold}, {300}}};
    data->commonData->pvpRewardInfo.rankingList = {season, beginner};
    auto* w = Open<PvPReward>(eMessageBoxType::PvPReward);
    ASSERT_NE(w, nullptr);
    w->selectPvPType->list[1]->OnClick_Item();  // within the 0.1 s of the Season table
    // Long enough for both the dropped Season build and the picked one to come due; a late Season
    // build would show up in the row count.
    engine::Engine::RunSeconds(0.3);
    const auto rows = Rows<PvPRewardItem>(w->list);
    ASSERT_EQ(rows.size(), 1u) << "the Season build is dropped, not run on the picked ladder";
    EXPECT_EQ(rows[0]->title[0]->text(), "골드 300");
}

TEST_F(PvPLogsTest, TheSeasonBestOpensItsPlayerOnceKnown) {
    SeasonPvPBest* best = SeasonPvPBest::Instance();
    // Clicked before a reply has named a player: the click must open no window at all, which the
    // check on any active message box covers.
    best->OnClick_UserInfo();
    EXPECT_FALSE(MessageBoxManager::Instance()->IsActiveMessageBox()) << "nobody known yet";
    SeasonBestUserClass reply{60, "[b]Top[/b]", 3};
    best->OnResult(eServerAPIType::RequestSeasonBestUser, eServerResult::OK, std::any(reply));
    EXPECT_EQ(best->GetBestUserNo(), 60);
    EXPECT_EQ(best->nickname->text(), "[b]Top[/b]");
    EXPECT_FALSE(best->nickname->supportEncoding());
    // The same click as above now opens the profile, so the stored player is what makes the
    // difference.
    best->OnClick_UserInfo();
    EXPECT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::ShowUserInfo));
}

}  // namespace
