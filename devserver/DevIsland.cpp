// Resource islands: who holds which island in the running season (a calendar month), the battle logs a
// fight against a holder opens, the capture of a free island and the win over a holder, and the board of
// the season with the caller's own island. The first capture of a season comes with the free shield. A
// holding ends when a player beats its holder or when its season ends. Everything else of the island
// family keeps the generic answer.
#include <algorithm>
#include <charconv>
#include <optional>
#include <fmt/format.h>

#include "DevFamily.h"
#include "DevServer.h"
#include "server/IslandRecords.h"
#include "server/IslandStoreRequests.h"

namespace devserver {

namespace {

constexpr int kMaxIslandLevel = 6;
constexpr int64_t kIslandCapacity = 10;  // holders one island takes

const char* const kIslandSchema =
    "CREATE TABLE IF NOT EXISTS island_holders ("
    "  userNo INTEGER PRIMARY KEY, season INTEGER NOT NULL, islandLevel INTEGER NOT NULL, since TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS island_first_captures ("
    "  userNo INTEGER NOT NULL, season INTEGER NOT NULL, PRIMARY KEY(userNo, season));"
    "CREATE TABLE IF NOT EXISTS island_battles ("
    "  logNo INTEGER PRIMARY KEY AUTOINCREMENT, attackerNo INTEGER NOT NULL, defenderNo INTEGER NOT NULL,"
    "  islandLevel INTEGER NOT NULL, season INTEGER NOT NULL, won INTEGER NOT NULL DEFAULT 0, date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS island_losses ("
    "  userNo INTEGER PRIMARY KEY, islandLevel INTEGER NOT NULL, lostAt TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS island_participants (userNo INTEGER PRIMARY KEY, season INTEGER NOT NULL);"
    // Free tickets spent: battle tickets on one day, the cancel ticket in one season.
    "CREATE TABLE IF NOT EXISTS island_free_tickets ("
    "  userNo INTEGER PRIMARY KEY, battleDay TEXT NOT NULL DEFAULT '', battleUsed INTEGER NOT NULL DEFAULT 0,"
    "  cancelSeason INTEGER NOT NULL DEFAULT 0, cancelUsed INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS island_shields ("
    "  userNo INTEGER PRIMARY KEY, season INTEGER NOT NULL, until TEXT NOT NULL);"
    // The guardian fight the caller was let into, which a capture of that island takes.
    "CREATE TABLE IF NOT EXISTS island_guardian_fights ("
    "  userNo INTEGER PRIMARY KEY, season INTEGER NOT NULL, islandLevel INTEGER NOT NULL);";

constexpr int64_t kFreeBattleTickets = 3;  // a day
constexpr int64_t kFreeCancelTickets = 1;  // a season
constexpr int kPageSize = 10;              // occupants per page of an island's list
constexpr const char* kFreeShield = "+12 hours";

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
    if (reply.appliedFreeShield &&
        !sql.Run("INSERT INTO island_shields (userNo, season, until) VALUES (?1, ?2, datetime(?3, ?4))"
                 "  ON CONFLICT(userNo) DO UPDATE SET season = excluded.season, until = excluded.until",
                 {userNo, season, DevServer::NowText(), std::string(kFreeShield)}))
        return Refused(500, "storage error");
    return PackedRecord(reply);
}

// The end of the holder's shield of this season, "" when it never had one.
std::string ShieldOf(DevSql& sql, int64_t userNo, int64_t season) {
    auto row = sql.One("SELECT until FROM island_shields WHERE userNo = ?1 AND season = ?2", {userNo, season});
    return row ? row->Text(0) : std::string();
}

bool TakesPart(DevSql& sql, int64_t userNo, int64_t season) {
    return sql.One("SELECT 1 FROM island_participants WHERE userNo = ?1 AND season = ?2", {userNo, season})
        .has_value();
}

struct FreeTickets {
    int64_t battle = kFreeBattleTickets;
    int64_t cancel = kFreeCancelTickets;
};

// What is left of the free tickets today and this season.
std::optional<FreeTickets> FreeTicketsOf(DevSql& sql, int64_t userNo, int64_t season) {
    FreeTickets left;
    auto row = sql.One("SELECT battleDay, battleUsed, cancelSeason, cancelUsed FROM island_free_tickets WHERE userNo = ?1",
                       {userNo});
    if (!row) return left;
    if (row->Text(0) == Today()) left.battle = std::max<int64_t>(0, kFreeBattleTickets - row->Int(1));
    if (row->Int(2) == season) left.cancel = std::max<int64_t>(0, kFreeCancelTickets - row->Int(3));
    return left;
}

enum class Spent { Free, Bought, NoTicket, Failed };

// The refusal of a spend that was not paid (Free and Bought pay).
FamilyAnswer UnpaidAnswer(Spent spent) {
    return spent == Spent::NoTicket ? Refused(409, "no ticket left") : Refused(500, "storage error");
}

// Spends a free ticket of the kind when one is left; otherwise a bought one, taken off the bought count the
// phone reported. Without either nothing is spent (NoTicket).
Spent SpendTicket(DevSql& sql, int64_t userNo, int64_t season, eIslandTicketType type) {
    auto left = FreeTicketsOf(sql, userNo, season);
    if (!left) return Spent::Failed;
    const bool battle = type == eIslandTicketType::Battle;
    if ((battle ? left->battle : left->cancel) > 0) {
        const std::string today = Today();
        const bool stored =
            sql.Run("INSERT INTO island_free_tickets (userNo) VALUES (?1) ON CONFLICT DO NOTHING", {userNo}) &&
            (battle ? sql.Run("UPDATE island_free_tickets SET battleUsed = CASE WHEN battleDay = ?2 THEN battleUsed + 1"
                              "  ELSE 1 END, battleDay = ?2 WHERE userNo = ?1",
                              {userNo, today})
                    : sql.Run("UPDATE island_free_tickets SET cancelUsed = CASE WHEN cancelSeason = ?2 THEN cancelUsed + 1"
                              "  ELSE 1 END, cancelSeason = ?2 WHERE userNo = ?1",
                              {userNo, season}));
        return stored ? Spent::Free : Spent::Failed;
    }
    if (!sql.Run("UPDATE island_tickets SET count = count - 1 WHERE userNo = ?1 AND ticketType = ?2 AND purchased = 1"
                 "  AND count > 0",
                 {userNo, static_cast<int64_t>(type)}))
        return Spent::Failed;
    return sql.Changes() == 1 ? Spent::Bought : Spent::NoTicket;  // no row changed: nothing was paid
}

bool Holds(DevSql& sql, int64_t userNo, int64_t season, int level) {
    return sql.One("SELECT 1 FROM island_holders WHERE userNo = ?1 AND season = ?2 AND islandLevel = ?3",
                   {userNo, season, static_cast<int64_t>(level)})
        .has_value();
}

// Leave to fight an island's guardian: only while the island has room and the caller does not hold it;
// the fight costs a battle ticket, and it is what a capture of that island then takes.
FamilyAnswer CanFightWithMonster(const FamilyRequest& r) {
    RequestIslandInfo request;
    if (!ReadBody(r, request) || !ValidLevel(request.level)) return Refused(400, "bad island");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const int64_t season = SeasonNow(sql);
        if (Holds(sql, r.caller.userNo, season, request.level)) return Refused(409, "already held");
        auto held = sql.One("SELECT COUNT(*) FROM island_holders WHERE season = ?1 AND islandLevel = ?2",
                            {season, static_cast<int64_t>(request.level)});
        if (!held) return Refused(500, "storage error");
        if (held->Int(0) >= kIslandCapacity) return Refused(409, "island full");
        const Spent spent = SpendTicket(sql, r.caller.userNo, season, eIslandTicketType::Battle);
        if (spent != Spent::Free && spent != Spent::Bought) return UnpaidAnswer(spent);
        if (!sql.Run("INSERT INTO island_guardian_fights (userNo, season, islandLevel) VALUES (?1, ?2, ?3)"
                     "  ON CONFLICT(userNo) DO UPDATE SET season = excluded.season, islandLevel = excluded.islandLevel",
                     {r.caller.userNo, season, static_cast<int64_t>(request.level)}))
            return Refused(500, "storage error");
        IslandRequestedBattleInfoClass reply;
        reply.usedPurchasedTicket = spent == Spent::Bought;
        return PackedRecord(reply);
    });
}

