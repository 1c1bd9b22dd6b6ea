// The PvP and guild-battle season records: the time left to a season's end, lookups by ladder (replies
// shorter than the ladders included), failures, and the requests they send to the local server.
#include "battlemenu/CommonData.h"
#include "player/PlayerFixture.h"
#include "server/ServerFixture.h"

namespace {

using P = ePvPType;
using G = eGuildBattleType;

// Works on the records directly: dates are written into them and replies are handed to their
// handlers, without a server.
class SeasonRecordsTest : public PlayerTest {
protected:
    CommonData& common() { return *data->commonData; }
};

// Checks the text and the open or closed state of a season against a row of remaining times in
// seconds, for both kinds of record.
TEST_F(SeasonRecordsTest, TimeLeftToTheSeasonsEnd) {
    struct Case {
        int64_t left;
        const char* text;
        bool remains;
    };
    // The text names at most the two largest units and leaves out a zero one. 190900 seconds is 2
    // days, 5 hours and 100 seconds, and the 100 are dropped; 3661 seconds gives 1 hour 1 minute.
    // Zero seconds still counts as running, and the season is over from -1.
    const Case cases[] = {{2 * 86400 + 5 * 3600 + 100, "2일 5시", true}, {3 * 86400, "3일", true}, {59, "59초", true},
                          {3600, "1시", true}, {3600 + 61, "1시 1분", true}, {0, "0초", true}, {-1, "종료", false}};
    PvPInfo& pvp = common().pvpInfo;
    GuildBattleInfo& guild = common().guildBattleInfo;
    for (const Case& c : cases) {
        pvp.seasonFinishDate[2] = At(c.left);  // ExpertDaily
        guild.seasonFinishDate[1] = At(c.left);  // Elite
        EXPECT_EQ(pvp.GetRemainTime(P::ExpertDaily), c.text) << c.left;
        EXPECT_EQ(pvp.IsRemainTime(P::ExpertDaily), c.remains) << c.left;
        EXPECT_EQ(guild.GetRemainTime(G::Elite), c.text) << c.left;
    }
    // A season without a date shows a dash but counts as open, so a missing date does not block a
    // search.
    EXPECT_EQ(pvp.GetRemainTime(P::Season), "-");  // no date
    EXPECT_TRUE(pvp.IsRemainTime(P::Season));
    EXPECT_EQ(guild.GetRemainTime(G::RepresentativeHero), "-");

    // Until the start-up is done the PvP record shows no time and lets every search through.
    GameManager::inited = false;
    // The last case left both dates one second in the past. With the flag off, the PvP record
    // ignores that date and answers as if it had none, while the guild record does not look at the
    // flag and still reports the end.
    EXPECT_EQ(pvp.GetRemainTime(P::ExpertDaily), "-");
    EXPECT_TRUE(pvp.IsRemainTime(P::ExpertDaily));
    EXPECT_EQ(guild.GetRemainTime(G::Elite), "종료");
}

TEST_F(SeasonRecordsTest, RepliesShorterThanTheLaddersReadAsNoSeason) {
    PvPInfoClass pvpReply;
    // The entries start with Season and then BeginnerDaily. ProDaily lies beyond them and has to
    // read as 0, an empty date and a dash rather than run past the end.
    pvpReply.seasonCount = {7, 8};
    pvpReply.seasonFinishDate = {At(60), At(120)};
    common().pvpInfo.OnResult(eServerAPIType::GetPvPInfo, eServerResult::OK, pvpReply);
    EXPECT_EQ(common().pvpInfo.GetCurrentSeasonCount(P::Season), 7);
    EXPECT_EQ(common().pvpInfo.GetCurrentSeasonCount(P::BeginnerDaily), 8);
    EXPECT_EQ(common().pvpInfo.GetCurrentSeasonFinishDate(P::BeginnerDaily), At(120));
    EXPECT_EQ(common().pvpInfo.GetCurrentSeasonCount(P::ProDaily), 0);
    EXPECT_EQ(common().pvpInfo.GetCurrentSeasonFinishDate(P::ProDaily), "");
    EXPECT_EQ(common().pvpInfo.GetRemainTime(P::ProDaily), "-");
    // Normal has no season of its own and must not pick up the 7 in the first entry. Max is no
    // ladder and is answered the same way.
    EXPECT_EQ(common().pvpInfo.GetCurrentSeasonCount(P::Normal), 0);
    EXPECT_EQ(common().pvpInfo.GetCurrentSeasonFinishDate(P::Max), "");

    GuildBattleInfoClass guildReply;
    guildReply.seasonCount = {3};
    // The dates are empty while the counts hold one entry, so the two lists have to be checked for
    // length separately.
    guildReply.seasonFinishDate = {};
    common().guildBattleInfo.OnResult(eServerAPIType::GetGuildBattleInfo, eServerResult::OK, guildReply);
    EXPECT_EQ(common().guildBattleInfo.GetCurrentSeasonCount(G::RepresentativeHero), 3);
    EXPECT_EQ(common().guildBattleInfo.GetCurrentSeasonCount(G::GuildExperience), 0);
    EXPECT_EQ(common().guildBattleInfo.GetRemainTime(G::RepresentativeHero), "-");
    EXPECT_EQ(common().guildBattleInfo.GetCurrentSeasonCount(G::Normal), 0);
    // A later reply replaces the earlier one: Elite now reads 4 at index 1 and GuildExperience 5
    // at index 2.
    guildReply.seasonCount = {3, 4, 5};
    common().guildBattleInfo.OnResult(eServerAPIType::GetGuildBattleInfo, eServerResult::OK, guildReply);
    EXPECT_EQ(common().guildBattleInfo.GetCurrentSeasonCount(G::Elite), 4);
    EXPECT_EQ(common().guildBattleInfo.GetCurrentSeasonCount(G::GuildExperience), 5);
    EXPECT_EQ(common().guildBattleInfo.GetCurrentSeasonCount(G::Max), 0);

    PvPRewardInfoClass rewards;
    rewards.rankingList.resize(1);
    rewards.rankingList[0].rewardItem.resize(2);
    // The tier is set on the second item only, so finding 5 at index 1 shows that the items kept
    // their order.
    rewards.rankingList[0].rewardItem[1].tier = 5;
    common().pvpRewardInfo.OnResult(eServerAPIType::GetPvPRewardInfo, eServerResult::OK, rewards);
    EXPECT_EQ(common().pvpRewardInfo.GetRankingList(P::Season).rewardItem.at(1).tier, 5);
    EXPECT_TRUE(common().pvpRewardInfo.GetRankingList(P::BeginnerDaily).rewardItem.empty());
    EXPECT_TRUE(common().pvpRewardInfo.GetRankingList(P::Normal).rewardItem.empty());
    GuildBattleRewardInfoClass guildRewards;
    guildRewards.rankingList.clear();
    common().guildBattleRewardInfo.OnResult(eServerAPIType::GetGuildBattleRewardInfo, eServerResult::OK, guildRewards);
    EXPECT_TRUE(common().guildBattleRewardInfo.GetRankingList(G::Elite).rewardItem.empty());
}

TEST_F(SeasonRecordsTest, AFailedReplyKeepsWhatWasThere) {
    PvPInfoClass reply;
    // Seven counts reach as far as ProDaily, whose 9 differs from the rest and would show a lookup
    // that is off by one.
    reply.seasonCount = {4, 4, 4, 4, 4, 4, 9};
    common().pvpInfo.OnResult(eServerAPIType::GetPvPInfo, eServerResult::OK, reply);
    // An error brings a string instead of a record, so the handler has to look at the status
    // before it unpacks the value.
    common().pvpInfo.OnResult(eServerAPIType::GetPvPInfo, eServerResult::ERROR, std::string("timeout"));
    // The status is OK here but the request type belongs to the guild record. Taking this empty
    // reply would wipe the counts.
    common().pvpInfo.OnResult(eServerAPIType::GetGuildBattleInfo, eServerResult::OK, PvPInfoClass{});  // not its type
    EXPECT_EQ(common().pvpInfo.GetCurrentSeasonCount(P::ProDaily), 9);
}

// Lets the records talk to the local server, so that requests can be counted by their number.
class SeasonRecordsServerTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // Building the records sends their first requests, so the server fixture has to be set up
        // before this.
        DataManager::Instance()->Init();
    }
    CommonData& common() { return *DataManager::Instance()->commonData; }
};

