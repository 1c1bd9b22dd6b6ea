// Resource islands: who holds which island in the running season (a calendar month), the battle logs a
// fight against a holder opens, the capture of a free island and the win over a holder, and the board of
// the season with the caller's own island. The first capture of a season comes with the free shield. A
// holding ends when a player beats its holder or when its season ends. Everything else of the island
// family keeps the generic answer.
#include <algorithm>
#include <charconv>
#include <fmt/format.h>

#include "DevFamily.h"
#include "DevServer.h"
#include "server/IslandRecords.h"
#include "server/IslandStoreRequests.h"

namespace devserver {

namespace {

constexpr int kMaxIslandLevel = 6;
constexpr int64_t kIslandCapacity = 10;  // holders one island takes

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS island_holders ("
    "  userNo INTEGER PRIMARY KEY, season INTEGER NOT NULL, islandLevel INTEGER NOT NULL, since TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS island_first_captures ("
    "  userNo INTEGER NOT NULL, season INTEGER NOT NULL, PRIMARY KEY(userNo, season));"
    "CREATE TABLE IF NOT EXISTS island_battles ("
    "  logNo INTEGER PRIMARY KEY AUTOINCREMENT, attackerNo INTEGER NOT NULL, defenderNo INTEGER NOT NULL,"
    "  islandLevel INTEGER NOT NULL, season INTEGER NOT NULL, won INTEGER NOT NULL DEFAULT 0, date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS island_losses ("
    "  userNo INTEGER PRIMARY KEY, islandLevel INTEGER NOT NULL, lostAt TEXT NOT NULL);";

bool ValidLevel(int level) { return level >= 1 && level <= kMaxIslandLevel; }
int64_t SeasonNow(DevSql& sql) { return CurrentSeason(sql, "island", 1).count; }

// The caller takes the island (leaving the one held before); the reply says whether this was the caller's
// first capture of the season.
FamilyAnswer TakeIsland(DevSql& sql, int64_t userNo, int64_t season, int level) {
    const bool stored =
        sql.Run("INSERT INTO island_holders (userNo, season, islandLevel, since) VALUES (?1, ?2, ?3, ?4)"
                "  ON CONFLICT(userNo) DO UPDATE SET season = excluded.season, islandLevel = excluded.islandLevel,"
                "  since = excluded.since",
                {userNo, season, static_cast<int64_t>(level), DevServer::NowText()}) &&
        sql.Run("INSERT INTO island_first_captures (userNo, season) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
                {userNo, season});
    if (!stored) return Refused(500, "storage error");
    IslandDominationResultClass reply;
    reply.appliedFreeShield = sql.Changes() > 0;
    return PackedRecord(reply);
}

bool Holds(DevSql& sql, int64_t userNo, int64_t season, int level) {
    return sql.One("SELECT 1 FROM island_holders WHERE userNo = ?1 AND season = ?2 AND islandLevel = ?3",
                   {userNo, season, static_cast<int64_t>(level)})
        .has_value();
}

// A free place on the island after a won battle against its guardian; refused when the island is full.
FamilyAnswer Domination(const FamilyRequest& r) {
    RequestIslandInfo request;
    if (!ReadBody(r, request) || !ValidLevel(request.level)) return Refused(400, "bad island");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const int64_t season = SeasonNow(sql);
        if (Holds(sql, r.caller.userNo, season, request.level)) return Refused(409, "already held");
        auto held = sql.One("SELECT COUNT(*) FROM island_holders WHERE season = ?1 AND islandLevel = ?2",
                            {season, static_cast<int64_t>(request.level)});
        if (!held) return Refused(500, "storage error");
        if (held->Int(0) >= kIslandCapacity) return Refused(409, "island full");
        return TakeIsland(sql, r.caller.userNo, season, request.level);
    });
}

// A fight against a holder of that island opens a battle log; the reply carries the holder's public record.
FamilyAnswer CanFightWithPlayer(const FamilyRequest& r) {
    RequestIslandCanFightWithPlayer request;
    if (!ReadBody(r, request) || !ValidLevel(request.islandLevel) || request.userNo == r.caller.userNo)
        return Refused(400, "bad opponent");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const int64_t season = SeasonNow(sql);
        if (!Holds(sql, request.userNo, season, request.islandLevel)) return Refused(404, "not a holder of that island");
        auto record = PublicSave(sql, request.userNo);
        if (!record) return Refused(404, "no such player");
        if (!sql.Run("INSERT INTO island_battles (attackerNo, defenderNo, islandLevel, season, date)"
                     "  VALUES (?1, ?2, ?3, ?4, ?5)",
                     {r.caller.userNo, static_cast<int64_t>(request.userNo), static_cast<int64_t>(request.islandLevel),
                      season, DevServer::NowText()}))
            return Refused(500, "storage error");
        IslandRequestedBattleVsPlayerClass reply;
        reply.opponent = std::move(*record);
        reply.battleLogNo = static_cast<int>(sql.LastId());
        return PackedRecord(reply);
    });
}

