// Guilds: the guilds of each main server, their members, join requests and gifts (which arrive as mails).
// Every master action is checked against the caller's own account and its place in the guild.
#include "DevFamily.h"
#include "DevServer.h"
#include "server/GuildRecords.h"
#include "server/GuildRequests.h"
#include "server/IslandStoreRequests.h"
#include "server/SaveRecords.h"

namespace devserver {

namespace {

constexpr int64_t kMaxMembers = 30;
constexpr size_t kMaxName = 12, kMaxWelcome = 100, kMaxMessage = 200, kMaxSearch = 20;
constexpr int kMaxGifts = kMaxMembers;
constexpr int kMaxGiftAmount = 1000000;

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS guilds ("
    "  guildNo INTEGER PRIMARY KEY AUTOINCREMENT, mainServer INTEGER NOT NULL, name TEXT NOT NULL,"
    "  welcome TEXT NOT NULL, message TEXT NOT NULL DEFAULT '', mark INTEGER NOT NULL, joinManual INTEGER NOT NULL,"
    "  language INTEGER NOT NULL, masterNo INTEGER NOT NULL, experience INTEGER NOT NULL DEFAULT 0,"
    "  point INTEGER NOT NULL DEFAULT 0, createTime TEXT NOT NULL, UNIQUE(mainServer, name));"
    "CREATE TABLE IF NOT EXISTS guild_members ("
    "  userNo INTEGER PRIMARY KEY, guildNo INTEGER NOT NULL, joinTime TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS guild_join_requests ("
    "  guildNo INTEGER NOT NULL, userNo INTEGER NOT NULL, date TEXT NOT NULL, PRIMARY KEY(guildNo, userNo));";

struct Guild {
    int64_t no = 0, masterNo = 0, mark = 0, experience = 0, point = 0;
    std::string name, welcome, message, createTime;
    bool joinManual = false;
};

std::optional<Guild> FindGuild(DevSql& sql, int64_t guildNo, int mainServer) {
    auto row = sql.One("SELECT guildNo, masterNo, mark, experience, point, name, welcome, message, createTime,"
                       "  joinManual FROM guilds WHERE guildNo = ?1 AND mainServer = ?2",
                       {guildNo, static_cast<int64_t>(mainServer)});
    if (!row) return std::nullopt;
    Guild g;
    g.no = row->Int(0);
    g.masterNo = row->Int(1);
    g.mark = row->Int(2);
    g.experience = row->Int(3);
    g.point = row->Int(4);
    g.name = row->Text(5);
    g.welcome = row->Text(6);
    g.message = row->Text(7);
    g.createTime = row->Text(8);
    g.joinManual = row->Int(9) != 0;
    return g;
}

int64_t MemberCount(DevSql& sql, int64_t guildNo) {
    auto row = sql.One("SELECT COUNT(*) FROM guild_members WHERE guildNo = ?1", {guildNo});
    return row ? row->Int(0) : 0;
}

// Members (or applicants) as the member rows of the replies, in joining order.
std::vector<GuildUserInfo> People(DevSql& sql, const char* select, int64_t guildNo) {
    std::vector<GuildUserInfo> out;
    auto rows = sql.Query(select, {guildNo});
    if (!rows) return out;
    for (const SqlRow& row : *rows) {
        GuildUserInfo info;
        info.index = static_cast<int>(out.size());
        info.userNo = static_cast<int>(row.Int(0));
        info.userNickName = row.Text(1);
        out.push_back(std::move(info));
    }
    return out;
}

std::vector<GuildUserInfo> Members(DevSql& sql, int64_t guildNo) {
    return People(sql,
                  "SELECT m.userNo, a.nickname FROM guild_members m JOIN accounts a ON a.userNo = m.userNo"
                  "  WHERE m.guildNo = ?1 ORDER BY m.joinTime, m.userNo",
                  guildNo);
}

bool Join(DevSql& sql, int64_t guildNo, int64_t userNo) {
    return sql.Run("INSERT INTO guild_members (userNo, guildNo, joinTime) VALUES (?1, ?2, ?3)",
                   {userNo, guildNo, DevServer::NowText()}) &&
           sql.Run("DELETE FROM guild_join_requests WHERE userNo = ?1", {userNo});
}

// Takes a member out; a leaving master hands the guild to the longest-standing member, and the last
// member's leaving closes the guild.
bool Leave(DevSql& sql, const Guild& guild, int64_t userNo) {
    if (!sql.Run("DELETE FROM guild_members WHERE userNo = ?1 AND guildNo = ?2", {userNo, guild.no})) return false;
    if (guild.masterNo != userNo) return true;
    auto next = sql.One("SELECT userNo FROM guild_members WHERE guildNo = ?1 ORDER BY joinTime, userNo LIMIT 1",
                        {guild.no});
    if (next) return sql.Run("UPDATE guilds SET masterNo = ?2 WHERE guildNo = ?1", {guild.no, next->Int(0)});
    return sql.Run("DELETE FROM guild_join_requests WHERE guildNo = ?1", {guild.no}) &&
           sql.Run("DELETE FROM guilds WHERE guildNo = ?1", {guild.no});
}

FamilyAnswer GuildList(const FamilyRequest& r) {
    RequestGuildListClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad guild search");
    std::string search = request.search.value_or("");
    if (!TextFits(search, kMaxSearch, true)) return Refused(400, "search too long");
    // The search text is matched literally: the pattern's own characters are escaped.
    std::string pattern = "%";
    for (char c : search) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto rows = sql.Query(
            "SELECT g.guildNo, g.name, g.mark, g.welcome, g.experience, g.joinManual, g.masterNo, a.nickname,"
            "  (SELECT COUNT(*) FROM guild_members m WHERE m.guildNo = g.guildNo)"
            "  FROM guilds g JOIN accounts a ON a.userNo = g.masterNo"
            "  WHERE g.mainServer = ?1 AND g.name LIKE ?2 ESCAPE '\\' ORDER BY g.experience DESC, g.guildNo LIMIT 50",
            {static_cast<int64_t>(r.mainServer), pattern});
        if (!rows) return Refused(500, "storage error");
        GuildListDataClass reply;
        for (const SqlRow& row : *rows) {
            GuildListInfoClass info;
            info.no = static_cast<int>(row.Int(0));
            info.guildName = row.Text(1);
            info.guildMark = static_cast<int>(row.Int(2));
            info.welcomeText = row.Text(3);
            info.guildExp = static_cast<int>(row.Int(4));
            info.guildManualJoin = row.Int(5) != 0;
            info.guildMasterUserNo = static_cast<int>(row.Int(6));
            info.guildMasterNickName = row.Text(7);
            info.guildMemberCount = static_cast<int>(row.Int(8));
            reply.guildList.push_back(std::move(info));
        }
        return PackedRecord(reply);
    });
}

FamilyAnswer CreateGuild(const FamilyRequest& r) {
    RequestCreateGuildClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad guild");
    std::string name = request.guildName.value_or(""), welcome = request.guildWelcome.value_or("");
    if (!TextFits(name, kMaxName) || !TextFits(welcome, kMaxWelcome, true)) return Refused(400, "name or text too long");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (GuildOf(sql, r.caller.userNo) != 0) return Refused(409, "already in a guild");
        if (sql.One("SELECT 1 FROM guilds WHERE mainServer = ?1 AND name = ?2", {static_cast<int64_t>(r.mainServer), name}))
            return Refused(409, "name taken");
        if (!sql.Run("INSERT INTO guilds (mainServer, name, welcome, mark, joinManual, language, masterNo, createTime)"
                     "  VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                     {static_cast<int64_t>(r.mainServer), name, welcome, static_cast<int64_t>(request.guildMark),
                      static_cast<int64_t>(request.joinManual), static_cast<int64_t>(request.language),
                      r.caller.userNo, DevServer::NowText()}))
            return Refused(500, "storage error");
        return Join(sql, sql.LastId(), r.caller.userNo) ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer ChangeGuild(const FamilyRequest& r) {
    RequestChangeGuildClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad guild");
    std::string welcome = request.guildWelcome.value_or(""), message = request.guildMessage.value_or("");
    if (!TextFits(welcome, kMaxWelcome, true) || !TextFits(message, kMaxMessage, true)) return Refused(400, "text too long");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild || guild->masterNo != r.caller.userNo) return Refused(403, "only the guild master");
        bool stored = sql.Run("UPDATE guilds SET welcome = ?2, message = ?3, mark = ?4, joinManual = ?5 WHERE guildNo = ?1",
                              {guild->no, welcome, message, static_cast<int64_t>(request.guildMark),
                               static_cast<int64_t>(request.joinManual)});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer GuildJoin(const FamilyRequest& r) {
    RequestGuildJoinClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad join");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        RequestGuildJoinResultClass reply;
        reply.result = eRequestGuildJoinResult::Error;
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild || GuildOf(sql, r.caller.userNo) != 0 || MemberCount(sql, guild->no) >= kMaxMembers)
            return PackedRecord(reply);
        if (guild->joinManual) {
            if (sql.Run("INSERT OR REPLACE INTO guild_join_requests (guildNo, userNo, date) VALUES (?1, ?2, ?3)",
                        {guild->no, r.caller.userNo, DevServer::NowText()}))
                reply.result = eRequestGuildJoinResult::SuccessRequestJoin;
        } else if (Join(sql, guild->no, r.caller.userNo)) {
            reply.result = eRequestGuildJoinResult::SuccessJoinImmediately;
        }
        return PackedRecord(reply);
    });
}

