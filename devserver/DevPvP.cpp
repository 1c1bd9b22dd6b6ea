// PvP, ranking and battle records: standings per PvP kind, the matches handed out by the opponent search,
// battle logs and respects. The draw and ranking rules are in the README.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "DevFamily.h"
#include "DevServer.h"
#include "server/PvPRecords.h"
#include "server/PvPRequests.h"

namespace devserver {

namespace {

constexpr int kPvPKinds = 9;    // the rows of the player's PvP data
constexpr int kRewardTiers = 10;
constexpr int kMaxBasementStage = 100000;

// Each statement is IF NOT EXISTS, so running the whole text against tables that are already there
// leaves their rows alone. Rules the handlers lean on sit in the keys: one standing per player and
// kind, one season start per kind and ladder, one respect per giver, receiver and date.
// AUTOINCREMENT numbers matches from 1, which keeps 0 free to mean "no match".
const char* const kPvPSchema =
    "CREATE TABLE IF NOT EXISTS pvp_standings ("
    "  userNo INTEGER NOT NULL, pvpType INTEGER NOT NULL, rating INTEGER NOT NULL DEFAULT 1000,"
    "  wins INTEGER NOT NULL DEFAULT 0, losses INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(userNo, pvpType));"
    "CREATE TABLE IF NOT EXISTS pvp_matches ("
    "  pvpNo INTEGER PRIMARY KEY AUTOINCREMENT, userNo INTEGER NOT NULL, opponentNo INTEGER NOT NULL,"
    "  pvpType INTEGER NOT NULL, reported INTEGER NOT NULL DEFAULT 0, date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS battle_logs ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, attackerNo INTEGER NOT NULL, defenderNo INTEGER NOT NULL,"
    "  pvpType INTEGER NOT NULL, attackerWon INTEGER NOT NULL, date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS seasons ("
    "  kind TEXT NOT NULL, ladder INTEGER NOT NULL, firstMonth TEXT NOT NULL, PRIMARY KEY(kind, ladder));"
    "CREATE TABLE IF NOT EXISTS respects ("
    "  fromUserNo INTEGER NOT NULL, toUserNo INTEGER NOT NULL, date TEXT NOT NULL,"
    "  PRIMARY KEY(fromUserNo, toUserNo, date));";

// Ranked players of one kind on one main server, best first.
const char* const kRanked =
    "SELECT p.userNo, a.nickname, p.rating, ROW_NUMBER() OVER (ORDER BY p.rating DESC, p.wins DESC, p.userNo)"
    "  AS pos FROM pvp_standings p JOIN accounts a ON a.userNo = p.userNo"
    "  WHERE a.mainServer = ?1 AND p.pvpType = ?2";

// The kind is cast from a number in the request, so it can lie outside the enum on either side;
// both ends are checked before it is used as a key in pvp_standings.
bool ValidKind(ePvPType type) { return static_cast<int>(type) >= 0 && type < ePvPType::Max; }

// Gives a player who has not yet fought in this kind a row with the schema's defaults (rating
// 1000, no wins or losses). An UPDATE of a missing row changes nothing, so this has to come before
// the rating changes in SendPvPWin. An existing standing is left as it is.
void EnsureStanding(DevSql& sql, int64_t userNo, int64_t type) {
    sql.Run("INSERT INTO pvp_standings (userNo, pvpType) VALUES (?1, ?2) ON CONFLICT DO NOTHING", {userNo, type});
}

// Reads columns by position: user number, nickname, rating, place. kRanked and the stage query in
// StageClearRankingList both select in that order, so a column added to either belongs after these
// four.
RankingInfoClass RankingRow(const SqlRow& row, int mainServer, ePvPType type) {
    RankingInfoClass info;
    info.mainServer = mainServer;
    info.userNo = static_cast<int>(row.Int(0));
    info.pvpType = type;
    info.nickName = row.Text(1);
    info.rating = static_cast<int>(row.Int(2));
    info.ranking = static_cast<int>(row.Int(3));
    return info;
}

FamilyAnswer SearchPvP(const FamilyRequest& r) {
    RequestSearchPvPClass request;
    if (!ReadBody(r, request) || !ValidKind(request.pvpType)) return Refused(400, "bad search");
    const int64_t type = static_cast<int64_t>(request.pvpType);
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto mine = sql.One("SELECT rating FROM pvp_standings WHERE userNo = ?1 AND pvpType = ?2",
                            {r.caller.userNo, type});
        // A player without a standing searches at the start rating, and no row is made for the
        // search. The query below does the same for opponents with a literal 1000, so a change to
        // kStartRating must be made there and in the schema's default too. For example, a caller
        // at 1040 is equally far from players at 1000 and 1080, and gets the one with the lower
        // user number.
        const int64_t rating = mine ? mine->Int(0) : kStartRating;
        // The stored player of this main server whose rating is nearest; the lower number on a tie.
        auto opponent = sql.One(
            "SELECT a.userNo FROM accounts a JOIN saves s ON s.userNo = a.userNo"
            "  LEFT JOIN pvp_standings p ON p.userNo = a.userNo AND p.pvpType = ?3"
            "  WHERE a.mainServer = ?1 AND a.userNo != ?2"
            "  ORDER BY ABS(COALESCE(p.rating, 1000) - ?4), a.userNo LIMIT 1",
            {static_cast<int64_t>(r.mainServer), r.caller.userNo, type, rating});
        SearchPvPResultClass reply;
        if (!opponent) return PackedRecord(reply);  // nobody to fight: match number 0
        // The save is read before the match is recorded, so an opponent whose save cannot be read
        // leaves no row in pvp_matches.
        auto save = PublicSave(sql, opponent->Int(0));
        if (!save) return Refused(500, "storage error");
        if (!sql.Run("INSERT INTO pvp_matches (userNo, opponentNo, pvpType, date) VALUES (?1, ?2, ?3, ?4)",
                     {r.caller.userNo, opponent->Int(0), type, DevServer::NowText()}))
            return Refused(500, "storage error");
        // Has to follow the INSERT directly and under the same lock, since another insert in
        // between would change the last id. The client sends this number back in its win report.
        reply.pvpNo = static_cast<int>(sql.LastId());
        reply.opponent = std::move(*save);
        return PackedRecord(reply);
    });
}