// A win over a holder counts once, for the caller's own open log: the holder loses the island to the caller.
FamilyAnswer BattleWin(const FamilyRequest& r) {
    SendIslandBattleWin request;
    if (!ReadBody(r, request)) return Refused(400, "bad win report");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto log = sql.One("SELECT attackerNo, defenderNo, islandLevel, season, won FROM island_battles WHERE logNo = ?1",
                           {static_cast<int64_t>(request.logNo)});
        if (!log || log->Int(0) != r.caller.userNo || log->Int(1) != request.opponentNo || log->Int(2) != request.islandLevel)
            return Refused(404, "no such battle of this player");
        const int64_t season = log->Int(3);
        if (log->Int(4) != 0 || season != SeasonNow(sql)) return Refused(409, "battle already counted");
        if (!Holds(sql, request.opponentNo, season, request.islandLevel)) return Refused(409, "island no longer held");
        if (!sql.Run("UPDATE island_battles SET won = 1 WHERE logNo = ?1", {static_cast<int64_t>(request.logNo)}) ||
            !sql.Run("DELETE FROM island_holders WHERE userNo = ?1", {static_cast<int64_t>(request.opponentNo)}) ||
            !sql.Run("INSERT INTO island_losses (userNo, islandLevel, lostAt) VALUES (?1, ?2, ?3)"
                     "  ON CONFLICT(userNo) DO UPDATE SET islandLevel = excluded.islandLevel, lostAt = excluded.lostAt",
                     {static_cast<int64_t>(request.opponentNo), static_cast<int64_t>(request.islandLevel),
                      DevServer::NowText()}))
            return Refused(500, "storage error");
        return TakeIsland(sql, r.caller.userNo, season, request.islandLevel);
    });
}

// The end of the season a holding began in: the first second of the next calendar month.
std::string SeasonEndOf(const std::string& since) {
    int year = 0, month = 0;
    std::from_chars(since.data(), since.data() + std::min<size_t>(4, since.size()), year);
    if (since.size() >= 7) std::from_chars(since.data() + 5, since.data() + 7, month);
    if (++month > 12) {
        month = 1;
        ++year;
    }
    return fmt::format("{:04}-{:02}-01 00:00:00", year, month);
}

// The season's board for the player "UserNo" names: the season and its end, each level's holders, and the
// player's island now or, once the holding has ended, which it was and when it ended; with a body, the one
// island of its level. Holders are public (every island's list shows them), so it takes no device.
FamilyAnswer Board(const FamilyRequest& r) {
    RequestIslandInfo one;
    if (!r.data.empty() && (!ReadBody(r, one) || !ValidLevel(one.level))) return Refused(400, "bad island");
    int64_t userNo = 0;
    if (auto it = r.fields.find("UserNo"); it != r.fields.end())
        std::from_chars(it->second.data(), it->second.data() + it->second.size(), userNo);
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const Season season = CurrentSeason(sql, "island", 1);
        IslandAllInfoClass reply;
        reply.season = season.count;
        reply.seasonFinishDate = season.finishDate;
        auto held = sql.One("SELECT season, islandLevel, since FROM island_holders WHERE userNo = ?1", {userNo});
        const bool holdsNow = held && held->Int(0) == season.count;
        for (int level = 1; level <= kMaxIslandLevel; ++level) {
            auto count = sql.One("SELECT COUNT(*) FROM island_holders WHERE season = ?1 AND islandLevel = ?2",
                                 {static_cast<int64_t>(season.count), static_cast<int64_t>(level)});
            if (!count) return Refused(500, "storage error");
            IslandInfoClass island;
            island.maximumUserCount = static_cast<int>(kIslandCapacity);
            island.currentUserCount = static_cast<int>(count->Int(0));
            island.isMine = holdsNow && held->Int(1) == level;
            if (island.isMine) island.getDate = held->Text(2);
            reply.islandList.push_back(island);
        }
        MyIslandInfoClass& mine = reply.myIslandInfo;
        if (holdsNow) {
            mine.hasDomination = true;
            mine.islandLevel = static_cast<int>(held->Int(1));
            mine.dominationTime = held->Text(2);
        } else {
            // The later of a holding lost to another player and one whose season ran out.
            if (auto lost = sql.One("SELECT islandLevel, lostAt FROM island_losses WHERE userNo = ?1", {userNo})) {
                mine.islandLevel = static_cast<int>(lost->Int(0));
                mine.finishedDominationTime = lost->Text(1);
            }
            if (held && SeasonEndOf(held->Text(2)) > mine.finishedDominationTime) {
                mine.islandLevel = static_cast<int>(held->Int(1));
                mine.dominationTime = held->Text(2);
                mine.finishedDominationTime = SeasonEndOf(held->Text(2));
            }
        }
        if (!r.data.empty()) return PackedRecord(reply.islandList[static_cast<size_t>(one.level - 1)]);
        return PackedRecord(reply);
    });
}

using T = eServerAPIType;
const FamilyRoute kRoutes[] = {
    {T::GetIslandInfo, Board, eFamilyAccess::Public},
    {T::RequestIslandDomination, Domination},
    {T::RequestIslandCanFightWithPlayer, CanFightWithPlayer},
    {T::SendIslandBattleWin, BattleWin},
};

}  // namespace

const Family kIslandFamily{kSchema, kRoutes};

int IslandSeasonNow(DevStore& store) {
    return store.Locked([](DevSql& sql) { return CurrentSeason(sql, "island", 1).count; });
}

}  // namespace devserver
