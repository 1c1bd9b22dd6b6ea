// Guild battles: standings per guild and battle kind, the matches handed out by the opponent search, battle
// logs, the members' daily tickets, formations and the elite squad. The draw and ranking rules are in the
// README. Every change is checked against the caller's own place in the guild.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "DevGuild.h"
#include "DevServer.h"
#include "server/GuildRecords.h"
#include "server/GuildRequests.h"
#include "server/PvPRequests.h"

namespace devserver {

namespace {

// Kinds are the numbers 0 to 3. The same numbers are stored as battleType in standings, matches
// and logs, and they index the per-kind arrays in CurrentBattleInfo, so renumbering them would
// attach old rows to another kind.
constexpr int kBattleKinds = 4;    // eGuildBattleType Normal to GuildExperience
// Serves both as the number of tiers and as the highest share in GuildBattleRewardInfo, so
// changing it also changes what each tier pays.
constexpr int kRewardTiers = 10;
constexpr int kTicketsPerDay = 5;  // GUILD_BATTLE_COUNT_PER_DAY
constexpr size_t kMaxElite = 4;    // MAX_ELITE_MEMBER
// Upper limit of the entries in one stored formation; ReadPosition applies it before anything
// reaches the database.
constexpr size_t kMaxPositions = 30;
constexpr int64_t kWinGuildPoints = 10;
constexpr int64_t kMaxBattleLogRows = 50;

// IF NOT EXISTS leaves a table that is already there as it is, so a column changed here does not
// reach an existing database. Tickets have one row per member and day, which is why a new day
// starts at zero without any reset. A match starts with reported 0 and SendGuildBattleWin sets it
// to 1.
const char* const kGuildBattleSchema =
    "CREATE TABLE IF NOT EXISTS guild_battle_standings ("
    "  guildNo INTEGER NOT NULL, battleType INTEGER NOT NULL, rating INTEGER NOT NULL DEFAULT 1000,"
    "  wins INTEGER NOT NULL DEFAULT 0, losses INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(guildNo, battleType));"
    "CREATE TABLE IF NOT EXISTS guild_battle_matches ("
    "  pvpNo INTEGER PRIMARY KEY AUTOINCREMENT, guildNo INTEGER NOT NULL, opponentNo INTEGER NOT NULL,"
    "  battleType INTEGER NOT NULL, attackerNo INTEGER NOT NULL, reported INTEGER NOT NULL DEFAULT 0,"
    "  date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS guild_battle_logs ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, attackerGuildNo INTEGER NOT NULL, defenderGuildNo INTEGER NOT NULL,"
    "  battleType INTEGER NOT NULL, attackerWon INTEGER NOT NULL, attackerNo INTEGER NOT NULL, date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS guild_battle_tickets ("
    "  userNo INTEGER NOT NULL, day TEXT NOT NULL, used INTEGER NOT NULL, PRIMARY KEY(userNo, day));"
    // userNo 0: the guild's default defence position; otherwise that member's battle position.
    "CREATE TABLE IF NOT EXISTS guild_positions ("
    "  guildNo INTEGER NOT NULL, userNo INTEGER NOT NULL, positions TEXT NOT NULL, PRIMARY KEY(guildNo, userNo));"
    "CREATE TABLE IF NOT EXISTS guild_elite ("
    "  guildNo INTEGER PRIMARY KEY, squad TEXT NOT NULL);";

// Ranked guilds of one kind on one main server, best first.
const char* const kRanked =
    "SELECT g.guildNo, g.mark, g.name, s.rating, ROW_NUMBER() OVER (ORDER BY s.rating DESC, s.wins DESC, g.guildNo)"
    "  AS pos FROM guild_battle_standings s JOIN guilds g ON g.guildNo = s.guildNo"
    "  WHERE g.mainServer = ?1 AND s.battleType = ?2";

// The enum value is read from the request and can hold a number outside the named kinds, so both
// ends are checked before it is used in a statement: 3 passes, 4 and -1 do not.
bool ValidKind(eGuildBattleType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) < kBattleKinds; }

// Keeps the order of the numbers given and skips those without a public save, so the result can be
// shorter than the input and even empty. Callers use that emptiness to tell that there is nobody
// to fight with or against.
std::vector<SaveDataClass> Saves(DevSql& sql, const std::vector<int64_t>& userNos, int64_t except = 0) {
    std::vector<SaveDataClass> out;
    for (int64_t userNo : userNos)
        if (userNo != except)
            if (auto save = PublicSave(sql, userNo)) out.push_back(std::move(*save));
    return out;
}

// The phone puts its own live state first, so a member's army is the other members.
std::vector<SaveDataClass> OtherMemberSaves(DevSql& sql, int64_t guildNo, int64_t caller) {
    // A guild whose only member is the caller gives an empty list here, which the normal search
    // accepts for its own side.
    return Saves(sql, MemberNumbers(sql, guildNo), caller);
}

// The squad's members that are still in the guild, in the squad's order.
std::vector<int64_t> SquadMembers(DevSql& sql, int64_t guildNo) {
    std::vector<int64_t> out;
    // The squad is stored as a plain list of numbers, so membership is tested again on reading: a
    // stored squad of 7, 9, 12 gives 7, 12 once member 9 belongs to another guild.
    for (int userNo : EliteSquad(sql, guildNo))
        if (GuildOf(sql, userNo) == guildNo) out.push_back(userNo);
    return out;
}

// With userNo 0 this reads the guild's default defence position. Without a stored row the caller
// gets a default-constructed position, not an error.
GuildArmyPositionInfoClass Position(DevSql& sql, int64_t guildNo, int64_t userNo) {
    GuildArmyPositionInfoClass position;
    if (auto row = sql.One("SELECT positions FROM guild_positions WHERE guildNo = ?1 AND userNo = ?2", {guildNo, userNo}))
        codec::FromJsonText(row->Text(0), position);
    return position;
}

// Replaces the whole formation stored under that guild and member. It checks no rights itself, so
// a handler must have settled who may write under that key before calling it.
FamilyAnswer StorePosition(DevSql& sql, int64_t guildNo, int64_t userNo, const GuildArmyPositionInfoClass& position) {
    bool stored = sql.Run("INSERT INTO guild_positions (guildNo, userNo, positions) VALUES (?1, ?2, ?3)"
                          "  ON CONFLICT(guildNo, userNo) DO UPDATE SET positions = excluded.positions",
                          {guildNo, userNo, codec::ToJsonText(position)});
    return stored ? Ok() : Refused(500, "storage error");
}

bool ReadPosition(const FamilyRequest& r, GuildArmyPositionInfoClass& position) {
    // The size is looked at only once the body has been read; too long a list and an unreadable
    // body give the caller the same refusal.
    return ReadBody(r, position) && position.positionList.size() <= kMaxPositions;
}

// A new row takes the table's defaults, rating 1000 with no wins or losses, and an existing row is
// left alone. Without it the updates in SendGuildBattleWin would match no row, still succeed, and
// the result would be lost.
void EnsureStanding(DevSql& sql, int64_t guildNo, int64_t type) {
    sql.Run("INSERT INTO guild_battle_standings (guildNo, battleType) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
            {guildNo, type});
}

// The day is part of the key, so rows of earlier days do not count; no row for today means no
// ticket spent yet.
int TicketsUsed(DevSql& sql, int64_t userNo) {
    auto row = sql.One("SELECT used FROM guild_battle_tickets WHERE userNo = ?1 AND day = ?2", {userNo, Today()});
    return row ? static_cast<int>(row->Int(0)) : 0;
}

// Opponent draw: the other guild of this main server whose rating in that kind is nearest to the caller's
// guild's; on a tie the lower guild number. The elite battle is squad against squad (the phone fights the
// reply's allies), so only guilds with a squad are drawn. With nobody to fight the search is refused, and
// the phone spends no ticket. A search needs a ticket left today, as the phone's ticket check does.
FamilyAnswer SearchGuildBattle(const FamilyRequest& r) {
    RequestSearchGuildBattleClass request;
    if (!ReadBody(r, request) || !ValidKind(request.battleType)) return Refused(400, "bad search");
    const int64_t type = static_cast<int64_t>(request.battleType);
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = OwnGuild(sql, r, request.guildNo);
        if (!guild) return Refused(403, "not a member of that guild");
        // Only tests the count. The ticket is spent by ConsumeTicket in a separate request, so a
        // member can search more than once on the same ticket, while SendGuildBattleWin holds the
        // counted wins down to the tickets spent.
        if (TicketsUsed(sql, r.caller.userNo) >= kTicketsPerDay) return Refused(409, "no tickets left today");
        const bool elite = request.battleType == eGuildBattleType::Elite;
        SearchGuildBattleResultClass reply;
        // The elite side is the whole squad, with the caller in it if he belongs to it, and an
        // empty squad refuses the search. The other kinds leave the caller out and accept an empty
        // ally list.
        if (elite) {
            reply.ally = Saves(sql, SquadMembers(sql, guild->no));
            if (reply.ally.empty()) return Refused(409, "no elite squad");
        } else {
            reply.ally = OtherMemberSaves(sql, guild->no, r.caller.userNo);
        }
        auto mine = sql.One("SELECT rating FROM guild_battle_standings WHERE guildNo = ?1 AND battleType = ?2",
                            {guild->no, type});
        // The left join keeps guilds that have no standing in this kind and counts them as 1000.
        // With an own rating of 1040, guilds at 1000, 1060 and 1090 are 40, 20 and 50 away, so the
        // one at 1060 is tried first.
        auto candidates = sql.Query(
            "SELECT g.guildNo FROM guilds g LEFT JOIN guild_battle_standings s"
            "  ON s.guildNo = g.guildNo AND s.battleType = ?3 WHERE g.mainServer = ?1 AND g.guildNo != ?2"
            "  ORDER BY ABS(COALESCE(s.rating, 1000) - ?4), g.guildNo",
            {static_cast<int64_t>(r.mainServer), guild->no, type, mine ? mine->Int(0) : int64_t{kStartRating}});
        if (!candidates) return Refused(500, "storage error");
        std::optional<Guild> other;
        // Walks from the nearest rating outwards and stops at the first guild that has someone to
        // fight and can be loaded. The opponent list is overwritten each round, so at the break it
        // belongs to the guild in other.
        for (const SqlRow& row : *candidates) {
            const int64_t no = row.Int(0);
            reply.opponent = elite ? Saves(sql, SquadMembers(sql, no)) : Saves(sql, MemberNumbers(sql, no));
            if (reply.opponent.empty()) continue;
            other = FindGuild(sql, no, r.mainServer);
            if (other) break;
        }
        if (!other) return Refused(404, "no guild to fight");
        // This row is what a later win report is checked against: it fixes both guilds, the kind
        // and the day, so the phone need only name the match number.
        if (!sql.Run("INSERT INTO guild_battle_matches (guildNo, opponentNo, battleType, attackerNo, date)"
                               "  VALUES (?1, ?2, ?3, ?4, ?5)",
                               {guild->no, other->no, type, r.caller.userNo, DevServer::NowText()}))
            return Refused(500, "storage error");
        // LastId has to be read before another insert runs, or the phone would report its win
        // under a wrong number.
        reply.pvpNo = static_cast<int>(sql.LastId());
        // From here the guild fields describe the opponent, not the caller's own guild.
        reply.guildNo = static_cast<int>(other->no);
        reply.guildMark = static_cast<int>(other->mark);
        reply.guildName = other->name;
        reply.guildExperience = other->experience;
        // Key 0 is the default position that the opponent's master saved; the members' own battle
        // positions are not used for defence.
        reply.opponentPosition = Position(sql, other->no, 0);
        return PackedRecord(reply);
    });
}