FamilyAnswer JoinDecision(const FamilyRequest& r) {
    RequestGuildRequestJoinDecisionClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad decision");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild || guild->masterNo != r.caller.userNo) return Refused(403, "only the guild master");
        RequestGuildRequestJoinDecisionResultClass reply;
        reply.result = eRequestGuildRequestJoinDecisionResult::Error;
        const int64_t applicant = request.userNo;
        if (!sql.One("SELECT 1 FROM guild_join_requests WHERE guildNo = ?1 AND userNo = ?2", {guild->no, applicant}))
            return PackedRecord(reply);
        if (!request.accept) {
            if (sql.Run("DELETE FROM guild_join_requests WHERE guildNo = ?1 AND userNo = ?2", {guild->no, applicant}))
                reply.result = eRequestGuildRequestJoinDecisionResult::SuccessDenial;
            return PackedRecord(reply);
        }
        if (GuildOf(sql, applicant) == 0 && MemberCount(sql, guild->no) < kMaxMembers && Join(sql, guild->no, applicant))
            reply.result = eRequestGuildRequestJoinDecisionResult::SuccessAccept;
        return PackedRecord(reply);
    });
}

FamilyAnswer GuildInfo(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        UserGuildInfoClass reply;
        auto joined = sql.One("SELECT guildNo, joinTime FROM guild_members WHERE userNo = ?1", {r.caller.userNo});
        auto guild = joined ? FindGuild(sql, joined->Int(0), r.mainServer) : std::nullopt;
        if (!guild) return PackedRecord(reply);  // not in a guild: guild number 0
        reply.guildNo = static_cast<int>(guild->no);
        reply.guildMark = static_cast<int>(guild->mark);
        reply.guildName = guild->name;
        reply.guildMessage = guild->message;
        reply.guildWelcome = guild->welcome;
        reply.guildMasterNo = static_cast<int>(guild->masterNo);
        reply.guildExperience = guild->experience;
        reply.guildPoint = static_cast<int>(guild->point);
        reply.guildManualJoin = guild->joinManual;
        reply.joinOrCreateTime = joined->Text(1);
        reply.guildMemerList = Members(sql, guild->no);
        return PackedRecord(reply);
    });
}

