// The player's guild data: level and level bonuses from the experience, the research entries' rules,
// the research rank's ally penalty, the join delay and the two replies it applies.
#include "combat/Unit.h"
#include "guild/CompleteResearchUI.h"
#include "guild/GuildMenuBattle.h"
#include "guild/UserGuildData.h"
#include "guild/WorldMapGuild.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "server/WWWManager.h"
#include "support/Missions.h"
#include "player/PlayerFixture.h"

namespace {

using M = eMasterResearchType;
using U = eUserResearchType;

// Most cases write the guild record directly and compare what is computed from it; the last test
// sends whole replies through OnResult instead.
class GuildDataTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The player is number 77. The member list, the elite squad, the master number and the
        // research logs below all refer to the player by it.
        save->no = 77;
    }
    UserGuildData& guild() { return user->userGuildData; }
    // The research notice on a main screen past the beginner missions, hidden.
    static void ShowTheNoticeBoard() {
        testsupport::SetCurrentMission(eMissionID::Max);
        // Builds the notice only when none is live, so a call with one present merely hides it
        // again.
        if (!CompleteResearchUI::Live()) CompleteResearchUI::Build(nullptr);
        CompleteResearchUI::Hide();
    }
    // A guild of n members numbered 1..n, ranked by research in that order, the player at `rank`.
    void Members(int n, int rank) {
        guild().guildInfo.guildNo = 3;
        guild().guildInfo.guildMemerList.clear();
        for (int i = 1; i <= n; ++i) {
            GuildUserInfo m;
            m.index = i;
            // The others are numbered from 1001 upwards and cannot collide with 77. A rank of 0
            // matches no position, which gives a guild without the player in it.
            m.userNo = i == rank ? 77 : 1000 + i;
            // Research time falls with each position, so without ties the position in the list is
            // also the research rank.
            m.totalResearchTime = 100 - i;
            guild().guildInfo.guildMemerList.push_back(m);
        }
    }
};

TEST_F(GuildDataTest, LevelAndBonusesFollowTheExperienceInSinglePrecision) {
    UserGuildInfo& info = guild().guildInfo;
    EXPECT_FALSE(guild().IsJoinedGuild());
    EXPECT_EQ(guild().GetGuildLevel(), 1);
    // The comparison is exact: 0.099999994f is the float just below 0.1f. Doing the sum in double
    // or in another order can change the last digit and fail the test, which is why such
    // odd-looking values appear throughout.
    EXPECT_EQ(info.GetStageSilverGain(), 0.099999994f) << "level 1 is every player's, in a guild or not";
    for (float other : {info.GetQuestSilverGain(), info.GetQuestGoldGain(), info.GetAttendanceGoldGain(),
                        info.GetMineGoldGain(), info.GetRebirthPointGain(), info.GetTicketChargingDecrease(),
                        info.GetIslandHeroDefenceIncrease(), info.GetConvertJewelNeedGoldAmountDecrease(),
                        info.GetIslandHeroAttackIncrease(), info.GetInfinityClearGoldIncrease(),
                        info.GetIslandGoldIncrease()})
        EXPECT_EQ(other, 0.0f);

    // Pairs of values on either side of a threshold: 209 is still level 1 and 210 is level 2,
    // 127572 is level 14 and 127573 is level 15. Far larger experience stays at 15, the top level.
    const struct {
        int64_t experience;
        int level;
    } levels[] = {{209, 1}, {210, 2}, {916, 2}, {917, 3}, {39040, 10}, {127572, 14}, {127573, 15}, {9999999, 15}};
    for (const auto& c : levels) {
        info.guildExperience = c.experience;
        EXPECT_EQ(guild().GetGuildLevel(), c.level) << c.experience;
    }
    info.guildExperience = 210;
    EXPECT_EQ(info.GetQuestSilverGain(), 0.049999997f);
    // Progress counts from the start of the level: 210 is exactly where level 2 begins, so 0 is
    // gained, and the next level at 917 is 917 - 210 = 707 away.
    EXPECT_EQ(guild().GetGuildCurrentExp(), 0.0f);
    EXPECT_EQ(guild().GetNeedExpNextLevel(), 707.0f);
    // The top level has no next threshold to measure against, so both the experience within the
    // level and the progress read 0.
    info.guildExperience = 127573;
    EXPECT_EQ(guild().GetGuildCurrentExp(), 0.0f);
    EXPECT_EQ(guild().GetGuildExpProgress(), 0.0f);
    EXPECT_EQ(info.GetQuestGoldGain(), 0.14999999f);
    EXPECT_EQ(info.GetAttendanceGoldGain(), 15000.0f);
    EXPECT_EQ(info.GetMineGoldGain(), 0.14999999f);
    EXPECT_EQ(info.GetTicketChargingDecrease(), 0.049999997f);
    EXPECT_EQ(info.GetIslandHeroDefenceIncrease(), 0.099999994f);
    EXPECT_EQ(info.GetIslandGoldIncrease(), 0.049999997f);
    EXPECT_EQ(info.GetLevelUpInfoTitle(4), "출석 보상 시 5000골드 * 연속 출석 일수 추가 보상 획득");
    // Level 16 lies past the top and gives 0 instead of reading beyond the table.
    EXPECT_EQ(info.GetLevelUpInfoValue(16, false), 0);

    // Another guild shown with its own level.
    UserGuildInfo other;
    // Its experience is left unset, so the bonuses here must come from guildLevel.
    other.guildLevel = 6;
    EXPECT_EQ(other.GetRebirthPointGain(), 0.049999997f);
    EXPECT_EQ(other.GetQuestGoldGain(), 0.049999997f);
}