// A won match of the caller's guild counts once: 20 rating points from the loser, a win, a log, guild
// experience for the attacker and 10 guild points. Each counted win needs a ticket the caller spent today
// (the phone spends one between the search and the battle): no more wins a day than tickets spent.
FamilyAnswer SendGuildBattleWin(const FamilyRequest& r) {
    RequestSendGuildBattleWinClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad win report");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (!OwnGuild(sql, r, request.guildNo)) return Refused(403, "not a member of that guild");
        auto match = sql.One("SELECT guildNo, opponentNo, battleType, reported FROM guild_battle_matches WHERE pvpNo = ?1",
                             {static_cast<int64_t>(request.pvpNo)});
        // A match of another guild is answered like a missing one.
        if (!match || match->Int(0) != request.guildNo) return Refused(404, "no such match of this guild");
        // A repeated report succeeds without counting again, so the phone can resend after a lost
        // answer. It must stay ahead of the ticket test, which would otherwise refuse a resend
        // once the caller's wins equal the tickets spent.
        if (match->Int(3) != 0) return Ok();
        // Counts the caller's reported matches by the day of their search, since reporting leaves
        // the date as it was. The comparison needs NowText to begin with the same ten characters
        // that Today returns.
        auto won = sql.One("SELECT COUNT(*) FROM guild_battle_matches WHERE attackerNo = ?1 AND reported = 1"
                           "  AND substr(date, 1, 10) = ?2",
                           {r.caller.userNo, Today()});
        if (!won) return Refused(500, "storage error");
        // With two tickets spent and one win counted, 1 >= 2 is false and this win counts; the
        // next report finds 2 >= 2 and is refused.
        if (won->Int(0) >= TicketsUsed(sql, r.caller.userNo)) return Refused(409, "no ticket spent for this battle");
        const int64_t winner = match->Int(0), loser = match->Int(1), type = match->Int(2);
        // Both rows must exist before the updates below. This is also how a guild first enters the
        // ranking, the beaten one included.
        EnsureStanding(sql, winner, type);
        EnsureStanding(sql, loser, type);
        const int64_t step = kRatingStep;
        // The chain stops at the first statement that fails, and the later ones do not run. With a
        // step of 20, two guilds at 1000 end at 1020 and 980; a loser at 10 stops at 0 while the
        // winner still gains the full 20.
        bool stored =
            sql.Run("UPDATE guild_battle_matches SET reported = 1 WHERE pvpNo = ?1", {static_cast<int64_t>(request.pvpNo)}) &&
            sql.Run("UPDATE guild_battle_standings SET rating = rating + ?3, wins = wins + 1"
                    "  WHERE guildNo = ?1 AND battleType = ?2",
                    {winner, type, step}) &&
            sql.Run("UPDATE guild_battle_standings SET rating = MAX(0, rating - ?3), losses = losses + 1"
                    "  WHERE guildNo = ?1 AND battleType = ?2",
                    {loser, type, step}) &&
            sql.Run("INSERT INTO guild_battle_logs (attackerGuildNo, defenderGuildNo, battleType, attackerWon,"
                    "  attackerNo, date) VALUES (?1, ?2, ?3, 1, ?4, ?5)",
                    {winner, loser, type, r.caller.userNo, DevServer::NowText()}) &&
            AddGuildExperience(sql, winner, r.caller.userNo, eGuildExperienceLogType::MemberGuildBattleWin,
                               kWinGuildPoints);
        return stored ? Ok() : Refused(500, "storage error");
    });
}