FamilyAnswer LeaveGuild(const FamilyRequest& r) {
    RequestLeaveGuild request;
    if (!ReadBody(r, request)) return Refused(400, "bad leave");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild || GuildOf(sql, r.caller.userNo) != guild->no) return Refused(403, "not a member");
        if (request.leaveGuildType == eLeaveGuildType::Self) return Leave(sql, *guild, r.caller.userNo) ? Ok() : Refused(500, "storage error");
        // Banishment: the master, and only of another member of this guild.
        if (guild->masterNo != r.caller.userNo) return Refused(403, "only the guild master");
        if (request.userNo == r.caller.userNo || GuildOf(sql, request.userNo) != guild->no)
            return Refused(400, "not a member to banish");
        return Leave(sql, *guild, request.userNo) ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer SetGuildMaster(const FamilyRequest& r) {
    RequestSetGuildMaster request;
    if (!ReadBody(r, request)) return Refused(400, "bad master change");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild || guild->masterNo != r.caller.userNo) return Refused(403, "only the guild master");
        if (GuildOf(sql, request.userNo) != guild->no) return Refused(400, "not a member");
        bool stored = sql.Run("UPDATE guilds SET masterNo = ?2 WHERE guildNo = ?1", {guild->no, static_cast<int64_t>(request.userNo)});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer JoinRequestList(const FamilyRequest& r) {
    RequestGuildRequestJoinListClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad request list");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild || guild->masterNo != r.caller.userNo) return Refused(403, "only the guild master");
        GuildRequestJoinListClass reply;
        reply.userList = People(sql,
                                "SELECT q.userNo, a.nickname FROM guild_join_requests q"
                                "  JOIN accounts a ON a.userNo = q.userNo WHERE q.guildNo = ?1 ORDER BY q.date, q.userNo",
                                guild->no);
        return PackedRecord(reply);
    });
}

