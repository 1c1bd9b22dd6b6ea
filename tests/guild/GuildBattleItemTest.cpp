// The guild battle rows of both guild war tabs: their texts, the search's checks in order, and the chain
// that starts a battle, each OK sending the next request and each failure ending in the progress window
// with its own text (offline, every request the chain sends fails at once).
#include <string>
#include <vector>

#include "guild/GuildMenuBattle.h"
#include "guild/battle/GuildBattleItem.h"
#include "guild/battle/GuildBattleMenu.h"
#include "guild/battle/SearchGuildBattleProgress.h"
#include "guild/GuildWindowsFixture.h"
#include "net/HttpClient.h"
#include "widgets/Button.h"

namespace {

using K = eMessageBoxType;
using T = eServerAPIType;

class GuildBattleItemTest : public GuildWindowsTest {
protected:
    void SetUp() override {
        GuildWindowsTest::SetUp();
        hub = GuildMenuBattle::Instance();
        hub->Clear();
        WorldMapGuild::Show(3);
        guild().battleTicketCount = 5;
        net::Reachability::SetReachable(true);
    }
    void FiveMembers() {
        guild().guildMemerList = {Member(77, "Me"), Member(78, "Second"), Member(79, "Third"), Member(80, "Fourth"),
                                  Member(81, "Fifth")};
    }
    GuildBattleItem* Row(int i) { return hub->battleItem[static_cast<size_t>(i)].get(); }
    static std::string ProgressText() {
        SearchGuildBattleProgress* p = SearchGuildBattleProgress::Instance();
        return p && p->complete ? p->complete->text() : "";
    }
    static bool SearchEnabled(GuildBattleItem* row) { return row->searchButton->isEnabled(); }
    // A window opened by the row closed with that result, as its own button would.
    void Close(eMessageBoxResult result) { stack->CloseMessageBox(result); }
    // The row's search button, then the 0.7 s before the progress window; the requests fail at once.
    void SearchOffline(GuildBattleItem* row) {
        row->DoSearch();
        EXPECT_FALSE(SearchEnabled(Row(0))) << "the view's search buttons wait";
        net::Reachability::SetReachable(false);
        Seconds(0.8);
    }