// Reads the columns by their place in kRanked: number, mark, name, rating, position. A change to
// that order has to be made here and in CurrentBattleInfo as well.
GuildRankingInfoClass RankingRow(const SqlRow& row, eGuildBattleType type) {
    GuildRankingInfoClass info;
    info.guildNo = static_cast<int>(row.Int(0));
    info.guildMark = static_cast<int>(row.Int(1));
    info.guildName = row.Text(2);
    info.battleType = type;
    info.rating = static_cast<int>(row.Int(3));
    info.ranking = static_cast<int>(row.Int(4));
    // The grade follows from the rating alone, not from the place in the ranking.
    info.rankGrade = GradeOf(info.rating);
    return info;
}

// Guilds ranked by rating, then wins, then the lower guild number; only guilds that have fought.
FamilyAnswer GuildRankingList(const FamilyRequest& r) {
    RequestGuildRankingClass request;
    if (!ReadBody(r, request) || !ValidKind(request.battleType)) return Refused(400, "bad ranking request");
    const int64_t type = static_cast<int64_t>(request.battleType), server = r.mainServer;
    // A negative page is read as the first one, which keeps the offset below from going negative.
    const int64_t page = std::max(request.page, 0);  // the phone's pages count from 0
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        // kRanked already uses ?1 and ?2, so the outer statement goes on with ?3 and ?4. The order
        // is stated again outside because a subquery's own order does not bind the outer query.
        auto rows = sql.Query((std::string("SELECT * FROM (") + kRanked + ") ORDER BY pos LIMIT ?3 OFFSET ?4").c_str(),
                              {server, type, static_cast<int64_t>(kRankingPage), page * kRankingPage});
        // The guild is picked outside the subquery, after the positions have been given. Filtering
        // inside would rank the guild against itself alone and put it first every time.
        auto mine = sql.One((std::string("SELECT * FROM (") + kRanked + ") WHERE guildNo = ?3").c_str(),
                            {server, type, static_cast<int64_t>(request.guildNo)});
        if (!rows) return Refused(500, "storage error");
        GuildRankingDataClass reply;
        for (const SqlRow& row : *rows) reply.rankingList.push_back(RankingRow(row, request.battleType));
        // A ranked guild shows its real row; one that exists without a standing in this kind shows
        // the starting rating as not ranked; for an unknown number the reply keeps its default
        // values.
        if (mine) {
            reply.myGuildRanking = RankingRow(*mine, request.battleType);
        } else if (auto guild = FindGuild(sql, request.guildNo, r.mainServer)) {
            reply.myGuildRanking.guildNo = static_cast<int>(guild->no);
            reply.myGuildRanking.guildMark = static_cast<int>(guild->mark);
            reply.myGuildRanking.guildName = guild->name;
            reply.myGuildRanking.battleType = request.battleType;
            reply.myGuildRanking.rating = kStartRating;
            reply.myGuildRanking.ranking = kNotRanked;
            reply.myGuildRanking.rankGrade = GradeOf(kStartRating);
        }
        reply.paging = kRankingPage;  // the page size: a shorter page is the last
        return PackedRecord(reply);
    });
}

