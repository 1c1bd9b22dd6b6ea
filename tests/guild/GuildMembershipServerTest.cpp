// The local game server's guild membership rules: the wait of 10 hours after a leave, the three join
// replies, the member cap of 20 and names as long as the creation window lets through.
#include "DevServer.h"
#include "DevSql.h"
#include "server/GuildRecords.h"
#include "server/GuildRequests.h"
#include "server/ServerFixture.h"

namespace {

using T = eServerAPIType;

// Every device slot stands for an account of its own. The helpers act as whoever signed in last,
// so the order of SignIn and the requests decides who founds, joins or leaves.
class GuildMembershipServerTest : public ServerFixture {
protected:
    void TearDown() override {
        // The offset is static and would outlive the test; without the reset the next test would
        // start hours ahead.
        devserver::DevServer::SetClockOffset(0);
        ServerFixture::TearDown();
    }
    // The account of this device on `slot`, signed in.
    void SignIn(int slot) {
        DataManager::slot = slot;
        // The player starts with number 0 because the account number is not known until
        // LoadAccount returns it. A second player is then made with the real number.
        MakePlayer(0);
        const int no = LoadAccount();
        // A failed ASSERT leaves this helper but not the test that called it: the test is marked
        // failed and runs on.
        ASSERT_GT(no, 0);
        MakePlayer(no);
    }
    // Welcome text and mark are fixed, so name, join mode and the account's state are what vary
    // between calls. NONE stands for no reply at all, which differs from a refusal.
    eServerResult Create(const std::string& name, bool manual = false) {
        Recorder r;
        RequestCreateGuildClass request;
        request.userID = DataManager::GetUserID();
        request.guildName = name;
        request.guildWelcome = "Welcome all";
        request.guildMark = 1;
        request.joinManual = manual;
        www()->CallServerAPI(&r, T::CreateGuild, request.ToJson());
        // EXPECT instead of ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. The code below therefore has to cope with an empty call list.
        EXPECT_TRUE(Wait(r));
        return r.calls.empty() ? eServerResult::NONE : r.calls[0].result;
    }
    // Gives nullopt when there is no reply or its data is not a join result. An empty optional
    // equals none of the enum values, so such a case fails any comparison, even one that expects
    // Error.
    std::optional<eRequestGuildJoinResult> Join(int guildNo) {
        Recorder r;
        RequestGuildJoinClass request;
        request.userID = DataManager::GetUserID();
        request.guildNo = guildNo;
        www()->CallServerAPI(&r, T::RequestGuildJoin, request.ToJson());
        EXPECT_TRUE(Wait(r));
        const auto* reply = r.calls.empty() ? nullptr : WWWRecord<RequestGuildJoinResultClass>(r.calls[0].data);
        if (!reply) return std::nullopt;
        return reply->result;
    }
    // Asks for the guild of the account signed in; the tests read guildNo 0 as being in no guild.
    // A missing reply gives a default record, but Wait has then already marked the test failed.
    UserGuildInfo Info() {
        Recorder r;
        RequestGuildInfoClass request;
        request.userID = DataManager::GetUserID();
        www()->CallServerAPI(&r, T::RequestGuildInfo, request.ToJson());
        EXPECT_TRUE(Wait(r));
        const auto* reply = r.calls.empty() ? nullptr : WWWRecord<UserGuildInfo>(r.calls[0].data);
        return reply ? *reply : UserGuildInfo{};
    }
    void Leave(int guildNo) {
        Recorder r;
        RequestLeaveGuild request;
        request.guildNo = guildNo;
        request.leaveGuildType = eLeaveGuildType::Self;
        request.userID = DataManager::GetUserID();
        www()->CallServerAPI(&r, T::RequestLeaveGuild, request.ToJson());
        // Must hold before calls[0] is read below. Fatal assertions are possible here because the
        // function returns nothing.
        ASSERT_TRUE(Wait(r));
        ASSERT_EQ(r.calls[0].result, eServerResult::OK);
    }
    // A guild founded on `slot`; its number.
    int Found(int slot, const std::string& name, bool manual) {
        // The founder stays signed in afterwards, so a following Leave or Join acts as the founder
        // until the next SignIn.
        SignIn(slot);
        EXPECT_EQ(Create(name, manual), eServerResult::OK) << name;
        return Info().guildNo;
    }
};

// Slot 1 founds a guild, leaves it and stays signed in for the rest. The guild on slot 0 is there
// as something to join.
TEST_F(GuildMembershipServerTest, ALeaveHoldsBackJoiningAndFoundingForTenHours) {
    const int open = Found(0, "Wolves", false);
    ASSERT_GT(open, 0);
    const int mine = Found(1, "Bears", false);
    ASSERT_GT(mine, 0);
    Leave(mine);

    // Offsets are in seconds: 9 * 3600 = 32400. One hour is still missing, so both ways into a
    // guild are refused.
    devserver::DevServer::SetClockOffset(9 * 3600);
    EXPECT_EQ(Join(open), eRequestGuildJoinResult::Error) << "9 hours after the leave";
    EXPECT_EQ(Create("Lions"), eServerResult::ERROR);
    EXPECT_EQ(Info().guildNo, 0);

    // The limit itself counts as over: at exactly 10 hours founding works.
    devserver::DevServer::SetClockOffset(10 * 3600);
    EXPECT_EQ(Create("Lions"), eServerResult::OK) << "10 hours after the leave";
    const int lions = Info().guildNo;
    ASSERT_GT(lions, 0);
    Leave(lions);
    // The second leave happened at an offset of 10 hours, so its own wait ends at 10 + 10 = 20.
    devserver::DevServer::SetClockOffset(20 * 3600);
    EXPECT_EQ(Join(open), eRequestGuildJoinResult::SuccessJoinImmediately);
    EXPECT_EQ(Info().guildNo, open);
}

// The account on slot 2 first files a request and then joins another guild at once: a request that
// is still waiting does not bar it. Being a member does.
TEST_F(GuildMembershipServerTest, JoinRepliesJoinAtOnceFileARequestOrRefuse) {
    const int instant = Found(0, "Wolves", false);
    const int approval = Found(1, "Bears", true);
    SignIn(2);
    EXPECT_EQ(Join(approval), eRequestGuildJoinResult::SuccessRequestJoin);
    EXPECT_EQ(Info().guildNo, 0) << "waits for the master";
    EXPECT_EQ(Join(instant), eRequestGuildJoinResult::SuccessJoinImmediately);
    EXPECT_EQ(Info().guildNo, instant);
    EXPECT_EQ(Join(approval), eRequestGuildJoinResult::Error) << "already a member elsewhere";
    // A fresh account without a guild, so that the refusal can come from the unknown guild number
    // and not from a membership.
    SignIn(3);
    EXPECT_EQ(Join(9999), eRequestGuildJoinResult::Error) << "no such guild";
}

TEST_F(GuildMembershipServerTest, AGuildTakesTwentyMembers) {
    const int guildNo = Found(0, "Wolves", false);
    // The founder is member 1, so slots 1 to 19 bring the guild to 20. Each join needs another
    // account, because a member cannot join again.
    for (int slot = 1; slot < 20; ++slot) {
        SignIn(slot);
        ASSERT_EQ(Join(guildNo), eRequestGuildJoinResult::SuccessJoinImmediately) << "member " << slot + 1;
    }
    EXPECT_EQ(Info().guildMemerList.size(), 20u);
    SignIn(20);
    EXPECT_EQ(Join(guildNo), eRequestGuildJoinResult::Error) << "the 21st";
}

// Names are measured by width and not by letters. The cases count 8 for a letter, 16 for a Hangul
// syllable and 5.6 for a hyphen, so 20 hyphens (112) pass where 8 syllables (128) fail.
TEST_F(GuildMembershipServerTest, NamesAreAsLongAsTheCreationWindowLetsThrough) {
    struct Case {
        std::string name;
        eServerResult result;
    };
    const Case cases[] = {
        {"Abcdefghijklmn", eServerResult::OK},      // 14 letters: 112 wide
        {"--------------------", eServerResult::OK},  // 20 narrow marks: 112 wide
        {"가나다라마바사", eServerResult::OK},          // 112
        {"Abcdefghijklmno", eServerResult::ERROR},  // 120
        {"가나다라마바사아", eServerResult::ERROR},     // 128
        {"Ab", eServerResult::ERROR},               // 16
    };
    int slot = 0;
    for (const Case& c : cases) {
        // A new slot for each case: an account that founded a guild in an earlier case would be
        // refused for its membership and not for the name.
        SignIn(slot++);
        EXPECT_EQ(Create(c.name), c.result) << c.name;
    }
}

TEST_F(GuildMembershipServerTest, AnyoneSeesAGuildsDetailWithItsResearchByLine) {
    const int guildNo = Found(0, "Wolves", false);
    // Research is written straight into the tables, as levels for the guild and as runs for a
    // user. Both inserts must succeed for the lambda to return true.
    ASSERT_TRUE(server.store().Locked([&](devserver::DevSql& sql) {
        return sql.Run("INSERT INTO guild_research_levels (guildNo, researchIndex, level) VALUES (?1, 2, 4)",
                       {int64_t{guildNo}}) &&
               sql.Run("INSERT INTO guild_research_runs (guildNo, userNo, researchIndex, hours, start, finish, done)"
                       "  VALUES (?1, 1, 1, 5, '2024-01-01 00:00:00', '2024-01-01 05:00:00', 1),"
                       "         (?1, 1, 1, 8, '2024-01-02 00:00:00', '2024-01-02 08:00:00', 1),"
                       "         (?1, 1, 0, 12, '2024-01-03 00:00:00', '2099-01-03 12:00:00', 0)",
                       {int64_t{guildNo}});
    }));
    SignIn(1);  // not a member
    Recorder r;
    RequestGuildDetailInfoClass request;
    // The request names the guild and no user, which fits a caller who does not belong to it.
    request.guildNo = guildNo;
    www()->CallServerAPI(&r, T::RequestGuildDetailInfo, request.ToJson());
    ASSERT_TRUE(Wait(r));
    const auto* reply = WWWRecord<GuildDetailInfoClass>(r.calls[0].data);
    ASSERT_TRUE(reply) << r.Text();
    EXPECT_EQ(reply->guildName, "Wolves");
    EXPECT_EQ(reply->memberList.size(), 1u);
    ASSERT_EQ(reply->masterResearchList.size(), 3u);
    EXPECT_EQ(reply->masterResearchList[2].level, 4);
    EXPECT_EQ(reply->masterResearchList[0].level, 0);
    ASSERT_EQ(reply->userResearchList.size(), 2u) << "line 0 has no finished run";
    EXPECT_EQ(reply->userResearchList[1].exp, 13);
    EXPECT_EQ(reply->userResearchList[0].exp, 0);
}

}  // namespace
