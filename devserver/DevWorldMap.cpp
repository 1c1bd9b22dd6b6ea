// The world map's other players and the daily reports: each player's list of other players' armies (drawn
// from the stored players and kept until it is reset), their stages, the friends of a world-map dungeon,
// the daily package and the ad log. The draw rules are in the README.
#include <algorithm>

#include "DevFamily.h"
#include "DevServer.h"
#include "server/AccountRecords.h"
#include "server/ArmyUserDataClass.h"
#include "server/EventRequests.h"
#include "server/PvPRecords.h"
#include "server/StoreRecords.h"
#include "server/eRealStoreItemID.h"
#include "store/IAPManager.h"

namespace devserver {

namespace {

constexpr int64_t kArmies = 10;  // other players' armies on one player's map
constexpr size_t kMaxFriends = 10;
constexpr size_t kMaxClearedUpdates = 50;
constexpr int kMaxStage = 10000000;
constexpr size_t kMaxAdLog = 200;

const char* const kWorldMapSchema =
    "CREATE TABLE IF NOT EXISTS army_lists ("
    "  userNo INTEGER NOT NULL, slot INTEGER NOT NULL, otherNo INTEGER NOT NULL,"
    "  clearedStageCount INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(userNo, slot));"
    "CREATE TABLE IF NOT EXISTS army_draws ("
    "  userNo INTEGER PRIMARY KEY, resets INTEGER NOT NULL, loadedTime TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS daily_packages ("
    "  userNo INTEGER NOT NULL, packageType INTEGER NOT NULL, lastSentDay TEXT NOT NULL,"
    "  PRIMARY KEY(userNo, packageType));";

// Draws the caller's armies: the other stored players of this main server in order of how near their
// highest cleared stage is to the caller's (then the lower user number), ten of them from the draw's
// offset (each reset moves it on by ten, round the list again past its end).
bool Draw(DevSql& sql, const FamilyRequest& r, int64_t resets) {
    auto mine = sql.One("SELECT realMaxStage FROM profiles WHERE userNo = ?1", {r.caller.userNo});
    auto others = sql.Query("SELECT a.userNo FROM accounts a JOIN saves s ON s.userNo = a.userNo"
                            "  LEFT JOIN profiles p ON p.userNo = a.userNo WHERE a.mainServer = ?1 AND a.userNo != ?2"
                            "  ORDER BY ABS(COALESCE(p.realMaxStage, 0) - ?3), a.userNo",
                            {static_cast<int64_t>(r.mainServer), r.caller.userNo, mine ? mine->Int(0) : int64_t{0}});
    if (!others || !sql.Run("DELETE FROM army_lists WHERE userNo = ?1", {r.caller.userNo})) return false;
    const int64_t count = static_cast<int64_t>(others->size());
    for (int64_t slot = 0; slot < std::min(kArmies, count); ++slot) {
        const int64_t other = (*others)[static_cast<size_t>((resets * kArmies + slot) % count)].Int(0);
        if (!sql.Run("INSERT INTO army_lists (userNo, slot, otherNo) VALUES (?1, ?2, ?3)", {r.caller.userNo, slot, other}))
            return false;
    }
    return sql.Run("INSERT INTO army_draws (userNo, resets, loadedTime) VALUES (?1, ?2, ?3)"
                   "  ON CONFLICT(userNo) DO UPDATE SET resets = excluded.resets, loadedTime = excluded.loadedTime",
                   {r.caller.userNo, resets, DevServer::NowText()});
}

FamilyAnswer ArmyList(DevSql& sql, const FamilyRequest& r) {
    auto drawn = sql.One("SELECT loadedTime FROM army_draws WHERE userNo = ?1", {r.caller.userNo});
    auto rows = sql.Query("SELECT l.slot, l.otherNo, a.nickname, COALESCE(p.portrait, 0), COALESCE(p.realMaxStage, 0),"
                          "  COALESCE(p.currentStage, 0), l.clearedStageCount FROM army_lists l"
                          "  JOIN accounts a ON a.userNo = l.otherNo LEFT JOIN profiles p ON p.userNo = l.otherNo"
                          "  WHERE l.userNo = ?1 ORDER BY l.slot",
                          {r.caller.userNo});
    if (!drawn || !rows) return Refused(500, "storage error");
    ArmyUserDataClass reply;
    reply.loadedStageUserDataTime = drawn->Text(0);
    for (const SqlRow& row : *rows) {
        ArmyUserInfoClass army;
        army.slot = static_cast<int>(row.Int(0));
        army.userNo = static_cast<int>(row.Int(1));
        army.nickname = row.Text(2);  // userID stays empty: another player's device is not handed out
        army.portrait = static_cast<int>(row.Int(3));
        army.realMaxStage = static_cast<int>(row.Int(4));
        army.stage = static_cast<int>(row.Int(5));
        army.clearedStageCount = static_cast<int>(row.Int(6));
        army.getDate = reply.loadedStageUserDataTime;
        reply.armyUserList.push_back(std::move(army));
    }
    return PackedRecord(reply);
}

// The caller's list as drawn before, or a first draw.
FamilyAnswer OtherStageUser(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (!sql.One("SELECT 1 FROM army_draws WHERE userNo = ?1", {r.caller.userNo}) && !Draw(sql, r, 0))
            return Refused(500, "storage error");
        return ArmyList(sql, r);
    });
}