FamilyAnswer GuildBattleInfo(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) {
        GuildBattleInfoClass reply;
        // The answer depends only on the season, so neither the body nor the caller is looked at.
        FillSeasons(sql, "guild", reply);
        return PackedRecord(reply);
    });
}

// Tier 1 (the best) pays ten shares of guild points and jewels, tier 10 one share.
FamilyAnswer GuildBattleRewardInfo(const FamilyRequest&) {
    GuildBattleRewardInfoClass reply;
    // Every battle kind gets the same ten tiers.
    for (GuildBattleRewardRanking& kind : reply.rankingList)
        for (int t = 0; t < kRewardTiers; ++t) {
            // The index counts from 0 and the tier from 1: t = 0 is tier 1 with 1000 guild points
            // and 500 jewels, t = 9 is tier 10 with 100 and 50. rewardItem must have room for
            // kRewardTiers entries.
            GuildBattleRewardAsset& tier = kind.rewardItem[t];
            tier.tier = t + 1;
            tier.guildPointAmount = 100 * (kRewardTiers - t);
            tier.asset = {eAssetType::Jewel};
            tier.amount = {50 * (kRewardTiers - t)};
        }
    return PackedRecord(reply);
}

FamilyAnswer GuildBattleLogList(const FamilyRequest& r) {
    RequestGuildBattleLogClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad log request");
    // Any other log type is answered as the defence log.
    const bool attack = request.logType == eBattleLogType::Attack;
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = OwnGuild(sql, r, request.guildNo);
        if (!guild) return Refused(403, "not a member of that guild");
        // The other guild of each battle, newest first.
        auto rows = sql.Query(attack ? "SELECT l.battleType, g.guildNo, g.name, g.mark, l.attackerWon, l.date, l.attackerNo,"
                                       "  COALESCE(a.nickname, '') FROM guild_battle_logs l"
                                       "  JOIN guilds g ON g.guildNo = l.defenderGuildNo"
                                       "  LEFT JOIN accounts a ON a.userNo = l.attackerNo"
                                       "  WHERE l.attackerGuildNo = ?1 ORDER BY l.id DESC LIMIT ?2"
                                     : "SELECT l.battleType, g.guildNo, g.name, g.mark, l.attackerWon, l.date, l.attackerNo,"
                                       "  COALESCE(a.nickname, '') FROM guild_battle_logs l"
                                       "  JOIN guilds g ON g.guildNo = l.attackerGuildNo"
                                       "  LEFT JOIN accounts a ON a.userNo = l.attackerNo"
                                       "  WHERE l.defenderGuildNo = ?1 ORDER BY l.id DESC LIMIT ?2",
                              {guild->no, kMaxBattleLogRows});
        if (!rows) return Refused(500, "storage error");
        GuildBattleLogDataClass reply;
        for (const SqlRow& row : *rows) {
            GuildBattleLogInfoClass log;
            log.battleType = static_cast<eGuildBattleType>(row.Int(0));
            log.guildNo = static_cast<int>(row.Int(1));
            log.guildName = row.Text(2);
            log.guildMark = static_cast<int>(row.Int(3));
            // Turns the attacker's result into that of the caller's guild. In the attack log
            // attackerWon = 1 is a win; in the defence log the same value compares unequal and
            // becomes a loss, and 0 becomes a win.
            log.result = (row.Int(4) != 0) == attack ? eBattleResult::Win : eBattleResult::Lose;
            log.date = row.Text(5);
            // The attacker is the person who fought, so in the attack log this is someone who
            // fought for the caller's guild, although the guild fields name the other side.
            log.attacker.userNo = static_cast<int>(row.Int(6));
            log.attacker.nickname = row.Text(7);
            reply.battleLogList.push_back(std::move(log));
        }
        return PackedRecord(reply);
    });
}