TEST_F(GuildDataTest, MasterResearchPricesAndEffects) {
    // Each object is built right after the server number is set, because the prices and effects
    // are fixed at construction. server1 keeps its own values below even though the number has
    // since become 5.
    DataManager::settedMainServer = 1;
    UserGuildData server1;
    DataManager::settedMainServer = 5;
    UserGuildData other;
    UserGuildMasterResearchInfo& gold = other.masterResearchList[0];
    EXPECT_EQ(gold.GetAmountForLevelUp(), 200);
    gold.level = 99;
    // The price rises by 100 a level from 200: at level 99 it is 200 + 99 * 100 = 10100.
    EXPECT_EQ(gold.GetAmountForLevelUp(), 10100);
    EXPECT_EQ(other.masterResearchList[7].GetAmountForLevelUp(), 3000);
    other.masterResearchList[7].level = 1;
    EXPECT_EQ(other.masterResearchList[7].GetAmountForLevelUp(), 8000);
    EXPECT_EQ(server1.masterResearchList[7].GetAmountForLevelUp(), 2000);

    // Level 0 means no effect at all, even for entries whose text already shows a percentage at
    // that level.
    for (int t = 0; t < 9; ++t) EXPECT_EQ(server1.GetMasterEffectValue(static_cast<M>(t)), 0.0f) << t;
    server1.masterResearchList[0].level = 1;
    other.masterResearchList[0].level = 1;
    EXPECT_EQ(server1.GetMasterEffectValue(M::StoreFreeGoldAmountIncrease), 0.049999997f);
    EXPECT_EQ(other.GetMasterEffectValue(M::StoreFreeGoldAmountIncrease), 0.03f);
    server1.masterResearchList[0].level = 100;
    EXPECT_EQ(server1.GetMasterEffectValue(M::StoreFreeGoldAmountIncrease), 5.0f);
    other.masterResearchList[3].level = 100;
    // The first level gives 1 % and each further one 0.2 %, so level 100 gives 0.01 + 99 * 0.002 =
    // 0.208.
    EXPECT_FLOAT_EQ(other.GetMasterEffectValue(M::StageGoldIncrease), 0.208f);
    other.masterResearchList[7].level = 2;
    EXPECT_EQ(other.GetMasterEffectValue(M::DungeonTicketMaxHoldIncrease), 2.0f);

    // Texts: the effect at level 0 reads base minus step; the prerequisite while it is not met.
    EXPECT_EQ(other.masterResearchList[5].GetInfo(), "선행 연구 필요: 타임 머신 Lv.3");
    other.masterResearchList[3].level = 0;
    // By the same formula level 0 reads 1 % - 0.2 % = 0.8 %. That is only the text; the effect
    // applied at level 0 is still zero.
    EXPECT_EQ(other.masterResearchList[3].GetBasicInfo(), "스테이지 골드 획득 0.8% 증가");
    EXPECT_EQ(other.masterResearchList[4].GetBasicInfo(), "게임속도 3배속 20분 광고 사용 시 지속 시간 0.7% 증가");
    EXPECT_EQ(other.masterResearchList[1].title, "자동화 연구 A");
    UserGuildMasterResearchInfo& top = other.masterResearchList[8];
    other.masterResearchList[7].level = 2;
    top.level = 2;
    // This entry can be neither opened nor raised here, yet its text shows the effect it has at
    // level 2 and not a prerequisite.
    EXPECT_FALSE(top.CanLevelUp());
    EXPECT_FALSE(top.CanOpen());
    EXPECT_EQ(top.GetInfo(), "PvP 티켓 최대 보유량 +2 증가");
}