// One page (of ten, from 1) of an island's occupants, oldest holding first, with their shields; public, as
// every island's list shows them.
FamilyAnswer DetailInfo(const FamilyRequest& r) {
    RequestIslandInfo request;
    if (!ReadBody(r, request) || !ValidLevel(request.level) || request.page < 0) return Refused(400, "bad island");
    const int64_t page = std::max(1, request.page);
    int64_t userNo = 0;  // whose "isMine"; the occupants are public
    if (auto it = r.fields.find("UserNo"); it != r.fields.end())
        std::from_chars(it->second.data(), it->second.data() + it->second.size(), userNo);
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const int64_t season = SeasonNow(sql);
        const int64_t level = request.level;
        auto count = sql.One("SELECT COUNT(*) FROM island_holders WHERE season = ?1 AND islandLevel = ?2",
                             {season, level});
        if (!count) return Refused(500, "storage error");
        IslandDetailInfoClass reply;
        reply.maximumUserCount = static_cast<int>(kIslandCapacity);
        reply.currentUserCount = static_cast<int>(count->Int(0));
        reply.isMine = userNo != 0 && Holds(sql, userNo, season, request.level);
        auto rows = sql.Query(
            "SELECT h.userNo, COALESCE(a.mainServer, 0), COALESCE(a.nickname, ''), COALESCE(p.portrait, 0),"
            "  COALESCE(s.until, ''), h.since FROM island_holders h"
            "  LEFT JOIN accounts a ON a.userNo = h.userNo LEFT JOIN profiles p ON p.userNo = h.userNo"
            "  LEFT JOIN island_shields s ON s.userNo = h.userNo AND s.season = h.season"
            "  WHERE h.season = ?1 AND h.islandLevel = ?2 ORDER BY h.since, h.userNo LIMIT ?3 OFFSET ?4",
            {season, level, static_cast<int64_t>(kPageSize), (page - 1) * kPageSize});
        if (!rows) return Refused(500, "storage error");
        for (const auto& row : *rows) {
            IslandUserInfo user;
            user.userNo = static_cast<int>(row.Int(0));
            user.server = static_cast<int>(row.Int(1));
            user.nickname = row.Text(2);
            user.portrait = static_cast<int>(row.Int(3));
            user.finishedShieldTime = row.Text(4);
            user.getDate = row.Text(5);
            reply.userList.push_back(std::move(user));
        }
        return PackedRecord(reply);
    });
}

