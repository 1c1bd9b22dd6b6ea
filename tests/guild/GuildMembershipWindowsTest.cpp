// The guild membership windows on the phone: the creation and search checks in their order with their
// texts, the list rows' join buttons, the rejoin delay and what each join reply shows.
#include "core/Format.h"
#include "guild/CreateGuild.h"
#include "guild/GuildList.h"
#include "guild/GuildWindows.h"
#include "guild/SearchGuild.h"
#include "guild/GuildMenuBattle.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "guild/WorldMapGuild.h"
#include "quests/ProgressWindowsFixture.h"
#include "server/SystemPopupManager.h"
#include "widgets/TextInput.h"

namespace {

using K = eMessageBoxType;

// Opens the windows on a stack without a server. Replies are either the failures of a missing
// connection or results passed to OnResult by the test.
class GuildMembershipWindowsTest : public ProgressWindowsTest {
protected:
    void SetUp() override {
        GuildWindows::RegisterTemplates();  // before the stack wakes and makes its windows
        ProgressWindowsTest::SetUp();
        // A static flag that an earlier test may have left set. The critical error check further
        // down needs it to start as false.
        SystemPopupManager::isShow = false;
    }
    // A reference to the live data, so tests can set up a membership or a leave time through it
    // and read what a window stored.
    UserGuildData& guild() { return user->userGuildData; }
    void ClearToast() {
        // Without the clearing, a toast from the step before could satisfy the next expectation.
        if (auto* l = Toast::Instance()->centerLabel.get()) l->SetText("");
    }
    // The list opened over nothing, holding these guilds.
    GuildList* ListWith(const std::vector<GuildListInfoClass>& guilds) {
        auto* w = Open<GuildList>(K::GuildList);
        if (!w) return nullptr;
        // Puts the guilds in place of a server reply and builds the rows from them, so the row
        // count and order are the test's own.
        w->guildData = GuildListDataClass{};
        w->guildData->guildList = guilds;
        w->AddGuildItem();
        return w;
    }
    // The name is made from the number, so Entry(1, ...) appears as G1. The mark is the same for
    // all entries.
    static GuildListInfoClass Entry(int no, int members, bool manual) {
        GuildListInfoClass e;
        e.no = no;
        e.guildName = Format::Str("G{0}", no);
        e.guildMark = 3;
        e.guildMemberCount = members;
        e.guildManualJoin = manual;
        return e;
    }
    // A missing button counts as disabled, so an EXPECT_FALSE on this would also pass for a button
    // that does not exist.
    static bool Enabled(const engine::Ref<widgets::Button>& b) { return b && b->isEnabled(); }
};

// Goes down the list of checks by repairing one fault at a time, then tries the price one jewel
// short and exactly met.
TEST_F(GuildMembershipWindowsTest, CreationChecksRunInOrderAndStopAtTheFirstFailure) {
    auto* w = Open<CreateGuild>(K::CreateGuild);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->iconList.size(), 49u);
    // 0 means that nothing is chosen, so marks count from 1: the icon at position 0 gives index 1.
    EXPECT_EQ(w->GetSelectedIndex(), 0) << "no mark chosen after filling";
    EXPECT_TRUE(w->toggleAuto->value());
    EXPECT_FALSE(w->toggleManual->value());
    // Either of two prices may be in force, so the amount is read off the window and the jewels
    // below are worked out from it.
    const std::string price = Text(w->amount);
    ASSERT_TRUE(price == "1000" || price == "3000") << price;
    const int64_t cost = price == "3000" ? 3000 : 1000;

