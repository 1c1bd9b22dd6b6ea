// The guild information window and its rows: the battle record with its win rate, the standing badges,
// attendance marks, the experience log sentences and which rows open a profile, the guild chat line.
#include "battlemenu/CurrentPvPInfo.h"
#include "core/Format.h"
#include "guild/GuildChatItem.h"
#include "guild/GuildExpLogItem.h"
#include "guild/GuildMemberAttendanceItem.h"
#include "guild/GuildWindows.h"
#include "guild/Guildlnfo.h"
#include "quests/ProgressWindowsFixture.h"
#include "ui/UITemplate.h"

namespace {

using K = eMessageBoxType;
using L = eGuildExperienceLogType;

class GuildInfoWindowTest : public ProgressWindowsTest {
protected:
    // The templates must be registered before anything is built from them, both the window and the
    // single rows that MakeRow creates.
    void SetUp() override {
        GuildWindows::RegisterTemplates();
        ProgressWindowsTest::SetUp();
        stack->CloseAll();  // a failed first request's toast aside, nothing is open
    }
    // Makes a single row from its template under the root, without the window that normally holds
    // it. It gives null when the template cannot be made or lacks the row's component.
    template <class Row>
    Row* MakeRow(const char* name) {
        engine::GameObject* go = UITemplate::Instantiate(name, root);
        return go ? go->GetComponent<Row>() : nullptr;
    }
    // Empties the centre toast so that a text found later must come from the step just taken and
    // not from an earlier failed request.
    void ClearToast() {
        if (auto* l = Toast::Instance()->centerLabel.get()) l->SetText("");
    }
    // Only the win and loss totals vary. The standings stay fixed: the first entry is ranked 3rd
    // with a rating of 1200, and the others carry 9999, which the window shows as unranked.
    static GuildCurrentBattleInfoClass Record(int win, int lose) {
        GuildCurrentBattleInfoClass r;
        r.totalWin = win;
        r.totalLose = lose;
        r.rankGrade = {eRankGrade::Gold1, eRankGrade::Bronze2, eRankGrade::Bronze2, eRankGrade::Bronze2};
        r.rankRating = {1200, 1000, 1000, 0};
        r.rankRanking = {3, 9999, 9999, 9999};
        return r;
    }
};

TEST_F(GuildInfoWindowTest, TheBattleRecordShowsTheWinRateRoundedHalvesToEven) {
    stack->Show(nullptr, K::Guildlnfo);
    auto* w = stack->GetCurrentMessageBoxObject()->GetComponent<Guildlnfo>();
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->title), "길드 정보");
    // No reply has been fed yet, so this is the value the badge shows before any standing is
    // known.
    EXPECT_EQ(Text(w->currentBattleInfo[1]->rating), "1000") << "preset until the standing arrives";
    struct Case {
        int win, lose;
        std::string line;
    };
    // No battles at all must give 0% and not a division by zero. 1 of 8 is 12.5 and goes down to
    // the even 12, while 3 of 8 is 37.5 and goes up to the even 38; rounding halves up would give
    // 13 for the first.
    const Case cases[] = {
        {0, 0, "총 전적: 0승 0패   승률: 0%"},
        {1, 7, "총 전적: 1승 7패   승률: 12%"},   // 12.5
        {3, 5, "총 전적: 3승 5패   승률: 38%"},   // 37.5
        {1, 2, "총 전적: 1승 2패   승률: 33%"},
    };
    for (const Case& c : cases) {
        // The same window gets each reply in turn, so every case also checks that the line is
        // replaced and not added to.
        w->OnResult(eServerAPIType::RequestGuildCurrentBattleInfo, eServerResult::OK, Record(c.win, c.lose));
        EXPECT_EQ(Text(w->battleRecord), c.line);
    }
    EXPECT_EQ(Text(w->currentBattleInfo[0]->ranking), "3");
    EXPECT_EQ(Text(w->currentBattleInfo[0]->rating), "1200");
    EXPECT_EQ(Text(w->currentBattleInfo[2]->ranking), "-") << "unranked";

    // A standing that arrives while another tab is shown is only kept.
    ClearToast();
    // The toast was cleared just before, so the error seen next belongs to this tab's request.
    w->ShowTab(1, false);  // its request fails at once: the error toast
    EXPECT_EQ(CenterToastText(), "에러가 발생했습니다.");
    w->OnResult(eServerAPIType::RequestGuildCurrentBattleInfo, eServerResult::OK, Record(9, 1));
    // The reply is stored in the window's field although its tab is hidden. The label still shows
    // 1 win and 2 losses, the last case drawn.
    EXPECT_EQ(w->guildCurrentBattleInfo->totalWin, 9);
    EXPECT_EQ(Text(w->battleRecord), "총 전적: 1승 2패   승률: 33%");
}