// Settles a match handed out by SearchPvP. The client sends only the match number; opponent and
// kind come from the stored row, so a report cannot name a different loser or ladder.
FamilyAnswer SendPvPWin(const FamilyRequest& r) {
    RequestSendPvPWinClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad win report");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto match = sql.One("SELECT userNo, opponentNo, pvpType, reported FROM pvp_matches WHERE pvpNo = ?1",
                             {static_cast<int64_t>(request.pvpNo)});
        // A number that does not exist and a match searched by someone else get the same answer.
        // Past this line the caller is the match's userNo, which is why that column can be taken
        // as the winner below.
        if (!match || match->Int(0) != r.caller.userNo) return Refused(404, "no such match of this player");
        if (match->Int(3) != 0) return Ok();  // a report sent again counts once
        const int64_t winner = match->Int(0), loser = match->Int(1), type = match->Int(2);
        EnsureStanding(sql, winner, type);
        EnsureStanding(sql, loser, type);
        // The && chain stops at the first statement that fails, and any failure is answered with
        // 500. The loser's rating stops at 0 while the winner still gains the full step, so the
        // two changes need not cancel out. Only wins are reported here, hence the fixed 1 for
        // attackerWon in the log.
        bool stored =
            sql.Run("UPDATE pvp_matches SET reported = 1 WHERE pvpNo = ?1", {static_cast<int64_t>(request.pvpNo)}) &&
            sql.Run("UPDATE pvp_standings SET rating = rating + ?3, wins = wins + 1 WHERE userNo = ?1 AND pvpType = ?2",
                    {winner, type, static_cast<int64_t>(kRatingStep)}) &&
            sql.Run("UPDATE pvp_standings SET rating = MAX(0, rating - ?3), losses = losses + 1"
                    "  WHERE userNo = ?1 AND pvpType = ?2",
                    {loser, type, static_cast<int64_t>(kRatingStep)}) &&
            sql.Run("INSERT INTO battle_logs (attackerNo, defenderNo, pvpType, attackerWon, date)"
                    "  VALUES (?1, ?2, ?3, 1, ?4)",
                    {winner, loser, type, DevServer::NowText()});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer RankingList(const FamilyRequest& r) {
    RequestRankingClass request;
    if (!ReadBody(r, request) || !ValidKind(request.pvpType)) return Refused(400, "bad ranking request");
    const int64_t type = static_cast<int64_t>(request.pvpType), server = r.mainServer;
    // A negative page is read as the first one, which keeps the OFFSET from going below zero. The
    // 64-bit type matters as well: page * kRankingPage is worked out in it, so a huge page number
    // gives an empty list rather than an int overflow.
    const int64_t page = std::max(request.page, 0);  // pages count from 0, as the client asks
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        RankingDataClass reply;
        // kRanked is wrapped in an outer SELECT because places must be numbered over the whole
        // ladder before rows are picked out. With the userNo condition inside kRanked, every
        // player would come out as number 1. The inner text uses ?1 and ?2, so the outer
        // parameters start at ?3.
        std::string pageSql = std::string("SELECT * FROM (") + kRanked + ") ORDER BY pos LIMIT ?3 OFFSET ?4";
        auto rows = sql.Query(pageSql.c_str(), {server, type, static_cast<int64_t>(kRankingPage), page * kRankingPage});
        std::string mineSql = std::string("SELECT * FROM (") + kRanked + ") WHERE userNo = ?3";
        // The caller's own row is looked up apart from the page, so it is filled in whichever page
        // was asked for.
        auto mine = sql.One(mineSql.c_str(), {server, type, r.caller.userNo});
        if (!rows) return Refused(500, "storage error");
        for (const SqlRow& row : *rows) reply.rankingList.push_back(RankingRow(row, r.mainServer, request.pvpType));
        if (mine) {
            reply.myRanking = RankingRow(*mine, r.mainServer, request.pvpType);
        } else {
            // The caller has no standing of this kind yet: the row shows the start rating and the
            // mark for no place, and nothing is stored.
            reply.myRanking.mainServer = r.mainServer;
            reply.myRanking.userNo = static_cast<int>(r.caller.userNo);
            reply.myRanking.pvpType = request.pvpType;
            reply.myRanking.nickName = r.caller.nickname;
            reply.myRanking.rating = kStartRating;
            reply.myRanking.ranking = kNotRanked;
        }
        reply.paging = kRankingPage;  // the page size: a full page means there may be more
        return PackedRecord(reply);
    });
}