FamilyAnswer ResetOtherStageUser(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto drawn = sql.One("SELECT resets FROM army_draws WHERE userNo = ?1", {r.caller.userNo});
        if (!Draw(sql, r, drawn ? drawn->Int(0) + 1 : 0)) return Refused(500, "storage error");
        return ArmyList(sql, r);
    });
}

FamilyAnswer OtherStageUserUpdate(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto rows = sql.Query("SELECT l.otherNo, COALESCE(p.currentStage, 0) FROM army_lists l"
                              "  LEFT JOIN profiles p ON p.userNo = l.otherNo WHERE l.userNo = ?1 ORDER BY l.slot",
                              {r.caller.userNo});
        if (!rows) return Refused(500, "storage error");
        ArmyUserUpdateDataClass reply;
        for (const SqlRow& row : *rows) reply.armyUserList.push_back({static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1))});
        return PackedRecord(reply);
    });
}

// The cleared-stage counts the map holds for the armies of the caller's own list.
FamilyAnswer ClearStageUpdate(const FamilyRequest& r) {
    RequestArmyUserClearedStageDataClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad update");
    const auto others = request.otherUsers.value_or(std::vector<RequestArmyUserClearedStageInfoClass>{});
    if (others.size() > kMaxClearedUpdates) return Refused(400, "too many armies");
    for (const auto& other : others)
        if (other.clearedStage < 0) return Refused(400, "bad update");
    // One transaction: a refused update changes none of its entries.
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const bool stored = sql.InTransaction([&] {
            for (const auto& other : others)
                if (!sql.Run("UPDATE army_lists SET clearedStageCount = ?3 WHERE userNo = ?1 AND otherNo = ?2",
                             {r.caller.userNo, static_cast<int64_t>(other.userNo), static_cast<int64_t>(other.clearedStage)}))
                    return false;
            return true;
        });
        return stored ? Ok() : Refused(500, "storage error");
    });
}

// The caller's current stage is kept; the answer is the player of this main server furthest on the ladder.
FamilyAnswer StageProgress(const FamilyRequest& r) {
    RequestStageProgressClass request;
    if (!ReadBody(r, request) || request.stage < 1 || request.stage > kMaxStage) return Refused(400, "bad stage");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (!sql.Run("INSERT INTO profiles (userNo, currentStage) VALUES (?1, ?2)"
                     "  ON CONFLICT(userNo) DO UPDATE SET currentStage = excluded.currentStage",
                     {r.caller.userNo, static_cast<int64_t>(request.stage)}))
            return Refused(500, "storage error");
        auto best = sql.One("SELECT p.userNo, a.nickname, p.portrait FROM profiles p JOIN accounts a ON a.userNo = p.userNo"
                            "  WHERE a.mainServer = ?1 ORDER BY p.currentStage DESC, p.userNo LIMIT 1",
                            {static_cast<int64_t>(r.mainServer)});
        SeasonBestUserClass reply;
        if (best) {
            reply.userNo = static_cast<int>(best->Int(0));
            reply.nickname = best->Text(1);
            reply.portrait = static_cast<int>(best->Int(2));
        }
        return PackedRecord(reply);
    });
}