TEST_F(GuildDataTest, MemberResearchLevelsFromExperienceBehindTheirPrerequisite) {
    std::vector<UserGuildUserResearchInfo>& lines = guild().userResearchList;
    EXPECT_EQ(lines[0].GetLevel(), 1) << "no experience: level 1, no prerequisite";
    EXPECT_EQ(guild().GetUserResearchValue(U::StageDefence), 1);
    // Again values around the thresholds: 109 and 110 for level 2, 383 and 384 for level 3, 9328
    // and 9329 for level 10.
    const struct {
        int exp;
        int level;
    } cases[] = {{109, 1}, {110, 2}, {383, 2}, {384, 3}, {860, 4}, {1567, 5}, {9328, 9}, {9329, 10}};
    for (const auto& c : cases) {
        lines[0].exp = c.exp;
        EXPECT_EQ(lines[0].GetLevel(), c.level) << c.exp;
    }
    lines[0].exp = 383;  // level 2: the next line needs 3
    // Enough experience for level 10, but the first line is one point short of the level 3 this
    // line requires, so its level and its value both read 0.
    lines[1].exp = 9329;
    EXPECT_EQ(lines[1].GetLevel(), 0);
    EXPECT_EQ(guild().GetUserResearchValue(U::StageMDefence), 0);
    EXPECT_EQ(lines[1].GetInfo(), "선행 연구 필요: 스테이지 방패 강화 A Lv.3");
    // One more point on the first line opens the second, which at once counts with its full level
    // 10. The level is worked out when read, so experience held behind a closed prerequisite is
    // not lost.
    lines[0].exp = 384;
    EXPECT_EQ(guild().GetUserResearchValue(U::StageMDefence), 10);
    lines[2].exp = 110;
    EXPECT_EQ(guild().GetUserResearchValue(U::StageVitality), 4) << "level 2 at 2 % a level";
}

TEST_F(GuildDataTest, ARunsRemainingTimeAndItsEnd) {
    UserGuildUserResearchInfo& line = guild().userResearchList[0];
    EXPECT_EQ(line.GetRemainTime(), "-");
    line.SetAbortResearch();  // no run: nothing changes
    line.SetStartResearch("2024-03-10 12:00:00");
    ASSERT_EQ(line.logList.size(), 1u);
    // Starting adds one log entry with its end already worked out, here five hours after the
    // start.
    EXPECT_EQ(line.logList[0].finishResearchTime, "2024-03-10 17:00:00");
    EXPECT_TRUE(guild().ResearchingNow());
    // At most two units are shown and a zero unit is dropped: 3600 is just "1시", and 86399 loses
    // its 59 seconds. A time already past reads as zero seconds and not as a negative number.
    const struct {
        int64_t left;
        const char* text;
    } cases[] = {{-30, "0초"}, {0, "0초"}, {45, "45초"}, {60, "1분"}, {61, "1분 1초"}, {3600, "1시"},
                 {5400, "1시 30분"}, {86399, "23시 59분"}, {86400, "1일"}, {93600, "1일 2시"}};
    for (const auto& c : cases) {
        // The end is overwritten inside the running entry; the remaining time is computed from it
        // at each call, so no new run is needed per case.
        line.logList[0].finishResearchTime = At(c.left);
        EXPECT_EQ(line.GetRemainTime(), c.text) << c.left;
    }
    EXPECT_EQ(line.GetInfo(), "스테이지 전투 시 팀 물리 방어력 +1%, 연구 완료 남은 시간: 1일 2시");

    // The last case above left a day and two hours to run, so the first Update must stay quiet.
    // Moving the end one second into the past is the only change before the second one.
    ShowTheNoticeBoard();
    line.Update();
    EXPECT_FALSE(CompleteResearchUI::IsShow());
    line.logList[0].finishResearchTime = At(-1);
    line.Update();
    EXPECT_TRUE(CompleteResearchUI::IsShow());
    // Ending the run removes the player's entry, and with it the sign that the player is
    // researching.
    line.SetAbortResearch();
    EXPECT_TRUE(line.logList.empty());
    EXPECT_FALSE(guild().ResearchingNow());
}