TEST_F(SeasonRecordsServerTest, RecordsAskOnceWhenBuiltAndTheRefreshWaitsForItsAnswer) {
    // This call must not add a request while the first is unanswered, which the count of 1 for
    // number 16 confirms below.
    common().pvpInfo.UpdatePvPInfo();  // the first request is still under way
    ASSERT_TRUE(RunUntil([&] { return common().pvpInfo.GetCurrentSeasonCount(P::Season) == 1; }));
    ASSERT_TRUE(RunUntil([&] { return common().guildBattleInfo.GetCurrentSeasonCount(G::Elite) == 1; }));
    ASSERT_TRUE(RunUntil([&] { return !common().pvpRewardInfo.GetRankingList(P::Season).rewardItem.empty(); }));
    ASSERT_TRUE(RunUntil([&] { return !common().guildBattleRewardInfo.GetRankingList(G::Elite).rewardItem.empty(); }));
    // The counts are read only after the four answers have arrived, so a doubled first request
    // would have had time to show up.
    EXPECT_EQ(server.Count(16), 1);
    EXPECT_EQ(server.Count(17), 1);
    EXPECT_EQ(server.Count(23), 1);
    EXPECT_EQ(server.Count(24), 1);
    EXPECT_FALSE(common().pvpInfo.GetCurrentSeasonFinishDate(P::ProDaily).empty());

    // The answer is in, so the same call now goes through and raises the count to 2.
    common().pvpInfo.UpdatePvPInfo();
    ASSERT_TRUE(RunUntil([&] { return server.Count(16) == 2; }));

    // The guild season is asked for again once more than 30 s of play have passed.
    GameManager::inited = true;
    // Setting the timer just above the limit avoids waiting 30 seconds, and a single Update is
    // then enough to send the request and start the timer over.
    common().guildBattleInfo.sumTime = 30.5f;
    common().Update();
    ASSERT_TRUE(RunUntil([&] { return server.Count(17) == 2; }));
    EXPECT_EQ(common().guildBattleInfo.sumTime, 0.0f);
}

}  // namespace