FamilyAnswer GuildDetail(const FamilyRequest& r) {
    RequestGuildDetailInfoClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad detail request");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild) return Refused(404, "no such guild");
        GuildDetailInfoClass reply;
        reply.guildName = guild->name;
        reply.guildMark = static_cast<int>(guild->mark);
        reply.guildMasterNo = static_cast<int>(guild->masterNo);
        reply.guildExp = static_cast<int>(guild->experience);
        reply.memberList = Members(sql, guild->no);
        return PackedRecord(reply);
    });
}

// Each gift goes to another member of the sender's own guild as a mail, handed out by the heartbeat.
FamilyAnswer SendGuildGift(const FamilyRequest& r) {
    RequestSendGuildGiftClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad gift");
    const auto& gifts = request.sendGuildGiftList.value_or(std::vector<SendGuildGiftInfo>{});
    if (gifts.empty() || gifts.size() > static_cast<size_t>(kMaxGifts)) return Refused(400, "no gifts or too many");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const int64_t guildNo = GuildOf(sql, r.caller.userNo);
        if (guildNo == 0) return Refused(403, "not in a guild");
        for (const SendGuildGiftInfo& gift : gifts)
            if (gift.userNo == r.caller.userNo || GuildOf(sql, gift.userNo) != guildNo || gift.amount <= 0 ||
                gift.amount > kMaxGiftAmount || static_cast<int>(gift.assetType) < 0)
                return Refused(400, "a gift to no fellow member");
        for (const SendGuildGiftInfo& gift : gifts) {
            MailInfoClass mail;
            mail.title = r.caller.nickname;
            AssetInfoClass asset;
            asset.assetType = gift.assetType;
            asset.amount = gift.amount;
            mail.assetList.push_back(asset);
            mail.date = DevServer::NowText();
            if (!sql.Run("INSERT INTO mails (userNo, mail) VALUES (?1, ?2)",
                         {static_cast<int64_t>(gift.userNo), codec::ToJsonText(mail)}))
                return Refused(500, "storage error");
        }
        return Ok();
    });
}

using T = eServerAPIType;
const FamilyRoute kRoutes[] = {
    {T::RequestGuildList, GuildList},
    {T::CreateGuild, CreateGuild},
    {T::ChangeGuild, ChangeGuild},
    {T::RequestGuildJoin, GuildJoin},
    {T::RequestGuildRequestJoinDecision, JoinDecision},
    {T::RequestGuildInfo, GuildInfo},
    {T::RequestLeaveGuild, LeaveGuild},
    {T::RequestSetGuildMaster, SetGuildMaster},
    {T::RequestGuildRequestJoinList, JoinRequestList},
    {T::RequestGuildDetailInfo, GuildDetail},
    {T::SendGuildGift, SendGuildGift},
};

}  // namespace

int64_t GuildOf(DevSql& sql, int64_t userNo) {
    auto row = sql.One("SELECT guildNo FROM guild_members WHERE userNo = ?1", {userNo});
    return row ? row->Int(0) : 0;
}

const Family kGuildFamily{kSchema, kRoutes};

}  // namespace devserver