FamilyAnswer GuildArmy(const FamilyRequest& r) {
    RequestGuildArmyClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad army request");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = OwnGuild(sql, r, request.guildNo);
        if (!guild) return Refused(403, "not a member of that guild");
        GuildArmyInfoClass reply;
        // As in the normal search, the caller's own save is left out.
        reply.ally = OtherMemberSaves(sql, guild->no, r.caller.userNo);
        reply.guildDefaultDefencePosition = Position(sql, guild->no, 0);
        // Stays at the default position until the caller has saved one with SaveBattlePosition in
        // this guild.
        reply.position = Position(sql, guild->no, r.caller.userNo);
        return PackedRecord(reply);
    });
}

// "UserNo" names the guild here: the dispatcher has named the device's account, which must be its master.
FamilyAnswer SaveDefaultPosition(const FamilyRequest& r) {
    GuildArmyPositionInfoClass position;
    if (!ReadPosition(r, position)) return Refused(400, "bad position");
    auto named = r.fields.find("UserNo");
    // A missing or non-numeric field gives 0, the number that GuildOf uses for no guild.
    const int64_t guildNo = named == r.fields.end() ? 0 : std::atoll(named->second.c_str());
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = OwnGuild(sql, r, guildNo);
        // This position stands for the whole guild, so membership alone is not enough.
        if (!guild || guild->masterNo != r.caller.userNo) return Refused(403, "only the guild master");
        // Stored under member number 0, where SearchGuildBattle and GuildArmy look for the
        // default.
        return StorePosition(sql, guild->no, 0, position);
    });
}