// Toggles the caller's part in the running season. Leaving costs the cancel ticket and gives up the island
// held.
FamilyAnswer Participant(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const int64_t season = SeasonNow(sql);
        IslandParticipantResult reply;
        if (!TakesPart(sql, r.caller.userNo, season)) {
            if (!sql.Run("INSERT INTO island_participants (userNo, season) VALUES (?1, ?2)"
                         "  ON CONFLICT(userNo) DO UPDATE SET season = excluded.season",
                         {r.caller.userNo, season}))
                return Refused(500, "storage error");
            reply.participant = true;
            return PackedRecord(reply);
        }
        const Spent spent = SpendTicket(sql, r.caller.userNo, season, eIslandTicketType::Participant);
        if (spent != Spent::Free && spent != Spent::Bought) return UnpaidAnswer(spent);
        if (!sql.Run("DELETE FROM island_participants WHERE userNo = ?1", {r.caller.userNo}) ||
            !sql.Run("DELETE FROM island_holders WHERE userNo = ?1 AND season = ?2", {r.caller.userNo, season}))
            return Refused(500, "storage error");
        reply.usedPurchasedTicket = spent == Spent::Bought;
        return PackedRecord(reply);
    });
}

// The caller's defence log of the running season, newest first. The attacker stays unnamed.
FamilyAnswer DefenceLog(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto rows = sql.Query("SELECT islandLevel, won, date FROM island_battles WHERE defenderNo = ?1 AND season = ?2"
                              "  ORDER BY logNo DESC",
                              {r.caller.userNo, SeasonNow(sql)});
        if (!rows) return Refused(500, "storage error");
        IslandBattleLogDataClass reply;
        for (const auto& row : *rows) {
            IslandBattleLogInfoClass log;
            log.islandLevel = static_cast<int>(row.Int(0));
            log.result = row.Int(1) != 0 ? eBattleResult::Lose : eBattleResult::Win;
            log.date = row.Text(2);
            reply.battleLogList.push_back(std::move(log));
        }
        return PackedRecord(reply);
    });
}