    struct Case {
        std::string name, welcome;
        bool pickMark;
        std::string toast;
    };
    const std::string okWelcome = "Welcome all";  // 8 * 10 + 4 = 84
    // Most entries have several faults, and the toast must name the earliest. The order is blank,
    // special character, name width, welcome width, mark. Names of 24 and 112 pass and 16 and 120
    // fail; a welcome of 296 passes and one of 304 fails. A name that fits shows itself by the
    // complaint moving on to the welcome.
    const Case cases[] = {
        // a blank goes first, even before a special character
        {"Kn ig#ht", "", false, "길드명에 공백은 포함될 수 없습니다."},
        {"Kn#ights", "", false, "길드명에 특수 문자는 입력할 수 없습니다."},
        {"Kn'ights", "", false, "길드명에 특수 문자는 입력할 수 없습니다."},
        {"Ab", "", false, "길드명이 너무 짧습니다."},                    // 16
        {"Abcdefghijklmno", "", false, "길드명이 너무 깁니다."},         // 120
        {"가나다라마바사아", "", false, "길드명이 너무 깁니다."},         // 128
        // hyphen, underscore, dot and comma are no special characters; 3 and 14 letters fit
        {"Kn-ig_h.t,s", "hi", false, "길드 소개가 너무 짧습니다."},
        {"Abc", "hi", false, "길드 소개가 너무 짧습니다."},               // 24
        {"Abcdefghijklmn", "hi", false, "길드 소개가 너무 짧습니다."},    // 112
        {"가나다라마바사", "hi", false, "길드 소개가 너무 짧습니다."},    // 112
        {"Knights", std::string(38, 'a'), false, "길드 소개가 너무 깁니다."},  // 304
        {"Knights", std::string(37, 'a'), false, "길드 마크를 선택해주세요."},  // 296
        {"Knights", "Hi! #1 guild: 'all' welcome?", false, "길드 마크를 선택해주세요."},
    };
    // One window serves every case, because a failed check leaves it open; that is checked at the
    // end of each round.
    for (const Case& c : cases) {
        ClearToast();
        w->guildNameInput->SetValue(c.name, false);
        w->guildWelcomeInput->SetValue(c.welcome, false);
        w->OnClick_Create();
        EXPECT_EQ(CenterToastText(), c.toast) << c.name << " / " << c.welcome;
        EXPECT_TRUE(stack->IsShowMessageBox(K::CreateGuild));
    }
    // The blank check alters the input as well as refusing it. The # stays, because the click
    // stops at this first failure and does not reach the check for special characters.
    w->guildNameInput->SetValue("Kn ig#ht", false);
    w->OnClick_Create();
    EXPECT_EQ(w->guildNameInput->value(), "Knig#ht") << "the blanks are taken out of the field";
    EXPECT_EQ(Text(w->guildNameLabel), "Knig#ht");

    // The jewels: one short opens the shortage window and sends nothing.
    w->guildNameInput->SetValue("Knights", false);
    w->guildWelcomeInput->SetValue(okWelcome, false);
    // Two marks are picked one after the other, and the second must replace the first: position 0
    // gives index 1.
    w->iconList[4]->OnClick_Select();
    w->iconList[0]->OnClick_Select();
    EXPECT_EQ(w->GetSelectedIndex(), 1) << "one mark at a time";
    // UpdateAsset adds a difference, so the present amount is subtracted to land on cost - 1. With
    // a price of 1000 and 200 in hand it adds 799 and leaves 999.
    data->UpdateAsset(eAssetType::Jewel, cost - 1 - data->GetAssetAmount(eAssetType::Jewel));
    ClearToast();
    w->OnClick_Create();
    EXPECT_EQ(CenterToastText(), "");
    EXPECT_TRUE(stack->IsShowMessageBox(K::NotEnoughAssetConfirm));
    // The shortage must not leave the button off, since the same window is used for the next try.
    EXPECT_TRUE(Enabled(w->buttonFrame));
    stack->CloseMessageBox(eMessageBoxResult::Cancel);
    Seconds(0.5);

    // Exactly the price: sent. The failed creation (no connection) charges nothing and says nothing.
    data->UpdateAsset(eAssetType::Jewel, 1);
    // The jewel just added makes cost - 1 + 1 = cost, so having exactly the price is enough to get
    // past the shortage window.
    w->OnClick_Create();
    // A few frames for the failed reply to come in; the button and the jewels are judged after it.
    Frames(3);
    EXPECT_EQ(CenterToastText(), "");
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), cost);
    EXPECT_TRUE(Enabled(w->buttonFrame)) << "usable again after the reply";
    EXPECT_TRUE(stack->IsShowMessageBox(K::CreateGuild));
}

// Creation takes two replies: the yes to CreateGuild, which charges, and the guild record, which
// completes it. A failure between the two must not give the jewels back or close the window.
TEST_F(GuildMembershipWindowsTest, TheCreationChargesOnTheServersYesAndClosesOnTheRecord) {
    GuildList* list = Open<GuildList>(K::GuildList);
    ASSERT_TRUE(list);
    // The creation window is opened from the list's own button, so that the list beneath is its
    // opener and reacts to the success.
    list->OnClick_Create();
    Seconds(0.2);
    auto* w = stack->GetCurrentMessageBoxObject()->GetComponent<CreateGuild>();
    ASSERT_TRUE(w);
    const int64_t price = CreateGuild::GetGuildCreateAmount();
    // Leaves the price plus 7, so that the charge shows as a remainder of exactly 7; a double
    // charge or none would give another number.
    data->UpdateAsset(eAssetType::Jewel, price + 7 - data->GetAssetAmount(eAssetType::Jewel));

    w->OnResult(eServerAPIType::CreateGuild, eServerResult::OK, std::string("ok"));
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 7);
    Frames(3);  // the record request fails: the window stays, the jewels stay charged
    EXPECT_EQ(CenterToastText(), "에러가 발생했습니다.");
    EXPECT_TRUE(stack->IsShowMessageBox(K::CreateGuild));

    UserGuildInfo record;
    record.guildNo = 12;
    record.guildName = "Knights";
    record.guildMasterNo = 5;
    // The record is passed to the same window after its own request failed. It is still accepted,
    // stored in the player's guild data and reported as the creation.
    w->OnResult(eServerAPIType::RequestGuildInfo, eServerResult::OK, record);
    EXPECT_EQ(guild().guildInfo.guildNo, 12);
    EXPECT_EQ(CenterToastText(), "길드 생성을 완료했습니다.");
    // At 0.3 s the list is still up but locked; with the further 0.5 s the total is 0.8 s, past
    // the list's delay of 0.5 s.
    Seconds(0.3);
    EXPECT_TRUE(stack->IsShowMessageBox(K::GuildList));
    EXPECT_FALSE(Enabled(list->searchButton)) << "the list is disabled until it closes";
    Seconds(0.5);
    EXPECT_FALSE(stack->IsActiveMessageBox()) << "the list closes 0.5 s after the creation";
}