TEST_F(GuildDataTest, TheAllyPenaltyFollowsTheResearchRank) {
    // The expected penalty in percent for each rank, with rank 1 at index 0. No one is free of it
    // in a guild of up to five, the last place pays 40 in each size listed, and larger guilds
    // spread the steps: with 20 members, three pay nothing and five pay 40.
    const struct {
        int members;
        std::vector<int> byRank;
    } cases[] = {
        {1, {40}},
        {2, {20, 40}},
        {3, {10, 30, 40}},
        {4, {10, 20, 30, 40}},
        {5, {10, 20, 30, 40, 40}},
        {6, {0, 10, 20, 30, 40, 40}},
        {10, {0, 10, 10, 20, 20, 30, 30, 40, 40, 40}},
        {20, {0, 0, 0, 10, 10, 10, 10, 20, 20, 20, 20, 30, 30, 30, 30, 40, 40, 40, 40, 40}},
    };
    for (const auto& c : cases) {
        for (int rank = 1; rank <= c.members; ++rank) {
            // The guild is rebuilt for each rank, with the player moved to that position, so a
            // case does not depend on the one before.
            Members(c.members, rank);
            EXPECT_EQ(guild().GetMyResarchRanking(), rank);
            EXPECT_EQ(guild().GetMyAllyPenalty(), c.byRank[static_cast<size_t>(rank - 1)])
                << c.members << " members, rank " << rank;
        }
    }
    Members(10, 0);  // the player is not listed
    // A player missing from the list counts as rank 20 and pays the full 40, although the guild
    // has only ten members.
    EXPECT_EQ(guild().GetMyResarchRanking(), 20);
    EXPECT_EQ(guild().GetMyAllyPenalty(), 40);
    // Second of six pays 10 percent, and the rate is the same value as a fraction.
    Members(6, 2);
    EXPECT_EQ(guild().GetMyAllyPenaltyRate(), 0.099999994f);
    EXPECT_EQ(Unit::GetMyAllyPenaltyRate(), 0.099999994f) << "the material dungeon's stats read it";
    // Equal research: the member order decides.
    guild().guildInfo.guildMemerList[0].totalResearchTime = 200;
    guild().guildInfo.guildMemerList[1].totalResearchTime = 200;
    EXPECT_EQ(guild().GetMyResarchRanking(), 2);
}

TEST_F(GuildDataTest, JoinDelayTicketsAndTheEliteSquad) {
    EXPECT_TRUE(guild().CanJoinOrCreate()) << "never joined: free at once";
    // Nine hours, 59 minutes and 59 seconds ago: one second short of the ten-hour delay. The
    // second left is rounded up to a whole hour.
    guild().guildInfo.joinOrCreateTime = At(-9 * 3600 - 3599);
    EXPECT_FALSE(guild().CanJoinOrCreate());
    EXPECT_EQ(guild().GetRemainHour(), 1);
    // Exactly ten hours is enough, so the limit itself already counts as over.
    guild().guildInfo.joinOrCreateTime = At(-10 * 3600);
    EXPECT_TRUE(guild().CanJoinOrCreate());

    // One ticket is taken and the result is kept between 0 and 5: 0 stays 0, 3 becomes 2, and 7 -
    // 1 = 6 is cut to 5.
    for (auto [before, after] : {std::pair{0, 0}, std::pair{7, 5}, std::pair{3, 2}}) {
        guild().guildInfo.battleTicketCount = before;
        guild().ConsumeBattleTicket();
        EXPECT_EQ(guild().guildInfo.battleTicketCount, after);
    }
    EXPECT_FALSE(guild().CanEliteBattle());
    // Being in the squad is enough for the elite battle. The squad is then emptied to show that
    // the master may fight without being listed in it.
    guild().guildInfo.eliteSquad = {5, 77};
    EXPECT_TRUE(guild().CanEliteBattle());
    guild().guildInfo.eliteSquad.clear();
    guild().guildInfo.guildMasterNo = 77;
    EXPECT_TRUE(guild().IsImMaster());
    EXPECT_TRUE(guild().CanEliteBattle());
}

