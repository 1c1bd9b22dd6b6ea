// Logs, attendance, account deletion and quests: reports kept per account (bounded), the daily
// attendance count, and the removal of an account with everything stored for it.
#include <algorithm>

#include "DevGuild.h"
#include "DevServer.h"
#include "server/AccountRecords.h"

namespace devserver {

namespace {

constexpr size_t kMaxLog = 4000;
constexpr int64_t kLogsKept = 500;  // of one account, the newest
constexpr int kMaxStreak = 10;

const char* const kLogSchema =
    "CREATE TABLE IF NOT EXISTS logs ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, userNo INTEGER NOT NULL, apiType INTEGER NOT NULL, text TEXT NOT NULL,"
    "  date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS attendance ("
    "  userNo INTEGER PRIMARY KEY, count INTEGER NOT NULL DEFAULT 0, lastDate TEXT NOT NULL DEFAULT '');";

template <eServerAPIType Type>
FamilyAnswer StoreLog(const FamilyRequest& r) {
    if (!TextFits(r.data, kMaxLog, true)) return Refused(413, "log too long");
    return r.store.Locked([&](DevSql& sql) {
        bool stored = sql.Run("INSERT INTO logs (userNo, apiType, text, date) VALUES (?1, ?2, ?3, ?4)",
                              {r.caller.userNo, static_cast<int64_t>(Type), r.data, DevServer::NowText()}) &&
                      sql.Run("DELETE FROM logs WHERE userNo = ?1 AND id <= (SELECT id FROM logs WHERE userNo = ?1"
                              "  ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                              {r.caller.userNo, kLogsKept});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

// Today's attendance: a reward is due when the last one was taken on another day. The date is today at
// 00:00:00, the form the phone compares with its own midnight. The streak goes on from yesterday's
// attendance, up to the tenth day, and starts again at 1 after a missed day.
CheckAttendanceResult Attendance(DevSql& sql, int64_t userNo) {
    CheckAttendanceResult result;
    auto row = sql.One("SELECT count, lastDate, lastDate = datetime(?2, '-1 day') FROM attendance WHERE userNo = ?1",
                       {userNo, Today() + " 00:00:00"});
    const int count = row ? static_cast<int>(row->Int(0)) : 0;
    result.checkAttendanceDate = Today() + " 00:00:00";
    result.canGetReward = !row || row->Text(1) != result.checkAttendanceDate;
    const bool streak = row && row->Int(2) == 1;
    result.attendanceCount = !result.canGetReward ? count : streak ? std::min(count + 1, kMaxStreak) : 1;
    return result;
}

FamilyAnswer CheckAttendance(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) { return PackedRecord(Attendance(sql, r.caller.userNo)); });
}

// The reward is the server's to count: the body only says which check it answers.
FamilyAnswer SetGetAttendanceReward(const FamilyRequest& r) {
    CheckAttendanceResult request;
    if (!ReadBody(r, request)) return Refused(400, "bad attendance");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        CheckAttendanceResult now = Attendance(sql, r.caller.userNo);
        if (!now.canGetReward || request.checkAttendanceDate != now.checkAttendanceDate)
            return Refused(409, "no attendance reward due");
        bool stored = sql.Run("INSERT INTO attendance (userNo, count, lastDate) VALUES (?1, ?2, ?3)"
                              "  ON CONFLICT(userNo) DO UPDATE SET count = excluded.count, lastDate = excluded.lastDate",
                              {r.caller.userNo, static_cast<int64_t>(now.attendanceCount), now.checkAttendanceDate});
        // A member's attendance counts for its guild.
        if (const int64_t guildNo = stored ? GuildOf(sql, r.caller.userNo) : 0)
            stored = AddGuildExperience(sql, guildNo, r.caller.userNo, eGuildExperienceLogType::MemberAttendance, 0);
        return stored ? Ok() : Refused(500, "storage error");
    });
}

// Every row the account owns, in every family's tables. Records another player keeps of a battle with
// it stay theirs (their lists drop the missing name); the purchase records stay, so that a receipt
// cannot be redeemed again; a guild's experience and research stay the guild's.
const char* const kAccountRows[] = {
    "DELETE FROM saves WHERE userNo = ?1",
    "DELETE FROM profiles WHERE userNo = ?1",
    "DELETE FROM mails WHERE userNo = ?1",
    "DELETE FROM logs WHERE userNo = ?1",
    "DELETE FROM island_tickets WHERE userNo = ?1",
    "DELETE FROM attendance WHERE userNo = ?1",
    "DELETE FROM events WHERE userNo = ?1",
    "DELETE FROM contacts WHERE userNo = ?1",
    "DELETE FROM coupon_tries WHERE userNo = ?1",
    "DELETE FROM chats WHERE userNo = ?1 OR toUserNo = ?1",
    "DELETE FROM pvp_standings WHERE userNo = ?1",
    "DELETE FROM pvp_matches WHERE userNo = ?1",
    "DELETE FROM respects WHERE fromUserNo = ?1 OR toUserNo = ?1",
    "DELETE FROM guild_join_requests WHERE userNo = ?1",
    "DELETE FROM guild_positions WHERE userNo = ?1",
    "DELETE FROM guild_battle_tickets WHERE userNo = ?1",
    "DELETE FROM representative_heroes WHERE userNo = ?1",
    "DELETE FROM island_holders WHERE userNo = ?1",
    "DELETE FROM island_guardian_fights WHERE userNo = ?1",
    "DELETE FROM island_first_captures WHERE userNo = ?1",
    "DELETE FROM island_participants WHERE userNo = ?1",
    "DELETE FROM island_free_tickets WHERE userNo = ?1",
    "DELETE FROM island_shields WHERE userNo = ?1",
    "DELETE FROM store_dates WHERE userNo = ?1",
    "DELETE FROM army_lists WHERE userNo = ?1 OR otherNo = ?1",
    "DELETE FROM army_draws WHERE userNo = ?1",
    "DELETE FROM daily_packages WHERE userNo = ?1",
    "DELETE FROM accounts WHERE userNo = ?1",
};

FamilyAnswer DeleteAccount(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const int64_t no = r.caller.userNo;
        if (GuildOf(sql, no) != 0) return Refused(409, "leave the guild first");
        const bool deleted = sql.InTransaction([&] {
            for (const char* statement : kAccountRows)
                if (!sql.Run(statement, {no})) return false;
            return true;
        });
        return deleted ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer CheckPassableQuest(const FamilyRequest&) {
    CheckQuestPassableInfoClass reply;
    reply.canQuestPass = true;
    return PackedRecord(reply);
}

using T = eServerAPIType;
const FamilyRoute kLogRoutes[] = {
    {T::RequestSendError, StoreLog<T::RequestSendError>, eFamilyAccess::Account, eRateKind::Log},
    {T::SendGameLog, StoreLog<T::SendGameLog>, eFamilyAccess::Account, eRateKind::Log},
    {T::SendLog, StoreLog<T::SendLog>, eFamilyAccess::Account, eRateKind::Log},
    {T::SendLogIOS, StoreLog<T::SendLogIOS>, eFamilyAccess::Account, eRateKind::Log},
    {T::CheckAttendance, CheckAttendance},
    {T::SetGetAttendanceReward, SetGetAttendanceReward},
    {T::DeleteAccount, DeleteAccount},
    {T::CheckPassableQuest, CheckPassableQuest},
};

}  // namespace

const Family kLogFamily{kLogSchema, kLogRoutes};

}  // namespace devserver