// The same kinds of check as for a guild name at creation, but the text is first cut to its first
// line, and a pass closes the dialog.
TEST_F(GuildMembershipWindowsTest, SearchChecksRunInOrderAndAPassingNameClosesTheDialog) {
    struct Case {
        std::string typed;
        std::string toast;   // "" when the dialog closes with the text
        std::string field;   // the field afterwards
    };
    // The cut shows in the field: "Ab" and a second line become "Ab", which is then too short at
    // 16, and a carriage return goes with the line break. Blanks are taken out on refusal, while a
    // special character stays for the user to correct.
    const Case cases[] = {
        {"Kni ghts", "공백은 포함될 수 없습니다.", "Knights"},
        {"Kni#ghts", "특수 문자는 입력할 수 없습니다.", "Kni#ghts"},
        {"Ab\nKnights", "길드명이 너무 짧습니다.", "Ab"},  // only the first line counts
        {"Abcdefghijklmno", "길드명이 너무 깁니다.", "Abcdefghijklmno"},
        {"Knights\r\nWolves", "", "Knights"},
    };
    for (const Case& c : cases) {
        // Opened anew in each round, since the passing case closes the dialog.
        auto* w = Open<SearchGuild>(K::SearchGuild);
        ASSERT_TRUE(w);
        EXPECT_EQ(Text(w->title), "길드 검색");
        ClearToast();
        w->searchInput->SetValue(c.typed, false);
        w->OnClick_Ok();
        EXPECT_EQ(CenterToastText(), c.toast) << c.typed;
        EXPECT_EQ(w->searchInput->value(), c.field) << c.typed;
        EXPECT_EQ(stack->IsShowMessageBox(K::SearchGuild), !c.toast.empty()) << c.typed;
        if (c.toast.empty()) {
            // Read after the dialog has closed: the accepted text must outlive the closing.
            EXPECT_EQ(w->GetSearchText(), "Knights");
        }
        // Refused cases leave the dialog open, so everything is closed here before the next round.
        stack->CloseAll();
        Seconds(0.5);
    }
}

// Three things can hold back a join: a full guild, the wait after a leave, and being a member
// already. The first and the last disable the button; the wait leaves it enabled and answers the
// click with a toast.
TEST_F(GuildMembershipWindowsTest, RowsBarFullGuildsAndMembersAndTheDelayHoldsBackJoinAndCreate) {
    // The first guild is full and joins at once, the second has one place left and needs approval,
    // so both labels and both button states appear.
    GuildList* w = ListWith({Entry(1, 20, false), Entry(2, 19, true)});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->guildList.size(), 2u);
    GuildListItem* full = w->guildList[0].get();
    GuildListItem* open = w->guildList[1].get();
    EXPECT_EQ(Text(full->memberCount), "20/20");
    EXPECT_EQ(Text(full->title), "G1 Lv.1");
    EXPECT_EQ(Text(full->buttonLabel), "즉시 가입");
    EXPECT_EQ(Text(open->buttonLabel), "가입 신청");
    EXPECT_FALSE(Enabled(full->button));
    EXPECT_TRUE(Enabled(open->button));
    // Enabling the whole list must still respect each row's own state; otherwise the 20/20 guild
    // could be joined after any reply.
    w->SetButtonEnable(true);
    EXPECT_FALSE(Enabled(full->button)) << "a full guild stays barred";

    // Nine whole hours after the leave: refused with the hour left. Ten: the join goes out.
    guild().guildInfo.joinOrCreateTime = "2024-03-10 03:00:00";
    // Whole hours count: 10 - 9 = 1 hour left. The button is enabled, so the handler itself makes
    // the refusal.
    open->OnClick_Join();
    EXPECT_EQ(CenterToastText(), "1시간 이후에 길드 개설 및 가입이 가능합니다.");
    // A refused click must not lock the list, because no reply would come to unlock it.
    EXPECT_TRUE(Enabled(w->searchButton));
    ClearToast();
    // Founding is held back by the same wait as joining: the same toast appears and the list stays
    // in front.
    w->OnClick_Create();
    EXPECT_EQ(CenterToastText(), "1시간 이후에 길드 개설 및 가입이 가능합니다.");
    EXPECT_TRUE(stack->IsShowMessageBox(K::GuildList));
    guild().guildInfo.joinOrCreateTime = "2024-03-10 02:00:00";
    ClearToast();
    open->OnClick_Join();
    EXPECT_EQ(CenterToastText(), "에러가 발생했습니다.") << "sent, and failed at once without a connection";
    EXPECT_TRUE(Enabled(open->button));
    stack->CloseAll();

    // A member browses: no create button, no join button.
    guild().guildInfo.guildNo = 9;
    // The guild has a free place and the leave time no longer holds anything back, so membership
    // alone is what bars the join button here.
    w = ListWith({Entry(2, 19, true)});
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->crateButtonContainer->activeSelf());
    EXPECT_FALSE(Enabled(w->guildList.at(0)->button));
}

