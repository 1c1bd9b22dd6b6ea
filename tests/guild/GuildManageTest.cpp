// The guild management window: the settings checks in their order, the rank's buttons, leaving,
// expelling (the others keep their order), handing the master role over and the join requests.
#include "guild/GuildManage.h"
#include "guild/GuildMemberItem.h"
#include "guild/GuildMemberJoinItem.h"
#include "guild/GuildWindowsFixture.h"
#include "guild/UserGuildData.h"
#include "ui/SimpleConfirm.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace {

// The info tab's part: what the management window's closing hands to its opener.
class ManageOpener : public iMessageBox {
public:
    // What one closing handed over; the game object that OnResult also receives is dropped.
    struct Result {
        eMessageBoxType kind;
        eMessageBoxResult result;
    };
    std::vector<Result> results;
    // Appends in call order, so results.back() is the latest closing and an empty vector means
    // that no window has reported yet.
    void OnResult(eMessageBoxType kind, eMessageBoxResult result, engine::GameObject*) override { results.push_back({kind, result}); }
};

class GuildManageTest : public GuildWindowsTest {
protected:
    // Shows the window without an opener and hands back its component, or null when the stack has
    // no such popup or the component is missing. Callers that go straight on to use the pointer
    // rely on it being there. The tab is switched before the wait, so that the wait covers the
    // rows of the requested tab too.
    GuildManage* Open(int tab = 0) {
        stack->Show(nullptr, eMessageBoxType::GuildManage);
        engine::GameObject* go = stack->GetPopupObject(eMessageBoxType::GuildManage);
        GuildManage* w = go ? go->GetComponent<GuildManage>() : nullptr;
        if (w && tab != 0) w->ShowTab(tab);
        Seconds(0.2);  // the rows come 0.1 s after
        return w;
    }
    // Keeps list order and duplicates, so comparing the result with a literal vector checks who is
    // left and in which order at once.
    static std::vector<int> MemberNumbers(const UserGuildInfo& info) {
        std::vector<int> numbers;
        for (const GuildUserInfo& m : info.guildMemerList) numbers.push_back(m.userNo);
        return numbers;
    }
    // Gives "" unless the confirmation is showing. Finding its popup object is not taken as
    // enough, so a match with an expected text also proves that the question is open.
    std::string ConfirmText() {
        engine::GameObject* go = stack->GetPopupObject(eMessageBoxType::SimpleConfirm);
        const SimpleConfirm* box = go ? go->GetComponent<SimpleConfirm>() : nullptr;
        return stack->IsShowMessageBox(eMessageBoxType::SimpleConfirm) && box ? Text(box->message) : "";
    }
};

