// Device change: each account keeps the games-service player that last loaded it (the load's userGID),
// when the load carried the games service's token of that player. A device lists the accounts of its own
// games-service player that live on other devices of its main server, and moves one of them to itself.
// The caller's player is the one its own account was loaded with and proved, never what a request claims,
// so a device cannot list or take another player's accounts by naming that player.
#include "DevFamily.h"
#include "TextBounds.h"
#include "codec/Hmac.h"
#include "phone/GamesService.h"
#include "server/AccountRecords.h"
#include "server/StartupRequests.h"

namespace devserver {

namespace {

const char* const kDeviceSchema =
    "CREATE TABLE IF NOT EXISTS account_players ("
    "  userNo INTEGER PRIMARY KEY, gid TEXT NOT NULL);";

std::string KeptPlayer(DevSql& sql, int64_t userNo) {
    auto row = sql.One("SELECT gid FROM account_players WHERE userNo = ?1", {userNo});
    return row ? row->Text(0) : std::string();
}

// The hero list of a stored save ("" without one).
std::string HeroesOf(const std::string& saveText) {
    SaveDataClass record;
    if (saveText.empty() || !codec::FromJsonText(saveText, record)) return {};
    return record._userCharacterData.value_or("");
}

FamilyAnswer GetAccountList(const FamilyRequest& r) {
    RequestAccountListClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad account list request");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        AccountListClass reply;
        const std::string asked = request.userGID.value_or("");
        if (asked.empty()) return PackedRecord(reply);  // signed out: nobody's accounts
        if (!GamesPlayerProved(r.context.gamesServiceKey, asked, request.userGIDToken.value_or("")))
            return Refused(403, "a games-service id without the service's token");
        // Signed in as the player this account was loaded with, or no list at all.
        const std::string gid = KeptPlayer(sql, r.caller.userNo);
        if (gid.empty() || asked != gid) return PackedRecord(reply);
        auto rows = sql.Query(
            "SELECT a.userNo, a.nickname, COALESCE(f.portrait, 0), COALESCE(s.data, '') FROM accounts a"
            "  JOIN account_players p ON p.userNo = a.userNo"
            "  LEFT JOIN profiles f ON f.userNo = a.userNo LEFT JOIN saves s ON s.userNo = a.userNo"
            "  WHERE a.mainServer = ?1 AND p.gid = ?2 AND a.userID <> ?3 ORDER BY a.userNo",
            {static_cast<int64_t>(r.mainServer), gid, r.caller.userID});
        if (!rows) return Refused(500, "storage error");
        for (const SqlRow& row : *rows) {
            AccountInfoClass info;
            info.userNo = static_cast<int>(row.Int(0));
            info.nickname = row.Text(1);
            info.portrait = static_cast<int>(row.Int(2));
            info.userCharacterData = HeroesOf(row.Text(3));
            reply.accountList.push_back(std::move(info));
        }
        return PackedRecord(reply);
    });
}

// The chosen account takes the caller's server and slot on the caller's device; the caller's own account
// there moves to the device's next free slot of that server, its save with it, so nothing is lost.
FamilyAnswer ChangeDevice(const FamilyRequest& r) {
    RequestChangeDeviceClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad device change");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const int64_t target = request.changeUserNo;
        auto account = sql.One("SELECT mainServer, userID FROM accounts WHERE userNo = ?1", {target});
        if (!account) return Refused(404, "no such account");
        if (account->Int(0) != r.mainServer) return Refused(403, "another main server's account");
        if (account->Text(1) == r.caller.userID) return Refused(400, "already this device's");
        const std::string gid = KeptPlayer(sql, r.caller.userNo);
        if (gid.empty() || KeptPlayer(sql, target) != gid) return Refused(403, "not this player's account");
        const int64_t server = r.caller.server, slot = r.caller.slot;
        const bool moved = sql.InTransaction([&] {
            auto next = sql.One("SELECT MAX(slot) + 1 FROM accounts WHERE mainServer = ?1 AND server = ?2 AND userID = ?3",
                                {static_cast<int64_t>(r.mainServer), server, r.caller.userID});
            return next &&
                   sql.Run("UPDATE accounts SET slot = ?2 WHERE userNo = ?1", {r.caller.userNo, next->Int(0)}) &&
                   sql.Run("UPDATE accounts SET server = ?2, slot = ?3, userID = ?4 WHERE userNo = ?1",
                           {target, server, slot, r.caller.userID});
        });
        return moved ? Ok() : Refused(500, "storage error");
    });
}

using T = eServerAPIType;
const FamilyRoute kDeviceRoutes[] = {
    {T::GetAccountList, GetAccountList},
    {T::ChangeDevice, ChangeDevice},
};

}  // namespace

const Family kDeviceFamily{kDeviceSchema, kDeviceRoutes};

bool GamesPlayerProved(const std::string& key, const std::string& gid, const std::string& token) {
    return !key.empty() && !gid.empty() && GamesPlayerIdFits(gid) &&
           codec::SameSecret(phone::GamesService::TokenFor(key, gid), token);
}

void KeepGamesPlayer(DevStore& store, const FamilyContext& context, int64_t userNo, const std::string& gid,
                     const std::string& token) {
    // A load while signed out, or with an id the service does not vouch for, leaves the account its player.
    if (!GamesPlayerProved(context.gamesServiceKey, gid, token)) return;
    store.Locked([&](DevSql& sql) {
        return sql.Run("INSERT INTO account_players (userNo, gid) VALUES (?1, ?2) "
                       "ON CONFLICT(userNo) DO UPDATE SET gid = excluded.gid",
                       {userNo, gid});
    });
}

}  // namespace devserver
