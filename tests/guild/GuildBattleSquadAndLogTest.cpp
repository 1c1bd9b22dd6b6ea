// The elite squad's picker and view, and the guild battle logs: who may be picked, what the squad sent
// holds, the logs' success rates, their rows and the activity log's way to a member's formation.
#include <vector>

#include "guild/GuildWindowsFixture.h"
#include "guild/battle/GuildBattleActivityLog.h"
#include "guild/battle/GuildBattleActivityLogItem.h"
#include "guild/battle/GuildBattleLog.h"
#include "guild/battle/GuildBattleLogItem.h"
#include "guild/battle/GuildEliteBattleSelectMember.h"
#include "guild/battle/GuildEliteBattleSelectMemberItem.h"
#include "guild/battle/GuildEliteBattleSquad.h"
#include "guild/battle/GuildEliteBattleSquadItem.h"

namespace {

using K = eMessageBoxType;

// Stands in as the opener and keeps each answer in arrival order, so a test can check both that no
// answer has come yet and exactly which one came. The object passed along is ignored.
struct Opener : iMessageBox {
    std::vector<std::pair<eMessageBoxType, eMessageBoxResult>> results;
    void OnResult(eMessageBoxType type, eMessageBoxResult result, engine::GameObject*) override {
        results.emplace_back(type, result);
    }
};

class GuildBattleSquadAndLogTest : public GuildWindowsTest {
protected:
    // Shows the window with the recorder as its opener and lets 0.2 s pass before the current box
    // is read. A test that uses the result should assert it first, since a box without a W
    // component leaves nothing to work on.
    template <class W>
    W* Open(K kind) {
        stack->Show(&opener, kind);
        Seconds(0.2);
        return stack->GetCurrentMessageBoxObject()->GetComponent<W>();
    }
    // Collects the rows in child order, which the tests read as the order on screen. Children
    // already marked for destruction are skipped; otherwise rows from an earlier fill would be
    // counted together with their replacements.
    template <class Row>
    static std::vector<Row*> Rows(const ItemWindowParts::List& list) {
        std::vector<Row*> rows;
        for (engine::GameObject* child : list.GridObject()->children())
            if (auto* row = child->GetComponent<Row>(); row && !child->IsBeingDestroyed()) rows.push_back(row);
        return rows;
    }
    // Sets realMaxClearStage, the value the picker sorts by and prints on its rows.
    static GuildUserInfo Staged(int userNo, const std::string& nickname, int stage) {
        GuildUserInfo m = Member(userNo, nickname);
        m.realMaxClearStage = stage;
        return m;
    }
    // The entries differ in their result alone, so a different text or rating between two rows can
    // only come from the result or from the tab.
    static GuildBattleLogInfoClass Log(eBattleResult result) {
        GuildBattleLogInfoClass log;
        log.battleType = eGuildBattleType::RepresentativeHero;
        log.guildNo = 12;
        log.guildName = "Wolves";
        log.result = result;
        log.date = "2024-03-10 09:00:00";
        log.attacker = {78, "Second"};
        return log;
    }
    Opener opener;
};

TEST_F(GuildBattleSquadAndLogTest, ThePickerLeavesOutTheMasterAndSendsTheMasterFirst) {
    // The member list does not begin with the master (77).
    guild().guildMemerList = {Staged(78, "Second", 50), Staged(77, "Me", 10), Staged(79, "Third", 80),
                              Staged(80, "Fourth", 80), Staged(81, "Fifth", 20)};
    auto* w = Open<GuildEliteBattleSelectMember>(K::GuildEliteBattleSelectMember);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->title), "길드 정예전 출전 멤버 설정");
    EXPECT_EQ(Text(w->buttonLabel), "정예 멤버 설정");
    std::vector<int> order;
    for (auto* row : Rows<GuildEliteBattleSelectMemberItem>(w->panel)) order.push_back(row->GetUserInfo().userNo);
    EXPECT_EQ(order, (std::vector<int>{79, 80, 78, 81})) << "best stage first, no master";
    EXPECT_EQ(Text(w->memberList[0]->stage), "최고 클리어 스테이지: 80");

    // Writes each toggle, on or off, so a call replaces the earlier selection instead of adding to
    // it. The numbers are positions in the sorted memberList, not user numbers.
    auto tick = [&](std::vector<size_t> rows) {
        for (size_t i = 0; i < w->memberList.size(); ++i)
            w->memberList[i]->toggle->Set(std::find(rows.begin(), rows.end(), i) != rows.end());
    };
    // Two and four ticks lie on either side of the required three. The toast is emptied before
    // each try, or the second pass could succeed on the text left by the first.
    for (const auto& rows : {std::vector<size_t>{0, 1}, std::vector<size_t>{0, 1, 2, 3}}) {
        tick(rows);
        Toast::Instance()->centerLabel->SetText("");
        w->OnClick_Setting();
        EXPECT_EQ(CenterToastText(), "길드 정예전 멤버 3명을 선택해주세요.") << rows.size() << " ticked";
        EXPECT_TRUE(w->button->enabled());
    }

    // Positions 0, 2 and 3 of the order 79, 80, 78, 81 are 79, 78 and 81; with the master put in
    // front, the squad becomes 77, 79, 78, 81.
    tick({0, 2, 3});
    w->OnClick_Setting();  // no connection: refused at once
    EXPECT_EQ(w->squad, (std::vector<int>{77, 79, 78, 81}));
    EXPECT_EQ(CenterToastText(), "에러가 발생했습니다.");
    EXPECT_TRUE(w->button->enabled());
    // The window has already built its own squad, but the guild's squad stays empty and the opener
    // hears nothing until the server agrees. The button is enabled again so the player can retry.
    EXPECT_TRUE(guild().eliteSquad.empty());
    EXPECT_TRUE(opener.results.empty());

    // The reply carries only an empty string, so the squad stored here has to be the one the
    // window kept from the attempt above. The opener then gets exactly one Confirm.
    w->OnResult(eServerAPIType::RequestSetGuildBattleEliteSquad, eServerResult::OK, std::string());
    EXPECT_EQ(guild().eliteSquad, (std::vector<int>{77, 79, 78, 81}));
    EXPECT_EQ(opener.results, (std::vector<std::pair<K, eMessageBoxResult>>{{K::GuildEliteBattleSelectMember,
                                                                              eMessageBoxResult::Confirm}}));
}