// Each failing click must show its own toast and leave the change button enabled. After that a
// passing form is sent, and the guild record must stay untouched until an OK reply arrives.
TEST_F(GuildManageTest, SettingsAreCheckedInOrderAndNothingIsSentOnAFailure) {
    GuildManage* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(Text(w->title), "길드 관리");
    EXPECT_EQ(Text(w->tabLabel[2]), "가입 관리");
    EXPECT_TRUE(w->guildChangeFrame->isEnabled()) << "the master";
    // Sixty wide letters overrun the upper limit, while the other text lies within both limits, so
    // that the last case can fail on the mark alone.
    const std::string fits = "Welcome, brave ones", tooLong(60, 'W');
    const struct {
        std::string welcome;
        int mark;
        const char* toast;
    } cases[] = {
        {"", 0, "길드 소개가 너무 짧습니다."},  // the width comes before the mark
        {"ab", 1, "길드 소개가 너무 짧습니다."},
        {tooLong, 0, "길드 소개가 너무 깁니다."},
        {fits, 0, "길드 마크를 선택해주세요."},
    };
    // The first and third cases have a bad text and no mark together, and the toast must name the
    // text. The second has a mark and still fails on the text. Swapping the two checks would break
    // the first and the third.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.welcome);
        guild().guildMark = c.mark;
        // The mark was written straight into the guild data, so the mark items are filled again
        // for the window to take it over.
        w->AddGuildMarkItem();
        w->guildWelcomeInput->SetValue(c.welcome);
        // Emptied before the click, or the toast of the previous case could pass for this one; the
        // first two cases expect the same words.
        Toast::Instance()->centerLabel->SetText("");
        w->OnClick_Change();
        EXPECT_EQ(CenterToastText(), c.toast);
        EXPECT_TRUE(w->guildChangeFrame->isEnabled()) << "nothing was sent";
    }
    // Passing the checks: sent; the refused reply (no connection here) changes nothing and says nothing.
    guild().guildMark = 1;
    // The last failing case left the window with mark 0; filling again picks up mark 1.
    w->AddGuildMarkItem();
    w->guildWelcomeInput->SetValue(fits);
    w->guildMessageInput->SetValue("");  // the message is free
    Toast::Instance()->centerLabel->SetText("");
    w->OnClick_Change();
    // The window keeps the request it built, which lets the test look at what was sent without a
    // server.
    EXPECT_EQ(w->requestChangeGuild.guildWelcome, fits);
    EXPECT_EQ(w->requestChangeGuild.guildMark, 1);
    EXPECT_FALSE(w->requestChangeGuild.joinManual);
    // Leaves time for the refused reply, so the checks below see the state after it and not merely
    // the state after the click.
    Seconds(0.1);
    EXPECT_TRUE(w->guildChangeFrame->isEnabled());
    EXPECT_EQ(CenterToastText(), "");
    EXPECT_EQ(guild().guildWelcome, "");

    // The OK is handed in directly, with a plain string and no guild record as its data. The
    // welcome text that lands in the guild data is the one sent with the click before.
    w->OnResult(eServerAPIType::ChangeGuild, eServerResult::OK, std::any(std::string()));
    EXPECT_EQ(guild().guildWelcome, fits);
    EXPECT_EQ(CenterToastText(), "길드 설정을 변경했습니다.");
}

// Runs the same three members twice, first with the player as master and then with member 78 as
// master, and compares what each row offers.
TEST_F(GuildManageTest, TheButtonsFollowTheRank) {
    GuildManage* w = Open(1);
    // The player's own row comes first here. Its button means leaving, while the same button on
    // another member's row means expelling.
    auto rows = w->MemberRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Text(rows[0]->buttonLabel), "탈퇴");
    EXPECT_TRUE(rows[0]->buttonFrame->isEnabled());
    EXPECT_FALSE(rows[0]->buttonSetGuildMasterFrame->isEnabled()) << "the master's own row hands nothing over";
    EXPECT_EQ(Text(rows[0]->info), "길드 마스터");
    EXPECT_EQ(Text(rows[1]->buttonLabel), "추방");
    EXPECT_TRUE(rows[1]->buttonFrame->isEnabled());
    EXPECT_TRUE(rows[1]->buttonSetGuildMasterFrame->isEnabled());
    // rfind with position 0 can match at the start alone, so this is a starts-with check. The
    // access time that follows is left open; the whole text is printed on a failure.
    EXPECT_EQ(Text(rows[1]->info).rfind("길드원  |  최근 접속: ", 0), 0u) << Text(rows[1]->info);
    // The window is closed and opened again so that its buttons and rows are set up for the new
    // rank.
    stack->CloseMessageBox(eMessageBoxResult::Close);
    Seconds(0.5);

    guild().guildMasterNo = 78;  // the player is a member
    w = Open(1);
    rows = w->MemberRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(w->guildChangeFrame->isEnabled());
    EXPECT_TRUE(rows[0]->buttonFrame->isEnabled()) << "every member may leave";
    EXPECT_FALSE(rows[1]->buttonFrame->isEnabled());
    EXPECT_FALSE(rows[2]->buttonSetGuildMasterFrame->isEnabled());
    // Calls the handler past its disabled button: the handler has to refuse by itself, so no
    // confirmation may appear.
    rows[2]->OnClick_SetGuildMasterButton();
    EXPECT_FALSE(stack->IsShowMessageBox(eMessageBoxType::SimpleConfirm));
}