FamilyAnswer MyPvPInfo(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        MyPvPInfoClass reply;
        // The kind number is both the pvpType looked up and the index into the reply's arrays, so
        // kPvPKinds must not exceed their length. For a kind without a standing the rating is the
        // start rating and the place keeps the record's own default.
        for (int kind = 0; kind < kPvPKinds; ++kind) {
            reply.rating[kind] = kStartRating;
            std::string mineSql = std::string("SELECT * FROM (") + kRanked + ") WHERE userNo = ?3";
            if (auto mine = sql.One(mineSql.c_str(), {static_cast<int64_t>(r.mainServer), static_cast<int64_t>(kind),
                                                      r.caller.userNo})) {
                reply.rating[kind] = static_cast<int>(mine->Int(2));
                reply.ranking[kind] = static_cast<int>(mine->Int(3));
            }
        }
        // Adds up the standings of all kinds. SUM over no rows is NULL in SQL, so COALESCE gives 0
        // to a player who has never fought.
        if (auto totals = sql.One("SELECT COALESCE(SUM(wins), 0), COALESCE(SUM(losses), 0) FROM pvp_standings"
                                  "  WHERE userNo = ?1",
                                  {r.caller.userNo})) {
            reply.totalBattleWin = static_cast<int>(totals->Int(0));
            reply.totalBattleLose = static_cast<int>(totals->Int(1));
        }
        return PackedRecord(reply);
    });
}