TEST_F(GuildDataTest, RepliesInstallTheRecordAndTheResearchLevels) {
    save->guildName = "옛 길드";
    UserGuildInfo reply;
    // A reply with guild number 0 is still installed, since its join time is needed for the delay;
    // only the profile's guild name is left alone. The timer starts over as well.
    reply.guildNo = 0;
    reply.joinOrCreateTime = "2024-03-10 08:00:00";
    guild().sumTime = 50;
    guild().OnResult(eServerAPIType::RequestGuildInfo, eServerResult::OK, std::any(reply));
    EXPECT_EQ(guild().guildInfo.joinOrCreateTime, "2024-03-10 08:00:00");
    EXPECT_EQ(save->guildName, "옛 길드") << "no guild: the profile keeps its name";
    EXPECT_EQ(guild().sumTime, 0.0f);

    // The first record with a guild asks the battle hub for the army and the current battle info; a later
    // one asks for the army again only when the member count changed (the army request restarts the
    // hub's timer).
    GuildMenuBattle* hub = GuildMenuBattle::Instance();
    auto& pool = WWWManager::Instance()->dictPooledWWWForm;
    // The pool is emptied ahead of a reply so that what it holds afterwards was asked for by that
    // reply.
    pool.clear();
    net::Reachability::SetReachable(true);  // the requests are built and stay in flight
    // 30 serves as a marker: the army request sets the hub's timer to 0, so a timer still at 30
    // means that no such request was made.
    hub->sumTime = 30;
    reply.guildNo = 3;
    reply.guildName = "늑대";
    reply.guildMark = 12;
    reply.guildMemerList.resize(2);
    guild().OnResult(eServerAPIType::RequestGuildInfo, eServerResult::OK, std::any(reply));
    EXPECT_EQ(save->guildName, "늑대");
    EXPECT_EQ(save->guildMark, 12);
    EXPECT_TRUE(guild().inited);
    EXPECT_EQ(hub->sumTime, 0.0f);
    EXPECT_EQ(pool.count(eServerAPIType::RequestGuildCurrentBattleInfo), 1u);
    hub->sumTime = 30;
    pool.clear();
    guild().OnResult(eServerAPIType::RequestGuildInfo, eServerResult::OK, std::any(reply));
    EXPECT_EQ(hub->sumTime, 30.0f) << "the same member count";
    reply.guildMemerList.resize(3);
    guild().OnResult(eServerAPIType::RequestGuildInfo, eServerResult::OK, std::any(reply));
    EXPECT_EQ(hub->sumTime, 0.0f);
    EXPECT_EQ(pool.count(eServerAPIType::RequestGuildCurrentBattleInfo), 0u) << "asked once";
    net::HttpClient::Shutdown();
    net::Reachability::SetReachable(false);
    // This reply carries a string where a success carries the guild record, so the result has to
    // be checked before the any is cast.
    guild().OnResult(eServerAPIType::RequestGuildInfo, eServerResult::ERROR, std::any(std::string("x")));
    EXPECT_EQ(guild().guildInfo.guildName, "늑대") << "a failed reply keeps the record";

    UserGuildResearchInfoClass research;
    // Pairs of entry index and level. The nine entries have indices 0 to 8, so 9 and -1 are out of
    // range and must be skipped; the loop further down checks that no other entry took the level
    // 50.
    research.masterResearchList = {{3, 6}, {9, 50}, {-1, 50}};
    UserGuildResearchUserInfoClass line;
    line.index = 2;
    line.exp = 110;
    line.startResearchTime = "2024-03-10 10:00:00";
    line.logList.resize(1);
    UserGuildResearchUserInfoClass stray = line;
    stray.index = 8;
    research.userResearchList = {line, stray};
    guild().OnResult(eServerAPIType::RequestGuildResearchInfo, eServerResult::OK, std::any(research));
    EXPECT_EQ(guild().masterResearchList[3].GetLevel(), 6);
    // Level 6 of the stage gold entry: 1 % and five further steps of 0.2 % make 2 %.
    EXPECT_FLOAT_EQ(guild().GetMasterEffectValue(M::StageGoldIncrease), 0.02f);
    EXPECT_EQ(guild().userResearchList[2].exp, 110);
    EXPECT_EQ(guild().userResearchList[2].GetResearchingUserCount(), 1);
    EXPECT_EQ(guild().userResearchList[2].startResearchTime, "") << "the start time is not taken";
    for (const auto& entry : guild().masterResearchList)
        EXPECT_EQ(entry.GetLevel(), entry.researchType == M::StageGoldIncrease ? 6 : 0);

    // The 120-second cycle: nothing before, then the request and the completion check.
    guild().userResearchList[0].logList = {UserGuildResearchUserLogInfoClass{77, "", 0, 0, "", At(-5)}};
    ShowTheNoticeBoard();
    guild().sumTime = 119.9f;
    guild().Update();
    EXPECT_FALSE(CompleteResearchUI::IsShow());
    // At 120 the cycle fires and the timer returns to 0, so the next check is a full cycle away.
    guild().sumTime = 120.0f;
    guild().Update();
    EXPECT_TRUE(CompleteResearchUI::IsShow());
    EXPECT_EQ(guild().sumTime, 0.0f);
}

}  // namespace