// Member 79 is listed twice on purpose. Expelling goes by user number and not by list position, so
// 77, 80, 79, 81, 79 becomes 77, 80, 81.
TEST_F(GuildManageTest, ExpellingRemovesThatMemberOnlyAndTheOthersKeepTheirOrder) {
    guild().guildMemerList = {Member(77, "Me"), Member(80, "A"), Member(79, "B"), Member(81, "C"), Member(79, "B")};
    GuildManage* w = Open(1);
    auto rows = w->MemberRows();
    ASSERT_EQ(rows.size(), 5u);
    rows[2]->OnClick_Button();
    EXPECT_EQ(ConfirmText(), "해당 길드원을 추방할까요?");
    // The button is off while the question is open, which keeps a second click from asking again.
    EXPECT_FALSE(rows[2]->buttonFrame->isEnabled());
    stack->CloseMessageBox(eMessageBoxResult::Cancel);
    Seconds(0.5);
    EXPECT_TRUE(rows[2]->buttonFrame->isEnabled()) << "a cancelled confirmation gives the button back";

    // Replies are given to the row itself, so no confirmed request has to come first. The refusal
    // is tried before the OK, while the list is still whole.
    rows[2]->OnResult(eServerAPIType::RequestLeaveGuild, eServerResult::ERROR, std::any(std::string()));
    EXPECT_EQ(MemberNumbers(guild()), (std::vector<int>{77, 80, 79, 81, 79})) << "a refused expel changes nothing";
    rows[2]->OnResult(eServerAPIType::RequestLeaveGuild, eServerResult::OK, std::any(std::string()));
    EXPECT_EQ(MemberNumbers(guild()), (std::vector<int>{77, 80, 81}));
    EXPECT_EQ(CenterToastText(), "길드원을 추방했습니다.");
    // The expelled row is hidden and the row before it stays visible.
    EXPECT_FALSE(rows[2]->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->gameObject()->activeSelf());
}

TEST_F(GuildManageTest, LeavingEndsMembershipStartsTheWaitAndClosesTheWindow) {
    ManageOpener opener;
    // Shown directly instead of through Open, because Open passes no opener and this test needs
    // the closing result.
    stack->Show(&opener, eMessageBoxType::GuildManage);
    GuildManage* w = stack->GetPopupObject(eMessageBoxType::GuildManage)->GetComponent<GuildManage>();
    w->ShowTab(1);
    Seconds(0.2);
    GuildMemberItem* mine = w->MemberRows()[0];
    mine->OnClick_Button();
    EXPECT_EQ(ConfirmText(), "길드를 탈퇴할까요?\n길드를 탈퇴하면 10시간 동안 길드 개설 및 가입이 불가능합니다.");
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    Seconds(0.5);
    // The server's yes is played in by hand. From here on the row clears the guild data, stamps
    // the leave time and gets the window closed.
    mine->OnResult(eServerAPIType::RequestLeaveGuild, eServerResult::OK, std::any(std::string()));
    EXPECT_EQ(guild().guildNo, 0);
    EXPECT_TRUE(guild().guildMemerList.empty());
    // The leave time is the fixture's current time. No hour has passed since, so the full 10 hours
    // remain and joining or founding is barred.
    EXPECT_EQ(guild().joinOrCreateTime, kNow);
    EXPECT_FALSE(user->userGuildData.CanJoinOrCreate());
    EXPECT_EQ(user->userGuildData.GetRemainHour(), 10);
    EXPECT_EQ(CenterToastText(), "길드 탈퇴를 완료했습니다.");
    // Two waits of 0.5 s bracket the delay: at 0.5 s the window must still be there, at 1.0 s it
    // must be gone.
    Seconds(0.5);
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::GuildManage)) << "closed 0.6 s later";
    Seconds(0.5);
    EXPECT_FALSE(stack->IsShowMessageBox(eMessageBoxType::GuildManage));
    // back() on an empty vector is undefined, so the test stops here if the opener heard nothing.
    ASSERT_FALSE(opener.results.empty());
    EXPECT_EQ(opener.results.back().kind, eMessageBoxType::GuildManage);
    EXPECT_EQ(opener.results.back().result, eMessageBoxResult::Confirm);
}