FamilyAnswer BattleLogList(const FamilyRequest& r) {
    RequestBattleLogClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad log request");
    // Any log type other than Attack is answered with the battles in which the player was the
    // defender. Both queries below return their columns in the same order, so one loop reads
    // either. They sort by id, because battles stored within the same second share a date.
    const bool attack = request.logType == eBattleLogType::Attack;
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        // The other side of each battle the player attacked in (or was attacked in), newest first.
        auto rows = sql.Query(attack ? "SELECT l.pvpType, a.mainServer, l.defenderNo, a.nickname, l.attackerWon, l.date"
                                       "  FROM battle_logs l JOIN accounts a ON a.userNo = l.defenderNo"
                                       "  WHERE l.attackerNo = ?1 ORDER BY l.id DESC LIMIT 50"
                                     : "SELECT l.pvpType, a.mainServer, l.attackerNo, a.nickname, l.attackerWon, l.date"
                                       "  FROM battle_logs l JOIN accounts a ON a.userNo = l.attackerNo"
                                       "  WHERE l.defenderNo = ?1 ORDER BY l.id DESC LIMIT 50",
                              {r.caller.userNo});
        if (!rows) return Refused(500, "storage error");
        BattleLogDataClass reply;
        for (const SqlRow& row : *rows) {
            BattleLogInfoClass log;
            log.pvpType = static_cast<ePvPType>(row.Int(0));
            log.mainServer = static_cast<int>(row.Int(1));
            log.userNo = static_cast<int>(row.Int(2));
            log.nickname = row.Text(3);
            const bool attackerWon = row.Int(4) != 0;
            // The log stores the attacker's result, and this turns it into the caller's. With
            // attackerWon true, the attack list gives true == true, a win, and the defence list
            // gives true == false, a loss.
            log.result = attackerWon == attack ? eBattleResult::Win : eBattleResult::Lose;
            log.date = row.Text(5);
            reply.battleLogList.push_back(std::move(log));
        }
        return PackedRecord(reply);
    });
}

FamilyAnswer GetUserInfo(const FamilyRequest& r) {
    RequestUserInfoClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad profile request");
    // Main server 0 in the request means the caller's own.
    const int64_t server = request.mainServer == 0 ? r.mainServer : request.mainServer;
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto account = sql.One("SELECT userNo FROM accounts WHERE userNo = ?1 AND mainServer = ?2",
                               {static_cast<int64_t>(request.userNo), server});
        // A player on another main server, one without a save and one whose save cannot be read
        // all end in the same 404.
        auto save = account ? PublicSave(sql, account->Int(0)) : std::nullopt;
        if (!save) return Refused(404, "no such player");
        return PackedRecord(*save);
    });
}

FamilyAnswer DoRespect(const FamilyRequest& r) {
    RequestDoRespectClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad respect");
    // The giver named in the body must be the checked caller. The next line relies on this:
    // comparing the target with request.userNo is then the same as comparing it with the caller.
    if (request.userNo != r.caller.userNo) return Refused(403, "respect only in one's own name");
    if (request.respectTargetUserNo == request.userNo) return Refused(400, "not oneself");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (!sql.One("SELECT 1 FROM accounts WHERE userNo = ?1", {static_cast<int64_t>(request.respectTargetUserNo)}))
            return Refused(404, "no such player");
        // A second respect for the same player on the same date meets the primary key and is
        // ignored without an error, so Run succeeds either way. The change count tells the two
        // apart: 1 for a new row, 0 for a repeat, answered with 409. It must be read before any
        // other statement runs. Respects for different players on one day are separate rows.
        if (!sql.Run("INSERT OR IGNORE INTO respects (fromUserNo, toUserNo, date) VALUES (?1, ?2, ?3)",
                     {r.caller.userNo, static_cast<int64_t>(request.respectTargetUserNo), Today()}))
            return Refused(500, "storage error");
        return sql.Changes() == 1 ? Ok() : Refused(409, "already today");
    });
}