TEST_F(GuildMembershipWindowsTest, EachJoinReplyShowsItsOutcome) {
    GuildList* w = ListWith({Entry(4, 3, true)});
    ASSERT_TRUE(w);
    GuildListItem* row = w->guildList.at(0).get();
    // An absent reply stands for data that is not a join result. Even with an OK from the server
    // this counts as an error.
    struct Case {
        eServerResult result;
        std::optional<eRequestGuildJoinResult> reply;
        std::string toast;
    };
    const Case cases[] = {
        {eServerResult::OK, eRequestGuildJoinResult::SuccessRequestJoin, "길드 가입 신청을 완료했습니다."},
        {eServerResult::OK, eRequestGuildJoinResult::Error, "에러가 발생했습니다."},
        {eServerResult::OK, std::nullopt, "에러가 발생했습니다."},
        {eServerResult::ERROR, std::nullopt, "에러가 발생했습니다."},
    };
    for (const Case& c : cases) {
        ClearToast();
        // Puts the list into the state it has while a join is under way, so that the checks below
        // prove that the reply releases it.
        w->SetButtonEnable(false);
        std::any data = std::string("");
        if (c.reply) data = RequestGuildJoinResultClass{*c.reply};
        row->OnResult(eServerAPIType::RequestGuildJoin, c.result, data);
        EXPECT_EQ(CenterToastText(), c.toast);
        EXPECT_TRUE(Enabled(row->button)) << "the list is usable again";
        EXPECT_TRUE(Enabled(w->searchButton));
        // None of these four outcomes makes the player a member, not even the request that was
        // filed successfully.
        EXPECT_FALSE(guild().IsJoinedGuild());
    }

    // Joined at once: the record is fetched with the buttons still off; its failure is a critical error.
    ClearToast();
    w->SetButtonEnable(false);
    // Joining at once is not finished with this reply: no toast yet, and the list stays locked
    // while the guild record is being fetched.
    row->OnResult(eServerAPIType::RequestGuildJoin, eServerResult::OK,
                  RequestGuildJoinResultClass{eRequestGuildJoinResult::SuccessJoinImmediately});
    EXPECT_EQ(CenterToastText(), "");
    EXPECT_FALSE(Enabled(w->searchButton));
    // Gives the record request time to fail without a connection. The failure goes to the system
    // popup, and the list remains open beneath it.
    Frames(3);
    EXPECT_TRUE(SystemPopupManager::isShow);
    EXPECT_TRUE(stack->IsShowMessageBox(K::GuildList));
    SystemPopupManager::Instance()->Close();

    UserGuildInfo record;
    record.guildNo = 4;
    // Any value other than 0 would do; it makes the reset to 0 visible once the join is complete.
    GuildMenuBattle::Instance()->sumTime = 30;
    net::Reachability::SetReachable(true);  // the army request stays in flight
    // The record is what completes the join: it is stored, the toast appears, the army is asked
    // for, and the list closes within the 0.5 s waited below.
    row->OnResult(eServerAPIType::RequestGuildInfo, eServerResult::OK, record);
    EXPECT_EQ(guild().guildInfo.guildNo, 4);
    EXPECT_EQ(CenterToastText(), "길드 가입이 완료되었습니다.");
    EXPECT_EQ(GuildMenuBattle::Instance()->sumTime, 0.0f) << "the army asked for";
    net::HttpClient::Shutdown();  // never answered
    Seconds(0.5);
    EXPECT_FALSE(stack->IsActiveMessageBox());
}

}  // namespace