TEST_F(GuildBattleSquadAndLogTest, TheSquadViewShowsTheSquadsMembersStillInTheGuild) {
    auto* w = Open<GuildEliteBattleSquad>(K::GuildEliteBattleSquad);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->info2->gameObject()->activeSelf());
    EXPECT_EQ(Text(w->info2), "길드 마스터가 아직 설정하지 않았습니다.");
    EXPECT_TRUE(Rows<GuildEliteBattleSquadItem>(w->panel).empty());
    // The first window is closed before the squad changes, so the next opening has to read the new
    // list.
    stack->CloseMessageBox(eMessageBoxResult::Close);

    guild().eliteSquad = {79, 999, 77};  // 999 has left
    w = Open<GuildEliteBattleSquad>(K::GuildEliteBattleSquad);
    EXPECT_FALSE(w->info2->gameObject()->activeSelf());
    std::vector<std::string> names;
    for (auto* row : Rows<GuildEliteBattleSquadItem>(w->panel)) names.push_back(Text(row->nickname));
    // Three numbers give two rows, and the rows follow the squad's order: 79 comes before 77.
    EXPECT_EQ(names, (std::vector<std::string>{"Third", "Me"}));
}

TEST_F(GuildBattleSquadAndLogTest, EachLogTabIsTitledWithItsSuccessRate) {
    auto* w = Open<GuildBattleLog>(K::GuildBattleLog);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->title), "길드전 전투 로그");
    EXPECT_EQ(w->currentTabIndex, 0);

    GuildBattleLogDataClass reply;
    // Three wins in seven are 42.86 percent and the label says 42, so the rate is cut down and not
    // rounded.
    for (eBattleResult r : {eBattleResult::Win, eBattleResult::Lose, eBattleResult::Lose, eBattleResult::Win,
                            eBattleResult::Lose, eBattleResult::Win, eBattleResult::Lose})
        reply.battleLogList.push_back(Log(r));
    w->OnResult(eServerAPIType::GuildBattleLogList, eServerResult::OK, reply);
    EXPECT_EQ(Text(w->tabLabel[0]), "공격 로그(공격 성공률: 42%)");  // 3 of 7
    EXPECT_FALSE(w->info->gameObject()->activeSelf());
    auto rows = Rows<GuildBattleLogItem>(w->panel);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(Text(rows[0]->attacker), "공격자: Second");
    EXPECT_EQ(Text(rows[0]->description), "대표 영웅전(2024-03-10 09:00:00)");
    EXPECT_EQ(Text(rows[0]->result), "승리");
    EXPECT_EQ(Text(rows[0]->rating), "+5");
    EXPECT_EQ(Text(rows[1]->result), "패배");
    EXPECT_EQ(Text(rows[1]->rating), "-3");

    w->OnClick_Tab1();  // the tab shown: nothing sent, the rows stay
    EXPECT_EQ(Rows<GuildBattleLogItem>(w->panel).size(), 7u);

    struct Case {
        std::vector<eBattleResult> results;
        std::string label;
        bool empty;
    };
    // With no entries there is no rate to work out, so the label loses its bracket and the info
    // text appears instead. The row loop below then has nothing to check, which leaves the label
    // and the info text to prove that case.
    const Case cases[] = {
        {{eBattleResult::Win, eBattleResult::Lose}, "방어 로그(방어 성공률: 50%)", false},
        {{}, "방어 로그", true},
    };
    w->OnClick_Tab2();
    EXPECT_EQ(w->currentTabIndex, 1);
    for (const Case& c : cases) {
        // The reply object is shared with the attack tab's check, so its seven entries must go
        // before a case adds its own.
        reply.battleLogList.clear();
        for (eBattleResult r : c.results) reply.battleLogList.push_back(Log(r));
        w->OnResult(eServerAPIType::GuildBattleLogList, eServerResult::OK, reply);
        EXPECT_EQ(Text(w->tabLabel[1]), c.label);
        EXPECT_EQ(w->info->gameObject()->activeSelf(), c.empty);
        // The same results that gave +5 and -3 on the attack tab give 0 here, so the rating
        // depends on the tab as well as on the result.
        for (auto* row : Rows<GuildBattleLogItem>(w->panel)) EXPECT_EQ(Text(row->rating), "0") << "defence";
    }
    EXPECT_EQ(Text(w->info), "길드전 전투 로그가 없습니다.");
}

TEST_F(GuildBattleSquadAndLogTest, TheActivityLogNamesRolesAndOpensAMembersFormation) {
    auto* w = Open<GuildBattleActivityLog>(K::GuildBattleActivityLog);
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->title), "길드원 전투 활동 로그");
    GuildBattleActivityLogDataClass reply;
    // Each entry pairs a user number with a ticket count: {78, 2} becomes "Second" with "2". Three
    // entries give two rows, because a number without a member has no name or role to show.
    reply.logList = {{78, 2}, {77, 5}, {999, 1}};  // 999 has left
    w->OnResult(eServerAPIType::RequestGuildBattleActivityLog, eServerResult::OK, reply);
    auto rows = Rows<GuildBattleActivityLogItem>(w->panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->nickname), "Second");
    EXPECT_EQ(Text(rows[0]->ticket), "2");
    EXPECT_EQ(Text(rows[0]->info), "길드원");
    EXPECT_EQ(Text(rows[1]->info), "길드 마스터");
    rows[0]->OnClick_Formation();
    EXPECT_EQ(stack->GetCurrentMessageBoxType(), K::GuildMemberBattleFormation);
}

}  // namespace