FamilyAnswer GetRespectLog(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto rows = sql.Query("SELECT r.fromUserNo, a.nickname, r.date FROM respects r"
                              "  JOIN accounts a ON a.userNo = r.fromUserNo WHERE r.toUserNo = ?1"
                              "  ORDER BY r.date DESC, r.fromUserNo LIMIT 50",
                              {r.caller.userNo});
        if (!rows) return Refused(500, "storage error");
        RespectLogClass reply;
        for (const SqlRow& row : *rows) {
            RespectLogInfoClass log;
            log.userNo = static_cast<int>(row.Int(0));
            log.userNickName = row.Text(1);
            log.date = row.Text(2);
            reply.logList.push_back(std::move(log));
        }
        return PackedRecord(reply);
    });
}

FamilyAnswer SeasonBestUser(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        std::string topSql = std::string("SELECT * FROM (") + kRanked + ") ORDER BY pos LIMIT 1";
        SeasonBestUserClass reply;
        // The ladder is fixed to kind 0 and the caller's main server. When nobody is ranked there,
        // the reply goes out with its default fields.
        if (auto top = sql.One(topSql.c_str(), {static_cast<int64_t>(r.mainServer), int64_t{0}})) {
            reply.userNo = static_cast<int>(top->Int(0));
            reply.nickname = top->Text(1);
        }
        return PackedRecord(reply);
    });
}

FamilyAnswer GetPvPInfo(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) {
        PvPInfoClass reply;
        FillSeasons(sql, "pvp", reply);
        return PackedRecord(reply);
    });
}

// Tier 1 (the best) pays ten shares of jewels and honour points, tier 10 one share.
FamilyAnswer GetPvPRewardInfo(const FamilyRequest&) {
    PvPRewardInfoClass reply;
    for (PvPRewardRanking& ladder : reply.rankingList)
        for (int t = 0; t < kRewardTiers; ++t) {
            PvPRewardAsset& tier = ladder.rewardItem[t];
            tier.tier = t + 1;
            // Assets and amounts are parallel lists, so the first amount belongs to the jewels and
            // the second to the honour points. With ten tiers, t = 0 gives tier 1 with 1000 and
            // 100, and t = 9 gives tier 10 with 100 and 10.
            tier.asset = {eAssetType::Jewel, eAssetType::HonorPoint};
            tier.amount = {100 * (kRewardTiers - t), 10 * (kRewardTiers - t)};
        }
    return PackedRecord(reply);
}

// The basement dungeon's enemy of a stage: the other stored players of this main server ordered by how
// near their highest cleared stage is to the caller's (then the lower user number); stage n fights the
// n-th of them, round the list again past its end.
FamilyAnswer BasementDungeonEnemy(const FamilyRequest& r) {
    RequestBasementDungeonEnemy request;
    // Stages count from 1, so the lower bound keeps the OFFSET (stage - 1) from going negative.
    if (!ReadBody(r, request) || request.stage < 1 || request.stage > kMaxBasementStage)
        return Refused(400, "bad basement request");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const char* kNear =
            "SELECT a.userNo FROM accounts a JOIN saves s ON s.userNo = a.userNo"
            "  LEFT JOIN profiles p ON p.userNo = a.userNo WHERE a.mainServer = ?1 AND a.userNo != ?2"
            "  ORDER BY ABS(COALESCE(p.realMaxStage, 0) - ?3), a.userNo LIMIT 1 OFFSET ?4";
        // Counts the same players that kNear sorts. Both need the same joins and conditions, or
        // the offset taken from this count could point past the last row or never reach some
        // players. The profiles join may be left out because it is a LEFT JOIN that kNear uses
        // only for sorting; a player without a profile counts there as stage 0.
        auto count = sql.One("SELECT COUNT(*) FROM accounts a JOIN saves s ON s.userNo = a.userNo"
                             "  WHERE a.mainServer = ?1 AND a.userNo != ?2",
                             {static_cast<int64_t>(r.mainServer), r.caller.userNo});
        SearchPvPResultClass reply;
        if (!count) return Refused(500, "storage error");
        // Must come before the remainder below, which would otherwise divide by zero.
        if (count->Int(0) == 0) return PackedRecord(reply);
        // With three other players, stage 1 takes offset 0, stage 3 offset 2, and stage 5 gives (5
        // - 1) % 3 = 1, the second nearest again. Nearness is measured from the stage the client
        // sends, so the same dungeon stage can bring another enemy once that value changes.
        auto enemy = sql.One(kNear, {static_cast<int64_t>(r.mainServer), r.caller.userNo,
                                     static_cast<int64_t>(request.myRealMaxClearStage),
                                     (request.stage - 1) % count->Int(0)});
        auto save = enemy ? PublicSave(sql, enemy->Int(0)) : std::nullopt;
        if (!save) return Refused(500, "storage error");
        // Here the number is the stage itself and not a key of pvp_matches; no match is recorded
        // for a basement fight.
        reply.pvpNo = request.stage;
        reply.opponent = std::move(*save);
        return PackedRecord(reply);
    });
}