// The public records of the players asked for, of this main server, in the order asked.
FamilyAnswer BattleFriendList(const FamilyRequest& r) {
    RequestWorldMapBattleFriendListClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad friend list");
    const auto asked = request.userNoList.value_or(std::vector<int>{});
    if (asked.size() > kMaxFriends) return Refused(400, "too many friends");
    return r.store.Locked([&](DevSql& sql) {
        WorldMapBattleFriendListClass reply;
        for (int userNo : asked)
            if (sql.One("SELECT 1 FROM accounts WHERE userNo = ?1 AND mainServer = ?2",
                        {static_cast<int64_t>(userNo), static_cast<int64_t>(r.mainServer)}))
                if (auto save = PublicSave(sql, userNo)) reply.userSaveDataList.push_back(std::move(*save));
        return PackedRecord(reply);
    });
}

// The package products of each kind the phone reports: 1 the lite daily package, 0 every other package.
bool BoughtPackage(DevSql& sql, int64_t userNo, int packageType) {
    using R = eRealStoreItemID;
    const std::vector<R> kinds = packageType == 1 ? std::vector<R>{R::LiteDailyJewelPackage}
                                                  : std::vector<R>{R::DailyJewelPackage, R::StarterPackage1,
                                                                   R::StarterPackage2, R::MonthlyPackage,
                                                                   R::RandomMaterialBoxB, R::RandomMaterialBoxC};
    for (R kind : kinds)
        if (sql.One("SELECT 1 FROM billings WHERE userNo = ?1 AND verified = 1 AND productID = ?2",
                    {userNo, IAPManager::StoreIDToProductID(kind)}))
            return true;
    return false;
}

// A bought daily package's reward is due once a day per package kind, to an account whose purchase of
// such a package the server verified.
FamilyAnswer SetSendDailyPackage(const FamilyRequest& r) {
    RequestSetSendDailyPackage request;
    if (!ReadBody(r, request) || (request.packageType != 0 && request.packageType != 1))
        return Refused(400, "bad package");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (!BoughtPackage(sql, r.caller.userNo, request.packageType)) return Refused(403, "no such package bought");
        const std::string today = Today();
        auto sent = sql.One("SELECT lastSentDay FROM daily_packages WHERE userNo = ?1 AND packageType = ?2",
                            {r.caller.userNo, static_cast<int64_t>(request.packageType)});
        SetSendDailyPackageInfo reply;
        reply.needToSendReward = !sent || sent->Text(0) != today;
        if (reply.needToSendReward &&
            !sql.Run("INSERT INTO daily_packages (userNo, packageType, lastSentDay) VALUES (?1, ?2, ?3)"
                     "  ON CONFLICT(userNo, packageType) DO UPDATE SET lastSentDay = excluded.lastSentDay",
                     {r.caller.userNo, static_cast<int64_t>(request.packageType), today}))
            return Refused(500, "storage error");
        return PackedRecord(reply);
    });
}

FamilyAnswer AdLog(const FamilyRequest& r) {
    ADLogInfoClass request;
    if (!ReadBody(r, request) || !TextFits(r.data, kMaxAdLog)) return Refused(400, "bad ad log");
    return r.store.Locked([&](DevSql& sql) {
        bool stored = sql.Run("INSERT INTO logs (userNo, apiType, text, date) VALUES (?1, ?2, ?3, ?4)",
                              {r.caller.userNo, static_cast<int64_t>(eServerAPIType::AdLog), r.data, DevServer::NowText()});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

using T = eServerAPIType;
const FamilyRoute kWorldMapRoutes[] = {
    {T::SetSendDailyPackage, SetSendDailyPackage},
    {T::AdLog, AdLog},
    {T::RequestOtherStageUser, OtherStageUser},
    {T::RequestResetOtherStageUser, ResetOtherStageUser},
    {T::RequestOtherStageUserUpdate, OtherStageUserUpdate},
    {T::RequestOtherStageUserClearStageUpdate, ClearStageUpdate},
    {T::RequestStageProgress, StageProgress},
    {T::RequestWorldMapBattleFriendList, BattleFriendList, eFamilyAccess::Public},
};

}  // namespace

const Family kWorldMapFamily{kWorldMapSchema, kWorldMapRoutes};

}  // namespace devserver