// The handover reply changes the master's number in the guild data, and the rows are then filled
// again from it. The test therefore fetches the rows anew instead of reading roles from the old
// pointer.
TEST_F(GuildManageTest, HandingOverRebuildsTheRowsWithTheNewRoles) {
    GuildManage* w = Open(1);
    GuildMemberItem* second = w->MemberRows()[1];
    second->OnClick_SetGuildMasterButton();
    EXPECT_EQ(ConfirmText(), "해당 길드원에게 길드 마스터 권한을 위임할까요?");
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    Seconds(0.5);
    // The flag must be down once the question is answered and the wait is over.
    EXPECT_FALSE(second->setGuildMaster);
    second->OnResult(eServerAPIType::RequestSetGuildMaster, eServerResult::OK, std::any(std::string()));
    // The reply's data is a plain string, so the new master's number, 78, comes from the row that
    // was clicked.
    EXPECT_EQ(guild().guildMasterNo, 78);
    EXPECT_EQ(CenterToastText(), "길드 마스터가 변경되었습니다.");
    Seconds(0.2);
    const auto rows = w->MemberRows();
    ASSERT_EQ(rows.size(), 3u);
    // The player's own row shows the bare role, hence the exact match. The other rows add the last
    // access after a bar, hence the prefix match on the next one.
    EXPECT_EQ(Text(rows[0]->info), "길드원");
    EXPECT_EQ(Text(rows[1]->info).rfind("길드 마스터  |", 0), 0u);
    EXPECT_FALSE(rows[2]->buttonFrame->isEnabled()) << "no longer the master";
}

// Three stages on one window: an empty list, two applicants, then the capacity check and the
// decisions on those same rows.
TEST_F(GuildManageTest, JoinRequestsTheCapacityAndAnEmptyList) {
    GuildManage* w = Open(2);
    // A reply without users is still a success; it must bring up the notice instead of leaving the
    // tab blank.
    GuildRequestJoinListClass reply;
    w->OnResult(eServerAPIType::RequestGuildRequestJoinList, eServerResult::OK, std::any(reply));
    EXPECT_TRUE(w->infoNoRequestJoinList->gameObject()->activeSelf());
    EXPECT_EQ(Text(w->infoNoRequestJoinList), "가입 신청한 유저가 없습니다.");

    GuildUserInfo applicant = Member(90, "New");
    // Four digits, so that the thousands separator shows: 1234 becomes 1,234.
    applicant.realMaxClearStage = 1234;
    reply.userList = {applicant, Member(91, "Other")};
    w->OnResult(eServerAPIType::RequestGuildRequestJoinList, eServerResult::OK, std::any(reply));
    Seconds(0.1);
    auto rows = w->JoinRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->stage), "스테이지 클리어: 1,234");
    EXPECT_TRUE(rows[0]->buttonAccept->isEnabled());

    while (guild().guildMemerList.size() < 20) guild().guildMemerList.push_back(Member(200 + static_cast<int>(guild().guildMemerList.size()), "x"));
    // The guild now holds 20 members, so accepting is stopped by the capacity toast. The filler
    // numbers start at 200 plus the list size, which keeps them clear of the applicants 90 and 91.
    rows[0]->OnClick_Accept();
    EXPECT_EQ(CenterToastText(), "길드원 정원 초과.(최대 길드원 수: 20명)");
    RequestGuildRequestJoinDecisionResultClass decided;
    // Two results are nested here: the server call succeeded, but the decision inside it failed.
    // The row must look at the inner one, show the error and stay in the list.
    decided.result = eRequestGuildRequestJoinDecisionResult::Error;
    Toast::Instance()->centerLabel->SetText("");
    rows[1]->OnResult(eServerAPIType::RequestGuildRequestJoinDecision, eServerResult::OK, std::any(decided));
    EXPECT_EQ(CenterToastText(), "에러가 발생했습니다.");
    EXPECT_TRUE(rows[1]->gameObject()->activeSelf());
    // A completed denial takes the row out of view, on the same row that has just survived the
    // error.
    decided.result = eRequestGuildRequestJoinDecisionResult::SuccessDenial;
    rows[1]->OnResult(eServerAPIType::RequestGuildRequestJoinDecision, eServerResult::OK, std::any(decided));
    EXPECT_FALSE(rows[1]->gameObject()->activeSelf());
    EXPECT_EQ(guild().guildMemerList.size(), 20u) << "the guild learns of members with its next refresh";
}

}  // namespace