// Players ranked by their highest cleared stage (then the lower user number); the stage stands as rating.
FamilyAnswer StageClearRankingList(const FamilyRequest& r) {
    RequestRankingClass request;
    // The kind in the request is not looked at: there is one stage ladder per main server, and its
    // rows go out as Normal.
    if (!ReadBody(r, request)) return Refused(400, "bad ranking request");
    const int64_t server = r.mainServer, page = std::max(request.page, 0);
    const char* kStages =
        "SELECT p.userNo, a.nickname, p.realMaxStage, ROW_NUMBER() OVER (ORDER BY p.realMaxStage DESC, p.userNo)"
        "  AS pos, p.portrait FROM profiles p JOIN accounts a ON a.userNo = p.userNo WHERE a.mainServer = ?1";
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        // The joined string is a temporary that lives until the end of the full expression, so its
        // c_str() is good for this call but must not be kept in a pointer for later. kStages uses
        // only ?1, so the outer parameters start at ?2.
        auto rows = sql.Query((std::string("SELECT * FROM (") + kStages + ") ORDER BY pos LIMIT ?2 OFFSET ?3").c_str(),
                              {server, static_cast<int64_t>(kRankingPage), page * kRankingPage});
        auto mine = sql.One((std::string("SELECT * FROM (") + kStages + ") WHERE userNo = ?2").c_str(),
                            {server, r.caller.userNo});
        if (!rows) return Refused(500, "storage error");
        RankingDataClass reply;
        for (const SqlRow& row : *rows) {
            reply.rankingList.push_back(RankingRow(row, r.mainServer, ePvPType::Normal));
            // The portrait is the fifth column, which RankingRow does not read.
            reply.rankingList.back().portraitIndex = static_cast<int>(row.Int(4));
        }
        if (mine) {
            reply.myRanking = RankingRow(*mine, r.mainServer, ePvPType::Normal);
            reply.myRanking.portraitIndex = static_cast<int>(mine->Int(4));
        } else {
            // Without a profile row the caller has no place, and the rating, which holds the stage
            // in this list, keeps its default.
            reply.myRanking.mainServer = r.mainServer;
            reply.myRanking.userNo = static_cast<int>(r.caller.userNo);
            reply.myRanking.nickName = r.caller.nickname;
            reply.myRanking.ranking = kNotRanked;
        }
        reply.paging = kRankingPage;  // the page size: a full page means there may be more
        return PackedRecord(reply);
    });
}

using T = eServerAPIType;
// Ties request types to handlers; two types share MyPvPInfo, and entries without a third value
// take the route's default access. The two marked Public read nothing of r.caller, which needs
// checking before another handler is marked so.
const FamilyRoute kPvPRoutes[] = {
    {T::SearchPvP, SearchPvP},         {T::SendPvPWin, SendPvPWin},
    {T::RankingList, RankingList},     {T::GetMyPvPInfo, MyPvPInfo},
    {T::GetRefreshMyPvPInfo, MyPvPInfo}, {T::BattleLogList, BattleLogList},
    {T::GetUserInfo, GetUserInfo},     {T::DoRespect, DoRespect},
    {T::GetRespectLog, GetRespectLog}, {T::RequestSeasonBestUser, SeasonBestUser},
    {T::GetPvPInfo, GetPvPInfo, eFamilyAccess::Public},
    {T::GetPvPRewardInfo, GetPvPRewardInfo, eFamilyAccess::Public},
    {T::RequestBasementDungeonEnemy, BasementDungeonEnemy},
    {T::StageClearRankingList, StageClearRankingList},
};

}  // namespace