TEST_F(GuildInfoWindowTest, AttendanceMarksFollowTheFirstEntryOfEachMember) {
    user->userGuildData.guildInfo.guildMasterNo = 1;
    for (int no : {1, 2, 3}) {
        GuildUserInfo m;
        m.userNo = no;
        m.userNickName = Format::Str("P{0}", no);
        user->userGuildData.guildInfo.guildMemerList.push_back(m);
    }
    stack->Show(nullptr, K::Guildlnfo);
    auto* w = stack->GetCurrentMessageBoxObject()->GetComponent<Guildlnfo>();
    w->ShowTab(1, false);
    GuildAttendanceInfoClass reply;
    // Member 2 has two entries, present and then absent, and the first one counts. Member 1 is
    // absent, and member 3 is missing from the reply.
    reply.attendance = {{2, true}, {1, false}, {2, false}};
    w->OnResult(eServerAPIType::RequestGuildAttendanceInfo, eServerResult::OK, reply);
    std::vector<float> alpha;
    std::vector<std::string> roles;
    for (engine::GameObject* child : w->list[0].GridObject()->children())
        if (auto* row = child->GetComponent<GuildMemberAttendanceItem>()) {
            // The check mark is drawn either way: full alpha for present, 0.1 for absent.
            alpha.push_back(row->check->alpha());
            // Only the text before the first space is kept, which is enough to tell the master's
            // role from that of an ordinary member.
            roles.push_back(Text(row->info).substr(0, Text(row->info).find(' ')));
        }
    EXPECT_EQ(alpha, (std::vector<float>{0.1f, 1.0f, 0.1f})) << "member 3 has no entry and counts as absent";
    EXPECT_EQ(roles, (std::vector<std::string>{"길드", "길드원", "길드원"}));
}

TEST_F(GuildInfoWindowTest, LogRowsSayWhatEarnedTheExperienceAndOnlySomeOpenAProfile) {
    struct Case {
        L type;
        std::string text;
        bool opensProfile;
    };
    // Rows for a number of attending members name no single player and open nothing. The research
    // row does name one but still opens no profile, so a name in the text is not what decides it.
    const Case cases[] = {
        {L::MemberAttendance, "[2024-03-10 09:00:00] 유저 Ann 출석 길드 경험치 보상 +5", true},
        {L::MemberAttendance5, "[2024-03-10 09:00:00] 길드원 출석 5명 길드 경험치 보상 +20", false},
        {L::MemberAttendance10, "[2024-03-10 09:00:00] 길드원 출석 10명 길드 경험치 보상 +30", false},
        {L::MemberAttendance20, "[2024-03-10 09:00:00] 길드원 출석 20명 길드 경험치 보상 +50", false},
        {L::MemberGuildBattleWin, "[2024-03-10 09:00:00] 유저 Ann 길드전 승리 경험치 보상 +2", true},
        {L::ResearchCompleted, "[2024-03-10 09:00:00] 유저 Ann 연구 완료 길드 경험치 보상 +2", false},
    };
    for (const Case& c : cases) {
        auto* row = MakeRow<GuildExpLogItem>(GuildExpLogItem::TEMPLATE_NAME);
        ASSERT_TRUE(row);
        GuildExperienceLogClass log;
        log.userNo = 31;
        // The name carries markup, and the expected sentences show a plain Ann.
        log.nickname = "[b]Ann[/b]";
        log.guildExpLogType = c.type;
        log.logTime = "2024-03-10 09:00:00";
        row->Init(log);
        EXPECT_EQ(Text(row->content), c.text);
        row->OnClick_UserInfo();
        EXPECT_EQ(stack->IsActiveMessageBox(), c.opensProfile) << static_cast<int>(c.type);
        // Closes a profile that this case may have opened, since the next case checks whether any
        // window is open at all.
        stack->CloseAll();
    }
}

TEST_F(GuildInfoWindowTest, AChatLineOpensTheSendersProfileOnlyWithNoWindowOpen) {
    auto* line = MakeRow<GuildChatItem>(GuildChatItem::TEMPLATE_NAME);
    ASSERT_TRUE(line);
    ChatInfo chat;
    chat.userNo = 44;
    chat.userNickname = "PlayerB";
    chat.message = "hi";
    line->Init(chat);
    EXPECT_EQ(Text(line->message), "PlayerB: hi");
    stack->Show(nullptr, K::Guildlnfo);
    // A window is already open, so the click must be ignored and that window must stay on top.
    line->OnClick_ShowUserInfo();
    EXPECT_TRUE(stack->IsShowMessageBox(K::Guildlnfo));
    stack->CloseAll();
    line->OnClick_ShowUserInfo();
    // There are two profile windows, and the test accepts either of them.
    EXPECT_TRUE(stack->IsShowMessageBox(K::ShowUserInfo) || stack->IsShowMessageBox(K::ShowUserInfo2));
}

}  // namespace