FamilyAnswer SaveBattlePosition(const FamilyRequest& r) {
    GuildArmyPositionInfoClass position;
    if (!ReadPosition(r, position)) return Refused(400, "bad position");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        // The guild comes from the caller's membership and not from the request, so a position can
        // only be written under the guild the caller is in. After a change of guild, the position
        // saved under the old number is no longer read.
        const int64_t guildNo = GuildOf(sql, r.caller.userNo);
        if (guildNo == 0) return Refused(403, "not in a guild");
        return StorePosition(sql, guildNo, r.caller.userNo, position);
    });
}

FamilyAnswer ConsumeTicket(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (GuildOf(sql, r.caller.userNo) == 0) return Refused(403, "not in a guild");
        // The statement below has no limit of its own, so this test has to come first. The day's
        // first spend inserts 1, further ones count up to 5, and the sixth is refused.
        if (TicketsUsed(sql, r.caller.userNo) >= kTicketsPerDay) return Refused(409, "no tickets left today");
        bool stored = sql.Run("INSERT INTO guild_battle_tickets (userNo, day, used) VALUES (?1, ?2, 1)"
                              "  ON CONFLICT(userNo, day) DO UPDATE SET used = used + 1",
                              {r.caller.userNo, Today()});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

// Makes the same two tests as ConsumeTicket but spends and reserves nothing, so a later spend can
// still be refused.
FamilyAnswer CheckDoGuildBattle(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (GuildOf(sql, r.caller.userNo) == 0) return Refused(403, "not in a guild");
        return TicketsUsed(sql, r.caller.userNo) < kTicketsPerDay ? Ok() : Refused(409, "no tickets left today");
    });
}