// Gives a player's stored save in the form shown to other players, for the profile view, the
// opponent search and the basement. The result is empty both when there is no save and when its
// text cannot be read as a record.
std::optional<SaveDataClass> PublicSave(DevSql& sql, int64_t userNo) {
    auto row = sql.One("SELECT data FROM saves WHERE userNo = ?1", {userNo});
    SaveDataClass record;
    if (!row || !codec::FromJsonText(row->Text(0), record)) return std::nullopt;
    // The last argument turns exceptions off: missing or broken text yields a discarded value,
    // which is not an object, so the edit below is skipped. The ordered type keeps the profile's
    // keys in their stored order when it is written back.
    auto profile = nlohmann::ordered_json::parse(record._userSaveData.value_or(""), nullptr, false);
    if (profile.is_object()) {
        // The userID is the owner's device id, which the server compares with the sender's when a
        // save is uploaded. It must not reach other players.
        profile.erase("userID");
        record._userSaveData = profile.dump();
    }
    return record;
}

// One grade for each full 40 points above the start rating, held within 0 to 9. A rating 95 above
// the start gives 95 / 40 = 2, one 360 or more above gives 9, and anything below the start gives
// 0.
eRankGrade GradeOf(int64_t rating) {
    return static_cast<eRankGrade>(std::clamp<int64_t>((rating - kStartRating) / 40, 0, 9));
}

// Seasons last one calendar month and are counted from the month stored for this kind and ladder.
// Nothing has to run at the turn of the month, since number and end date are worked out from the
// clock at each call.
Season CurrentSeason(DevSql& sql, const char* kind, int ladder) {
    const std::string now = DevServer::NowText(), month = now.substr(0, 7);
    auto readFirst = [&] {
        return sql.One("SELECT firstMonth FROM seasons WHERE kind = ?1 AND ladder = ?2",
                       {std::string(kind), static_cast<int64_t>(ladder)});
    };
    // Written once, by the first to ask (every heartbeat asks): a read is all the others need.
    auto first = readFirst();
    if (!first) {
        // If a row has appeared in the meantime, the insert leaves it alone, and the second read
        // takes the month that is stored rather than the one just offered.
        sql.Run("INSERT INTO seasons (kind, ladder, firstMonth) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING",
                {std::string(kind), static_cast<int64_t>(ladder), month});
        first = readFirst();
    }
    // Turns "YYYY-MM" into months since year 0, with January as 0, so that subtraction works
    // across a new year: December of one year and January of the next differ by 1.
    auto monthNumber = [](const std::string& ym) {
        return ym.size() >= 7 ? std::stoi(ym.substr(0, 4)) * 12 + std::stoi(ym.substr(5, 2)) - 1 : 0;
    };
    Season season;
    const int current = monthNumber(month);
    // The first month itself is season 1, hence the + 1; two months later it is season 3. The
    // lower bound of 1 covers a clock that stands before the stored month, which the adjustable
    // offset in NowText makes possible, and a month that could not be read back counts as season 1
    // too.
    season.count = first ? std::max(1, current - monthNumber(first->Text(0)) + 1) : 1;
    // The season ends at midnight on the first of the next month. In December of year Y, current
    // is Y * 12 + 11; adding 1 gives (Y + 1) * 12, which divides into year Y + 1 with remainder 0,
    // so month 1.
    season.finishDate = fmt::format("{:04}-{:02}-01 00:00:00", (current + 1) / 12, (current + 1) % 12 + 1);
    return season;
}

// Joins the schema to the routes that depend on it. The handlers sit in the unnamed namespace and
// are reached from outside through this object.
const Family kPvPFamily{kPvPSchema, kPvPRoutes};

}  // namespace devserver