// A free place on the island after a won battle against its guardian: it takes the guardian fight the
// caller was let into on that island this season, and is refused without one or when the island is full.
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
        if (!sql.Run("DELETE FROM island_guardian_fights WHERE userNo = ?1 AND season = ?2 AND islandLevel = ?3",
                     {r.caller.userNo, season, static_cast<int64_t>(request.level)}))
            return Refused(500, "storage error");
        if (sql.Changes() != 1) return Refused(409, "no guardian fight on that island");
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
        auto shielded = sql.One("SELECT ?1 > ?2", {ShieldOf(sql, request.userNo, season), DevServer::NowText()});
        if (!shielded) return Refused(500, "storage error");
        if (shielded->Int(0) != 0) return Refused(409, "shielded");
        auto record = PublicSave(sql, request.userNo);
        if (!record) return Refused(404, "no such player");
        const Spent spent = SpendTicket(sql, r.caller.userNo, season, eIslandTicketType::Battle);
        if (spent != Spent::Free && spent != Spent::Bought) return UnpaidAnswer(spent);
        if (!sql.Run("INSERT INTO island_battles (attackerNo, defenderNo, islandLevel, season, date)"
                     "  VALUES (?1, ?2, ?3, ?4, ?5)",
                     {r.caller.userNo, static_cast<int64_t>(request.userNo), static_cast<int64_t>(request.islandLevel),
                      season, DevServer::NowText()}))
            return Refused(500, "storage error");
        IslandRequestedBattleVsPlayerClass reply;
        reply.usedPurchasedTicket = spent == Spent::Bought;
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
const FamilyRoute kIslandRoutes[] = {
    {T::GetIslandInfo, Board, eFamilyAccess::Public},
    {T::GetIslandDetailInfo, DetailInfo, eFamilyAccess::Public},
    {T::CheckIslandCanFightWithMonster, CanFightWithMonster},
    {T::DoIslandParticipant, Participant},
    {T::IslandBattleLogList, DefenceLog},
    {T::RequestIslandDomination, Domination},
    {T::RequestIslandCanFightWithPlayer, CanFightWithPlayer},
    {T::SendIslandBattleWin, BattleWin},
};

}  // namespace

const Family kIslandFamily{kIslandSchema, kIslandRoutes};

int IslandSeasonNow(DevStore& store) {
    return store.Locked([](DevSql& sql) { return CurrentSeason(sql, "island", 1).count; });
}

void FillIslandHeads(DevStore& store, int64_t userNo, CheckConnectClass& reply) {
    store.Locked([&](DevSql& sql) {
        const int64_t season = SeasonNow(sql);
        reply.islandSeason = static_cast<int>(season);
        if (userNo == 0) return true;
        reply.participateIsland = TakesPart(sql, userNo, season);
        if (auto left = FreeTicketsOf(sql, userNo, season)) {
            reply.islandTicket = static_cast<int>(left->battle);
            reply.islandParticipantTicket = static_cast<int>(left->cancel);
        }
        if (auto lost = sql.One("SELECT MAX(logNo) FROM island_battles WHERE defenderNo = ?1 AND season = ?2 AND won = 1",
                                {userNo, season}))
            reply.myIslandLostLogNo = static_cast<int>(lost->Int(0));
        return true;
    });
}

}  // namespace devserver