FamilyAnswer MemberFormation(const FamilyRequest& r) {
    RequestGuildMemberFormationInfoClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad formation request");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const int64_t guildNo = GuildOf(sql, r.caller.userNo);
        // The test for 0 matters: two players without a guild both have number 0 and would
        // otherwise pass as fellow members.
        if (guildNo == 0 || GuildOf(sql, request.userNo) != guildNo) return Refused(403, "not a fellow member");
        GuildMemberFormationInfoClass reply;
        reply.position = Position(sql, guildNo, request.userNo);
        return PackedRecord(reply);
    });
}

// Tickets spent today by the members asked for (members of the caller's guild only).
FamilyAnswer BattleActivityLog(const FamilyRequest& r) {
    RequestGuildBattleActivityLogClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad activity request");
    // A missing list is treated as an empty one and gives an empty log.
    const auto asked = request.guildMemberNo.value_or(std::vector<int>{});
    // Each number asked for costs a membership lookup and, for members, a ticket lookup, so the
    // list is capped.
    if (asked.size() > 100) return Refused(400, "too many members");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = OwnGuild(sql, r, request.guildNo);
        if (!guild) return Refused(403, "not a member of that guild");
        GuildBattleActivityLogDataClass reply;
        // Outsiders are skipped without refusing the request, so the reply can be shorter than the
        // list asked for; entries have to be matched by userNo, not by place.
        for (int userNo : asked)
            if (GuildOf(sql, userNo) == guild->no) reply.logList.push_back({userNo, TicketsUsed(sql, userNo)});
        return PackedRecord(reply);
    });
}

FamilyAnswer SetEliteSquad(const FamilyRequest& r) {
    RequestSetGuildBattleEliteSquad request;
    if (!ReadBody(r, request)) return Refused(400, "bad squad");
    // A missing or empty squad is accepted and stored as an empty list, which dissolves the squad;
    // elite searches by this guild are then refused.
    const auto squad = request.squad.value_or(std::vector<int>{});
    // The set drops repeats, so a differing size shows a duplicate: 7, 7, 9 leaves two numbers out
    // of three and is refused.
    if (squad.size() > kMaxElite || std::set<int>(squad.begin(), squad.end()).size() != squad.size())
        return Refused(400, "bad squad");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = OwnGuild(sql, r, request.guildNo);
        if (!guild || guild->masterNo != r.caller.userNo) return Refused(403, "only the guild master");
        // The whole list is checked before anything is stored, so one outsider leaves the old
        // squad in place.
        for (int userNo : squad)
            if (GuildOf(sql, userNo) != guild->no) return Refused(400, "not a member");
        // Written as a JSON array, the form EliteSquad parses, and in the order sent, which
        // SquadMembers keeps.
        bool stored = sql.Run("INSERT INTO guild_elite (guildNo, squad) VALUES (?1, ?2)"
                              "  ON CONFLICT(guildNo) DO UPDATE SET squad = excluded.squad",
                              {guild->no, nlohmann::json(squad).dump()});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer CurrentBattleInfo(const FamilyRequest& r) {
    RequestGuildInfoClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad battle info request");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        // Any guild of the caller's main server can be asked about; membership is not required.
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild) return Refused(404, "no such guild");
        GuildCurrentBattleInfoClass reply;
        for (int kind = 0; kind < kBattleKinds; ++kind) {
            // Set before the lookup, so a kind without a standing keeps the starting rating and
            // the reply's default ranking. The grade is worked out after the lookup and so fits
            // either case.
            reply.rankRating[kind] = kStartRating;
            auto row = sql.One((std::string("SELECT * FROM (") + kRanked + ") WHERE guildNo = ?3").c_str(),
                               {static_cast<int64_t>(r.mainServer), static_cast<int64_t>(kind), guild->no});
            if (row) {
                reply.rankRating[kind] = static_cast<int>(row->Int(3));
                reply.rankRanking[kind] = static_cast<int>(row->Int(4));
            }
            reply.rankGrade[kind] = GradeOf(reply.rankRating[kind]);
        }
        // Adds up all battle kinds. SUM over no rows is NULL in SQL, hence the COALESCE to 0 for a
        // guild that has not fought.
        if (auto totals = sql.One("SELECT COALESCE(SUM(wins), 0), COALESCE(SUM(losses), 0)"
                                  "  FROM guild_battle_standings WHERE guildNo = ?1",
                                  {guild->no})) {
            reply.totalWin = static_cast<int>(totals->Int(0));
            reply.totalLose = static_cast<int>(totals->Int(1));
        }
        return PackedRecord(reply);
    });
}