    GuildMenuBattle* hub = nullptr;
};

TEST_F(GuildBattleItemTest, RowsShowTheirKindsRankingAndTimeLeft) {
    EXPECT_EQ(Text(Row(0)->title), "대표 영웅전 20 vs 20");
    EXPECT_EQ(Text(Row(1)->title), "길드 엘리트전 4 vs 4");
    EXPECT_EQ(Text(Row(2)->title), "주간 길드 경험치");
    EXPECT_EQ(Text(Row(0)->search), "검색");
    EXPECT_EQ(Text(Row(0)->info), "현재 길드 순위: 미참여");
    EXPECT_FALSE(Row(2)->buttonContainer->activeSelf()) << "the experience row has no buttons";
    EXPECT_FALSE(Row(2)->teamSettingObject->activeSelf());
    EXPECT_TRUE(Row(0)->buttonContainer->activeSelf());

    GuildCurrentBattleInfoClass info;
    info.rankRanking = {9999, 3, 9999, 12};
    hub->OnResult(T::RequestGuildCurrentBattleInfo, eServerResult::OK, std::any(info));
    EXPECT_TRUE(Row(0)->inited);
    EXPECT_EQ(Text(Row(0)->info), "현재 길드 순위: 3위, 남은 시간: -");
    EXPECT_EQ(Text(Row(1)->info), "현재 길드 순위: 미참여, 남은 시간: -");
    EXPECT_EQ(Text(Row(2)->info), "현재 길드 순위: 12위, 남은 시간: -");

    // The refresh buttons rest until 5 s after a successful reply.
    Row(0)->OnClick_Refresh();
    EXPECT_FALSE(Row(2)->refreshButton->isEnabled());
    net::HttpClient::Shutdown();
    hub->OnResult(T::RequestGuildCurrentBattleInfo, eServerResult::OK, std::any(info));
    Seconds(4.9);
    EXPECT_FALSE(Row(0)->refreshButton->isEnabled());
    Seconds(0.2);
    EXPECT_TRUE(Row(0)->refreshButton->isEnabled());
}

TEST_F(GuildBattleItemTest, TheSearchChecksMembersThenTicketsThenOpensItsWindow) {
    struct Case {
        const char* name;
        int members;
        int tickets;
        std::vector<int> squad;
        int row;
        const char* toast;  // "" when a window opens
        K window;
        bool searching;  // the search went on at once
    };
    const Case cases[] = {
        {"four members, head hero", 4, 5, {}, 0, "길드원 5명 이상이 필요합니다.", K::None, false},
        {"four members, elite", 4, 5, {77}, 1, "길드원 5명 이상이 필요합니다.", K::None, false},
        {"no ticket", 5, 0, {}, 0, "길드 전투 참여 티켓이 없습니다.", K::None, false},
        {"head hero: the attack formation", 5, 1, {}, 0, "", K::GuildBattleSearch, false},
        {"elite without a squad: the picker", 5, 0, {}, 1, "", K::GuildEliteBattleSelectMember, false},
        {"elite with a squad: straight on, tickets or not", 5, 0, {77, 78}, 1, "", K::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FiveMembers();
        guild().guildMemerList.resize(static_cast<size_t>(c.members));
        guild().battleTicketCount = c.tickets;
        guild().eliteSquad = c.squad;
        if (auto* l = Toast::Instance()->worldLabel.get()) l->SetText("");
        Row(c.row)->OnClick_Search();
        EXPECT_EQ(WorldMapToastText(), c.toast);
        EXPECT_EQ(stack->GetCurrentMessageBoxType(), c.window);
        if (c.window != K::None) Close(eMessageBoxResult::Cancel);
        EXPECT_EQ(SearchEnabled(Row(0)), !c.searching);
        hub->SetEnable(true);
        Row(c.row)->CancelInvoke();
    }

    net::Reachability::SetReachable(false);
    Row(0)->OnClick_Search();
    EXPECT_FALSE(stack->IsActiveMessageBox()) << "no connection: nothing opens";
}

TEST_F(GuildBattleItemTest, EachStepOfTheChainSendsTheNextAndEachFailureEndsInTheProgressWindow) {
    FiveMembers();
    GuildBattleItem* row = Row(0);

    // The attack formation confirmed: after 0.7 s the progress window and the ticket check, which fails.
    row->OnClick_Search();
    ASSERT_TRUE(stack->IsShowMessageBox(K::GuildBattleSearch));
    net::Reachability::SetReachable(false);
    Close(eMessageBoxResult::Confirm);
    EXPECT_FALSE(SearchEnabled(row));
    Seconds(0.6);
    EXPECT_FALSE(stack->IsActiveMessageBox());
    Seconds(0.2);
    ASSERT_TRUE(stack->IsShowMessageBox(K::SearchGuildBattleProgress));
    EXPECT_TRUE(GameManager::Instance()->pause);
    EXPECT_EQ(ProgressText(), "길드 배틀 티켓이 없습니다.");

    // The OK button closes it, unpauses the game and gives the search buttons back.
    SearchGuildBattleProgress::Instance()->OnClick_Close();
    Seconds(0.5);
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_FALSE(GameManager::Instance()->pause);
    EXPECT_TRUE(SearchEnabled(row));

    // The ticket check passed: the search is sent, and fails.
    SearchOffline(row);
    row->OnResult(T::CheckDoGuildBattle, eServerResult::OK, std::any(std::string()));
    EXPECT_EQ(ProgressText(), "점수가 너무 높거나 낮아 상대 길드를 찾을 수 없습니다.");
    EXPECT_EQ(row->GetBattleData(), nullptr);
    SearchGuildBattleProgress::Instance()->OnClick_Close();
    Seconds(0.5);

    // The search found Wolves: the sides are kept and the ticket consumption is sent, and fails: no
    // ticket spent, no battle.
    SearchGuildBattleResultClass wolves;
    wolves.pvpNo = 41;
    wolves.guildName = "Wolves";
    wolves.opponent.resize(2);
    SearchOffline(row);
    row->OnResult(T::SearchGuildBattle, eServerResult::OK, std::any(wolves));
    EXPECT_EQ(ProgressText(), "에러가 발생했습니다.");
    ASSERT_NE(row->GetBattleData(), nullptr);
    EXPECT_EQ(row->GetBattleData()->pvpNo, 41);
    EXPECT_EQ(row->opponentList.size(), 2u);
    EXPECT_EQ(guild().battleTicketCount, 5);
    EXPECT_EQ(GameManager::Instance()->currentGameType, eGameType::Stage);
    SearchGuildBattleProgress::Instance()->OnClick_Close();
    Seconds(0.5);

    // The ticket spent: one ticket less, the head-hero battle starts and the window closes by itself.
    SearchOffline(row);
    row->OnResult(T::ConsumeGuildBattleTicket, eServerResult::OK, std::any(std::string()));
    EXPECT_EQ(guild().battleTicketCount, 4);
    EXPECT_EQ(GameManager::Instance()->currentGameType, eGameType::GuildHeadHeroBattle);
    EXPECT_EQ(hub->GetBattleData(eGuildBattleType::RepresentativeHero)->guildName, "Wolves");
    Seconds(0.5);
    EXPECT_FALSE(stack->IsShowMessageBox(K::SearchGuildBattleProgress));
}

TEST_F(GuildBattleItemTest, TheSearchingTextGainsADotEveryThreeTenthsOfASecondUpToFive) {
    stack->Show(nullptr, K::SearchGuildBattleProgress);
    SearchGuildBattleProgress* p = SearchGuildBattleProgress::Instance();
    EXPECT_EQ(Text(p->search), "대전할 길드를 검색 중 입니다.");
    std::vector<int> dots, frames;
    int frame = 0;
    while (dots.size() < 7 && frame < 400) {
        const int before = p->progressCount;
        engine::Engine::Step();
        ++frame;
        if (p->progressCount != before) dots.push_back(p->progressCount), frames.push_back(frame);
    }
    EXPECT_EQ(dots, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    ASSERT_FALSE(frames.empty());
    EXPECT_GE(frames[0], 18) << "0.3 s of 1/60 s steps";
    EXPECT_LE(frames[0], 20);
    EXPECT_EQ(Text(p->search), "대전할 길드를 검색 중 입니다..");
    p->DoClose();
}

TEST_F(GuildBattleItemTest, TheBattleMenusTabShowsRowsOnlyInAGuildAndReloadsOnItsFirstShowing) {
    auto* tab = engine::GameObject::Create("GuildBattleMenu", root)->AddComponent<GuildBattleMenu>();
    tab->Init();
    EXPECT_TRUE(tab->loaded) << "the first showing asked for the current battle info";
    EXPECT_TRUE(tab->battleItem[0]->gameObject()->activeSelf());
    EXPECT_EQ(Text(tab->battleItem[1]->title), "길드 엘리트전 4 vs 4");
    guild().battleTicketCount = 3;
    tab->UpdateInfo();
    EXPECT_EQ(Text(tab->ticketCount), "3/5");
    EXPECT_EQ(Text(tab->assetRemain), "12h");

    guild().guildNo = 0;
    auto* alone = engine::GameObject::Create("GuildBattleMenu2", root)->AddComponent<GuildBattleMenu>();
    alone->Init();
    EXPECT_FALSE(alone->loaded) << "no guild: no request";
    for (const auto& row : alone->battleItem) EXPECT_FALSE(row->gameObject()->activeSelf());
}

}  // namespace