using T = eServerAPIType;
// Entries without a third value take the default access of FamilyRoute. The handlers marked Public
// do not read r.caller, and a handler that starts to use it must not stay Public.
// SaveDefaultPosition has its own access kind because its "UserNo" carries a guild number.
const FamilyRoute kGuildBattleRoutes[] = {
    {T::SearchGuildBattle, SearchGuildBattle},
    {T::SendGuildBattleWin, SendGuildBattleWin},
    {T::GuildRankingList, GuildRankingList, eFamilyAccess::Public},
    {T::GetGuildBattleInfo, GuildBattleInfo, eFamilyAccess::Public},
    {T::GetGuildBattleRewardInfo, GuildBattleRewardInfo, eFamilyAccess::Public},
    {T::GuildBattleLogList, GuildBattleLogList},
    {T::RequestGuildArmy, GuildArmy},
    {T::SaveGuildDefaultBattlePosition, SaveDefaultPosition, eFamilyAccess::Guild},
    {T::SaveGuildBattlePosition, SaveBattlePosition},
    {T::ConsumeGuildBattleTicket, ConsumeTicket},
    {T::RequestGuildMemberFormation, MemberFormation},
    {T::RequestGuildBattleActivityLog, BattleActivityLog},
    {T::CheckDoGuildBattle, CheckDoGuildBattle},
    {T::RequestSetGuildBattleEliteSquad, SetEliteSquad},
    {T::RequestGuildCurrentBattleInfo, CurrentBattleInfo, eFamilyAccess::Public},
};

}  // namespace

// The lower bound keeps the answer from going negative if kTicketsPerDay is lowered on a day when
// more tickets have already been spent.
int GuildBattleTicketsLeft(DevSql& sql, int64_t userNo) { return std::max(0, kTicketsPerDay - TicketsUsed(sql, userNo)); }

// Gives the stored numbers in squad order without checking that they are still members;
// SquadMembers does that.
std::vector<int> EliteSquad(DevSql& sql, int64_t guildNo) {
    std::vector<int> squad;
    if (auto row = sql.One("SELECT squad FROM guild_elite WHERE guildNo = ?1", {guildNo})) {
        // With exceptions switched off, unreadable text yields a discarded value that is not an
        // array, so the squad comes out empty. Entries that are not whole numbers are skipped.
        auto list = nlohmann::json::parse(row->Text(0), nullptr, false);
        if (list.is_array())
            for (const auto& n : list)
                if (n.is_number_integer()) squad.push_back(n.get<int>());
    }
    return squad;
}

// Ties the tables to the handlers that use them. A const object at namespace scope is private to
// its source file in C++ unless an extern declaration comes before it, so the header declaring it
// has to stay included.
const Family kGuildBattleFamily{kGuildBattleSchema, kGuildBattleRoutes};

}  // namespace devserver
