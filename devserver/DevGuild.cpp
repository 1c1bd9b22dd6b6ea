// Guilds: the guilds of each main server, their members, join requests and gifts (which arrive as mails).
// Every master action is checked against the caller's own account and its place in the guild.
#include "DevGuild.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "DevServer.h"
#include "core/Global.h"
#include "guild/GuildNameRule.h"
#include "server/CommonDefinition.h"
#include "server/GuildRecords.h"
#include "server/GuildRequests.h"
#include "server/IslandStoreRequests.h"
#include "server/SaveRecords.h"

namespace devserver {

namespace {

constexpr int64_t kMaxMembers = CommonDefinition::MAXIMUM_GUILD_MEMBER_COUNT;
constexpr size_t kMaxWelcome = 100, kMaxMessage = 200, kMaxSearch = 20;
// SendGuildGift refuses a list of this length or longer: the buyer is a member too, so at most one
// fewer can receive.
constexpr int kMaxGifts = kMaxMembers;
// Bounds the experience log and also the running research listed for each line.
constexpr int64_t kMaxLogRows = 50;
constexpr int kMaxHeroSlot = 10;
// Research lines are numbered 0 to 63. The bound matters because GuildDetail uses the number as a
// position and grows its lists to fit it.
constexpr int kResearchLines = 64, kMaxResearchLevel = 100, kMaxResearchHours = 72;
constexpr int kMarkCount = 49;  // the marks a guild may carry, 1 to 49

// Some rules are kept by the keys themselves. A player is in one guild at most, because userNo
// alone is the key of guild_members; a guild name is unique within its main server, not across
// them; and a purchase can be entered in guild_gifts once. AUTOINCREMENT keeps the number of a
// closed guild from being given out again, so its logs and research rows, which Leave does not
// delete, cannot attach to a new guild.
const char* const kGuildSchema =
    "CREATE TABLE IF NOT EXISTS guilds ("
    "  guildNo INTEGER PRIMARY KEY AUTOINCREMENT, mainServer INTEGER NOT NULL, name TEXT NOT NULL,"
    "  welcome TEXT NOT NULL, message TEXT NOT NULL DEFAULT '', mark INTEGER NOT NULL, joinManual INTEGER NOT NULL,"
    "  language INTEGER NOT NULL, masterNo INTEGER NOT NULL, experience INTEGER NOT NULL DEFAULT 0,"
    "  point INTEGER NOT NULL DEFAULT 0, createTime TEXT NOT NULL, UNIQUE(mainServer, name));"
    "CREATE TABLE IF NOT EXISTS guild_members ("
    "  userNo INTEGER PRIMARY KEY, guildNo INTEGER NOT NULL, joinTime TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS guild_leaves ("
    "  userNo INTEGER PRIMARY KEY, leaveTime TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS guild_join_requests ("
    "  guildNo INTEGER NOT NULL, userNo INTEGER NOT NULL, date TEXT NOT NULL, PRIMARY KEY(guildNo, userNo));"
    "CREATE TABLE IF NOT EXISTS guild_experience_logs ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, guildNo INTEGER NOT NULL, userNo INTEGER NOT NULL,"
    "  type INTEGER NOT NULL, date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS representative_heroes ("
    "  userNo INTEGER PRIMARY KEY, heroSlot INTEGER NOT NULL, heroUnitID INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS guild_research_levels ("
    "  guildNo INTEGER NOT NULL, researchIndex INTEGER NOT NULL, level INTEGER NOT NULL,"
    "  PRIMARY KEY(guildNo, researchIndex));"
    "CREATE TABLE IF NOT EXISTS guild_research_runs ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, guildNo INTEGER NOT NULL, userNo INTEGER NOT NULL,"
    "  researchIndex INTEGER NOT NULL, hours INTEGER NOT NULL, start TEXT NOT NULL, finish TEXT NOT NULL,"
    "  done INTEGER NOT NULL DEFAULT 0);"
    // The purchases whose guild gift was handed out.
    "CREATE TABLE IF NOT EXISTS guild_gifts ("
    "  billingNo INTEGER PRIMARY KEY, userNo INTEGER NOT NULL, date TEXT NOT NULL);";

// Fails when the player is already in a guild, through the key of guild_members. On success all of
// the player's join requests go, to other guilds as well, so no other master can accept them
// later. Room in the guild and the rejoin wait are for the caller to check first.
bool Join(DevSql& sql, int64_t guildNo, int64_t userNo) {
    return sql.Run("INSERT INTO guild_members (userNo, guildNo, joinTime) VALUES (?1, ?2, ?3)",
                   {userNo, guildNo, DevServer::NowText()}) &&
           sql.Run("DELETE FROM guild_join_requests WHERE userNo = ?1", {userNo});
}

// Takes a member out; a leaving master hands the guild to the longest-standing member, and the last
// member's leaving closes the guild.
bool Leave(DevSql& sql, const Guild& guild, int64_t userNo) {
    // The member's row goes first, so that the search for a new master below cannot find the one
    // who is leaving.
    if (!sql.Run("DELETE FROM guild_members WHERE userNo = ?1 AND guildNo = ?2", {userNo, guild.no})) return false;
    // The time of the leave starts the wait before the next join or creation (sent while in no guild).
    if (!sql.Run("INSERT INTO guild_leaves (userNo, leaveTime) VALUES (?1, ?2)"
                 "  ON CONFLICT(userNo) DO UPDATE SET leaveTime = excluded.leaveTime",
                 {userNo, DevServer::NowText()}))
        return false;
    // The guild was read before the leave, so masterNo still names the master of that moment. For
    // any other member nothing more is to be done.
    if (guild.masterNo != userNo) return true;
    // Equal join times are settled by the smaller userNo: if players 7 and 4 both joined at 10:00,
    // player 4 takes over. Members lists the guild in this same order.
    auto next = sql.One("SELECT userNo FROM guild_members WHERE guildNo = ?1 ORDER BY joinTime, userNo LIMIT 1",
                        {guild.no});
    if (next) return sql.Run("UPDATE guilds SET masterNo = ?2 WHERE guildNo = ?1", {guild.no, next->Int(0)});
    // Nobody is left, so the open join requests go together with the guild.
    return sql.Run("DELETE FROM guild_join_requests WHERE guildNo = ?1", {guild.no}) &&
           sql.Run("DELETE FROM guilds WHERE guildNo = ?1", {guild.no});
}

// A name fits where the creation window lets it through: its printed width, with a bound on the characters
// for the request's sake (the narrowest printable character lets 20 through).
constexpr size_t kMaxNameChars = 20;
bool NameFits(const std::string& name) { return TextFits(name, kMaxNameChars) && GuildNameRule::NameFits(name); }

// Joining or founding waits 10 hours after the last leave.
bool InRejoinDelay(DevSql& sql, int64_t userNo) {
    // The times are compared as text, which works because datetime() writes "yyyy-MM-dd HH:mm:ss",
    // a form that sorts by time; leaveTime has to be stored that way too. With a wait of 10 hours
    // and 12:00 now, the limit is 02:00: a leave at 03:00 still blocks, one at exactly 02:00 no
    // longer does.
    return sql.One("SELECT 1 FROM guild_leaves WHERE userNo = ?1 AND leaveTime > datetime(?2, ?3)",
                   {userNo, DevServer::NowText(), fmt::format("-{} hours", CommonDefinition::GUILD_REJOIN_DELAY_HOUR)})
        .has_value();
}

FamilyAnswer GuildList(const FamilyRequest& r) {
    RequestGuildListClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad guild search");
    std::string search = request.search.value_or("");
    if (!TextFits(search, kMaxSearch, true)) return Refused(400, "search too long");
    // The search text is matched literally: the pattern's own characters are escaped.
    std::string pattern = "%";
    // The search "5%_a" becomes the pattern "%5\%\_a%". The backslash is escaped too, as it is the
    // ESCAPE character of the query. Going byte by byte does no harm to UTF-8, since these three
    // characters never occur inside a longer sequence. An empty search gives "%%", which matches
    // every name.
    for (char c : search) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        // The join with accounts supplies the master's nickname and also leaves out a guild whose
        // master has no account row. The most experienced guilds come first, and the older guild
        // wins a tie.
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
    if (!NameFits(name) || !TextFits(welcome, kMaxWelcome, true)) return Refused(400, "name or text too long");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        // These checks give the player a reason. The keys of the tables would refuse a second
        // membership or a taken name as well, but that would come back as a storage error.
        if (GuildOf(sql, r.caller.userNo) != 0) return Refused(409, "already in a guild");
        if (InRejoinDelay(sql, r.caller.userNo)) return Refused(409, "left a guild less than 10 hours ago");
        if (sql.One("SELECT 1 FROM guilds WHERE mainServer = ?1 AND name = ?2", {static_cast<int64_t>(r.mainServer), name}))
            return Refused(409, "name taken");
        // Message, experience and points are not named here and start from their column defaults,
        // an empty text and 0.
        if (!sql.Run("INSERT INTO guilds (mainServer, name, welcome, mark, joinManual, language, masterNo, createTime)"
                     "  VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                     {static_cast<int64_t>(r.mainServer), name, welcome, static_cast<int64_t>(request.guildMark),
                      static_cast<int64_t>(request.joinManual), static_cast<int64_t>(request.language),
                      r.caller.userNo, DevServer::NowText()}))
            return Refused(500, "storage error");
        // LastId is read before Join inserts anything, so it is the new guild's number. The
        // founder needs a member row as well: GuildOf looks at guild_members and not at masterNo.
        return Join(sql, sql.LastId(), r.caller.userNo) ? Ok() : Refused(500, "storage error");
    });
}

// Writes all four settings at once, so a text absent from the request is stored as empty and
// replaces the old one. Name and language cannot be changed here.
FamilyAnswer ChangeGuild(const FamilyRequest& r) {
    RequestChangeGuildClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad guild");
    std::string welcome = request.guildWelcome.value_or(""), message = request.guildMessage.value_or("");
    if (!TextFits(welcome, kMaxWelcome, true) || !TextFits(message, kMaxMessage, true)) return Refused(400, "text too long");
    if (request.guildMark < 1 || request.guildMark > kMarkCount) return Refused(400, "no such mark");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        // FindGuild also matches the main server, so a guild of another one looks the same as no
        // guild and gets the same refusal.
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
        // The result starts as Error and is raised only after a write has succeeded, so each
        // refusal below is a normal 200 answer carrying Error.
        reply.result = eRequestGuildJoinResult::Error;
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        // The guild is tested first because the member count reads it. Counting and joining happen
        // under one Locked call, so two players cannot both take the last place.
        if (!guild || GuildOf(sql, r.caller.userNo) != 0 || MemberCount(sql, guild->no) >= kMaxMembers ||
            InRejoinDelay(sql, r.caller.userNo))
            return PackedRecord(reply);
        if (guild->joinManual) {
            // Asking the same guild again replaces the row instead of failing on its key. The new
            // date moves the player to the end of the master's list, which is sorted by date.
            if (sql.Run("INSERT OR REPLACE INTO guild_join_requests (guildNo, userNo, date) VALUES (?1, ?2, ?3)",
                        {guild->no, r.caller.userNo, DevServer::NowText()}))
                reply.result = eRequestGuildJoinResult::SuccessRequestJoin;
        } else if (Join(sql, guild->no, r.caller.userNo)) {
            reply.result = eRequestGuildJoinResult::SuccessJoinImmediately;
        }
        return PackedRecord(reply);
    });
}

// Accepts or denies one applicant. A caller who is not the master gets a 403, while a decision
// that cannot be carried out answers 200 with the result Error.
FamilyAnswer JoinDecision(const FamilyRequest& r) {
    RequestGuildRequestJoinDecisionClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad decision");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild || guild->masterNo != r.caller.userNo) return Refused(403, "only the guild master");
        RequestGuildRequestJoinDecisionResultClass reply;
        reply.result = eRequestGuildRequestJoinDecisionResult::Error;
        const int64_t applicant = request.userNo;
        // Without this test a master could pull in a player who never asked.
        if (!sql.One("SELECT 1 FROM guild_join_requests WHERE guildNo = ?1 AND userNo = ?2", {guild->no, applicant}))
            return PackedRecord(reply);
        if (!request.accept) {
            if (sql.Run("DELETE FROM guild_join_requests WHERE guildNo = ?1 AND userNo = ?2", {guild->no, applicant}))
                reply.result = eRequestGuildRequestJoinDecisionResult::SuccessDenial;
            return PackedRecord(reply);
        }
        // Checked again because the guild may have filled up since the request was made. In that
        // case the request is kept and can be accepted once a place is free. Join removes it on
        // success, so there is no delete here.
        if (GuildOf(sql, applicant) == 0 && MemberCount(sql, guild->no) < kMaxMembers && Join(sql, guild->no, applicant))
            reply.result = eRequestGuildRequestJoinDecisionResult::SuccessAccept;
        return PackedRecord(reply);
    });
}

FamilyAnswer GuildInfo(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        UserGuildInfoClass reply;
        // Read directly rather than through GuildOf, because the join time is needed as well.
        auto joined = sql.One("SELECT guildNo, joinTime FROM guild_members WHERE userNo = ?1", {r.caller.userNo});
        auto guild = joined ? FindGuild(sql, joined->Int(0), r.mainServer) : std::nullopt;
        if (!guild) {  // not in a guild: guild number 0, with the time of the last leave ("" for none)
            if (auto left = sql.One("SELECT leaveTime FROM guild_leaves WHERE userNo = ?1", {r.caller.userNo}))
                reply.joinOrCreateTime = left->Text(0);
            return PackedRecord(reply);
        }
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
        // value_or returns a vector of its own, which the loop keeps alive. A reference into the
        // temporary optional would be gone before the first row was read. A failed query simply
        // leaves the levels empty.
        for (const SqlRow& row : sql.Query("SELECT researchIndex, level FROM guild_research_levels WHERE guildNo = ?1"
                                           "  ORDER BY researchIndex",
                                           {guild->no})
                                     .value_or(std::vector<SqlRow>{})) {
            const size_t index = static_cast<size_t>(row.Int(0));
            if (reply.masterResearchLevel.size() <= index) reply.masterResearchLevel.resize(index + 1);
            reply.masterResearchLevel[index] = static_cast<int>(row.Int(1));
        }
        reply.battleTicketCount = GuildBattleTicketsLeft(sql, r.caller.userNo);
        reply.eliteSquad = EliteSquad(sql, guild->no);
        return PackedRecord(reply);
    });
}

// Serves both leaving and banishing. Any type other than Self is handled as a banishment and needs
// the master.
FamilyAnswer LeaveGuild(const FamilyRequest& r) {
    RequestLeaveGuild request;
    if (!ReadBody(r, request)) return Refused(400, "bad leave");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild || GuildOf(sql, r.caller.userNo) != guild->no) return Refused(403, "not a member");
        if (request.leaveGuildType == eLeaveGuildType::Self) return Leave(sql, *guild, r.caller.userNo) ? Ok() : Refused(500, "storage error");
        // Banishment: the master, and only of another member of this guild.
        if (guild->masterNo != r.caller.userNo) return Refused(403, "only the guild master");
        // A master cannot banish itself; it leaves through the Self branch, where the guild is
        // handed on.
        if (request.userNo == r.caller.userNo || GuildOf(sql, request.userNo) != guild->no)
            return Refused(400, "not a member to banish");
        // The one banished is not the master, so Leave hands nothing over. It does record the
        // time, so a banished player waits before the next guild just like one who left.
        return Leave(sql, *guild, request.userNo) ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer SetGuildMaster(const FamilyRequest& r) {
    RequestSetGuildMaster request;
    if (!ReadBody(r, request)) return Refused(400, "bad master change");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild || guild->masterNo != r.caller.userNo) return Refused(403, "only the guild master");
        // The new master must already be a member, since the handover in Leave and the master
        // checks take the master to be one of the guild. Naming oneself passes and changes
        // nothing.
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
        // Uses the same columns and joins as Members, so People can read both results. The oldest
        // request comes first.
        reply.userList = People(sql,
                                GUILD_PERSON_COLUMNS " FROM guild_join_requests q JOIN accounts a ON a.userNo = q.userNo"
                                GUILD_PERSON_JOINS " WHERE q.guildNo = ?1 ORDER BY q.date, q.userNo",
                                guild->no);
        return PackedRecord(reply);
    });
}

// Needs no membership: any account of the same main server may look at a guild by its number.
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
        reply.eliteSquad = EliteSquad(sql, guild->no);
        // The research as anybody may see it: the master lines' levels and the member lines' finished hours,
        // each at the position of its line.
        auto levels = sql.Query("SELECT researchIndex, level FROM guild_research_levels WHERE guildNo = ?1"
                                "  AND researchIndex >= 0 AND researchIndex < ?2 ORDER BY researchIndex",
                                {guild->no, int64_t{kResearchLines}});
        // Counts finished runs only. A run whose time is over joins the sum once FinishResearch
        // has marked it, which happens when a member opens ResearchInfo.
        auto lines = sql.Query("SELECT researchIndex, SUM(hours) FROM guild_research_runs WHERE guildNo = ?1"
                               "  AND done = 1 AND researchIndex >= 0 AND researchIndex < ?2"
                               "  GROUP BY researchIndex ORDER BY researchIndex",
                               {guild->no, int64_t{kResearchLines}});
        if (!levels || !lines) return Refused(500, "storage error");
        for (const SqlRow& row : *levels) {
            const auto at = static_cast<size_t>(row.Int(0));
            if (reply.masterResearchList.size() <= at) reply.masterResearchList.resize(at + 1);
            reply.masterResearchList[at] = {static_cast<int>(at), static_cast<int>(row.Int(1))};
        }
        // The two lists are filled independently and may end up with different lengths, as each
        // reaches only as far as its own highest line.
        for (const SqlRow& row : *lines) {
            const auto at = static_cast<size_t>(row.Int(0));
            if (reply.userResearchList.size() <= at) reply.userResearchList.resize(at + 1);
            // Sets only the index and the hours; the other fields of the entry stay at their
            // defaults.
            reply.userResearchList[at].index = static_cast<int>(at);
            reply.userResearchList[at].exp = static_cast<int>(row.Int(1));
        }
        return PackedRecord(reply);
    });
}

// The jewel packages sold as guild gifts, by product, with the jewels they hold.
struct GiftProduct {
    // Compared as text with the productID of the purchase, so it must be spelled exactly as the
    // billing stores it.
    const char* product;
    // The whole package, before it is divided among the buyer and the receivers.
    int jewels;
};
const GiftProduct kGiftProducts[] = {
    {Global::JEWEL3, 1100}, {Global::JEWEL4, 3500}, {Global::JEWEL5, 10000}, {Global::JEWEL6, 25000}};

// A guild gift is shared from the caller's own verified purchase of a gift package, once per purchase. The
// list only names the fellow members asked for (the buyer is always one more, and takes its share by a mail
// of the phone's own); the server gives each ⌈jewels ÷ receivers⌉, the share the phone shows, so up to
// receivers − 1 jewels more than were bought go out. A purchase already shared answers OK and sends nothing.
FamilyAnswer SendGuildGift(const FamilyRequest& r) {
    RequestSendGuildGiftClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad gift");
    // value_or returns a new vector by value, and binding it to a const reference keeps it alive
    // to the end of the handler, through the lambda that reads it. An absent list counts as an
    // empty one.
    const auto& gifts = request.sendGuildGiftList.value_or(std::vector<SendGuildGiftInfo>{});
    if (gifts.size() >= static_cast<size_t>(kMaxGifts)) return Refused(400, "too many gifts");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const int64_t guildNo = GuildOf(sql, r.caller.userNo);
        if (guildNo == 0) return Refused(403, "not in a guild");
        // The row must be the caller's own and verified. The product is read from it and not from
        // the request, so the client cannot choose a larger package.
        auto billing = sql.One("SELECT productID FROM billings WHERE billingNo = ?1 AND userNo = ?2 AND verified = 1",
                               {static_cast<int64_t>(request.billingNo), r.caller.userNo});
        if (!billing) return Refused(403, "no verified purchase of the caller");
        const std::string product = billing->Text(0);
        const auto package = std::find_if(std::begin(kGiftProducts), std::end(kGiftProducts),
                                          [&](const GiftProduct& p) { return product == p.product; });
        if (package == std::end(kGiftProducts)) return Refused(400, "not a guild gift package");
        std::vector<int64_t> receivers;
        // The whole list is checked before anything is written, and one wrong entry refuses it
        // all. A repeated player is refused too: it would get two mails and also raise the number
        // of shares, making everyone's smaller.
        for (const SendGuildGiftInfo& gift : gifts) {
            const int64_t userNo = gift.userNo;
            if (userNo == r.caller.userNo || GuildOf(sql, userNo) != guildNo ||
                std::find(receivers.begin(), receivers.end(), userNo) != receivers.end())
                return Refused(400, "a gift to no fellow member");
            receivers.push_back(userNo);
        }
        // A client that repeats a request after losing the answer gets OK again and no second
        // round of mails goes out.
        if (sql.One("SELECT 1 FROM guild_gifts WHERE billingNo = ?1", {static_cast<int64_t>(request.billingNo)}))
            return Ok();
        // One is added for the buyer. Jewel package 1100 with two receivers makes three shares:
        // (1100 + 2) / 3 = 367, together 1101. With an empty list the one share is the full 1100
        // and no mail is sent, yet the purchase is still recorded as shared.
        const int64_t n = static_cast<int64_t>(receivers.size()) + 1;
        const int share = static_cast<int>((package->jewels + n - 1) / n);
        MailInfoClass mail;
        // The title carries the buyer's nickname. The mail is the same for each receiver, so it is
        // built and turned into JSON once.
        mail.title = r.caller.nickname;
        AssetInfoClass asset;
        asset.assetType = eAssetType::Jewel;
        asset.amount = share;
        mail.assetList.push_back(asset);
        mail.date = DevServer::NowText();
        const std::string mailJson = codec::ToJsonText(mail);
        // The mark on the purchase and the mails belong together. Marking without mailing would
        // lose the gift for good, as the next try would find the mark; mailing without marking
        // would let it be sent again.
        const bool stored = sql.InTransaction([&] {
            if (!sql.Run("INSERT INTO guild_gifts (billingNo, userNo, date) VALUES (?1, ?2, ?3)",
                         {static_cast<int64_t>(request.billingNo), r.caller.userNo, mail.date}))
                return false;
            for (int64_t userNo : receivers)
                if (!sql.Run("INSERT INTO mails (userNo, mail) VALUES (?1, ?2)", {userNo, mailJson})) return false;
            return true;
        });
        return stored ? Ok() : Refused(500, "storage error");
    });
}

// ---- experience, representative hero, research and attendance

FamilyAnswer ExperienceLog(const FamilyRequest& r) {
    // The route is public, so the guild is the one named in the body and the caller is not looked
    // at.
    RequestGuildExperienceLogClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad log request");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = FindGuild(sql, request.guildNo, r.mainServer);
        if (!guild) return Refused(404, "no such guild");
        // The LEFT JOIN keeps entries of players without an account row, with an empty nickname.
        // The id decides the order, so entries written in the same second still come newest first.
        auto rows = sql.Query("SELECT l.userNo, COALESCE(a.nickname, ''), l.type, l.date FROM guild_experience_logs l"
                              "  LEFT JOIN accounts a ON a.userNo = l.userNo WHERE l.guildNo = ?1"
                              "  ORDER BY l.id DESC LIMIT ?2",
                              {guild->no, kMaxLogRows});
        if (!rows) return Refused(500, "storage error");
        GuildExperienceLogDataClass reply;
        for (const SqlRow& row : *rows) {
            GuildExperienceLogClass log;
            log.userNo = static_cast<int>(row.Int(0));
            log.nickname = row.Text(1);
            log.guildExpLogType = static_cast<eGuildExperienceLogType>(row.Int(2));
            log.logTime = row.Text(3);
            reply.logList.push_back(std::move(log));
        }
        return PackedRecord(reply);
    });
}

FamilyAnswer ChangeRepresentationHero(const FamilyRequest& r) {
    RequestChangeRepresentationHeroClass request;
    // The slot is tested only after ReadBody has succeeded, which the order of the conditions
    // ensures. Slots 0 to 10 are accepted, both ends included.
    if (!ReadBody(r, request) || request.heroSlot < 0 || request.heroSlot > kMaxHeroSlot)
        return Refused(400, "bad hero choice");
    return r.store.Locked([&](DevSql& sql) {
        // One row per player: a later choice overwrites the earlier one instead of failing on the
        // key.
        bool stored = sql.Run("INSERT INTO representative_heroes (userNo, heroSlot, heroUnitID) VALUES (?1, ?2, ?3)"
                              "  ON CONFLICT(userNo) DO UPDATE SET heroSlot = excluded.heroSlot,"
                              "  heroUnitID = excluded.heroUnitID",
                              {r.caller.userNo, static_cast<int64_t>(request.heroSlot),
                               static_cast<int64_t>(request.heroUnitID)});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

// Member research that has run its time is done: its hours count for the line and the guild gains.
bool FinishResearch(DevSql& sql, int64_t guildNo) {
    // No timer finishes research. Runs that are due are found when a member opens the research
    // page, through ResearchInfo. The finish time is compared as text, so it must have the same
    // form as NowText; a run that ends this very second counts as due.
    auto due = sql.Query("SELECT id, userNo FROM guild_research_runs WHERE guildNo = ?1 AND done = 0 AND finish <= ?2",
                         {guildNo, DevServer::NowText()});
    if (!due) return false;
    // Setting done is what keeps a run from being rewarded twice, as the query above takes only
    // rows with done = 0. The gain is experience, logged under the member who ran the research;
    // the 0 means that no guild points are added. The loop stops at the first failed write.
    for (const SqlRow& run : *due)
        if (!sql.Run("UPDATE guild_research_runs SET done = 1 WHERE id = ?1", {run.Int(0)}) ||
            !AddGuildExperience(sql, guildNo, run.Int(1), eGuildExperienceLogType::ResearchCompleted, 0))
            return false;
    return true;
}

FamilyAnswer ResearchInfo(const FamilyRequest& r) {
    RequestGuildInfoClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad research request");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        // Answers for the caller's own guild only, so a wrong number and a foreign guild end in
        // the same refusal.
        auto guild = OwnGuild(sql, r, request.guildNo);
        if (!guild) return Refused(403, "not a member of that guild");
        // Has to run before the queries below. Otherwise a run that is over would still be listed
        // as running and its hours would be missing from the sum.
        if (!FinishResearch(sql, guild->no)) return Refused(500, "storage error");
        UserGuildResearchInfoClass reply;
        auto levels = sql.Query("SELECT researchIndex, level FROM guild_research_levels WHERE guildNo = ?1"
                                "  ORDER BY researchIndex",
                                {guild->no});
        // MAX works here as a pick: each row but the caller's own running one gives '', which
        // sorts before any time. A line with finished runs of 24 and 8 hours and the caller's
        // running one of 12 gives 32 hours and the start of that run, or '' if the caller has none
        // there.
        auto lines = sql.Query("SELECT researchIndex, SUM(CASE WHEN done = 1 THEN hours ELSE 0 END),"
                               "  MAX(CASE WHEN done = 0 AND userNo = ?2 THEN start ELSE '' END)"
                               "  FROM guild_research_runs WHERE guildNo = ?1 GROUP BY researchIndex ORDER BY researchIndex",
                               {guild->no, r.caller.userNo});
        if (!levels || !lines) return Refused(500, "storage error");
        // Each entry names its line, so unlike in GuildDetail the list has no filler for lines
        // never raised.
        for (const SqlRow& row : *levels)
            reply.masterResearchList.push_back({static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1))});
        for (const SqlRow& line : *lines) {
            UserGuildResearchUserInfoClass info;
            info.index = static_cast<int>(line.Int(0));
            info.exp = static_cast<int>(line.Int(1));
            info.startResearchTime = line.Text(2);
            // Asked once for each line that has any run, finished or not. The newest runs come
            // first, and a run without an account row is left out.
            auto runs = sql.Query("SELECT r.userNo, a.nickname, COALESCE(p.portrait, 0), r.start, r.finish"
                                  "  FROM guild_research_runs r JOIN accounts a ON a.userNo = r.userNo"
                                  "  LEFT JOIN profiles p ON p.userNo = r.userNo"
                                  "  WHERE r.guildNo = ?1 AND r.researchIndex = ?2 AND r.done = 0"  // runs going on
                                  "  ORDER BY r.id DESC LIMIT ?3",
                                  {guild->no, line.Int(0), kMaxLogRows});
            // If this query fails the line is still sent, with its hours and an empty list of
            // runs.
            for (const SqlRow& run : runs.value_or(std::vector<SqlRow>{})) {
                UserGuildResearchUserLogInfoClass log;
                log.userNo = static_cast<int>(run.Int(0));
                log.nickname = run.Text(1);
                log.portraitIndex = static_cast<int>(run.Int(2));
                log.researchIndex = info.index;
                log.startResearchTime = run.Text(3);
                log.finishResearchTime = run.Text(4);
                info.logList.push_back(std::move(log));
            }
            reply.userResearchList.push_back(std::move(info));
        }
        return PackedRecord(reply);
    });
}

// Master research: the master pays the next level from the guild's points, at least 100 points per level
// whatever the client names. Member research: one running line per member, of 1 to 72 hours.
FamilyAnswer ResearchLevelUp(const FamilyRequest& r) {
    RequestGuildResearchLevelUpClass request;
    if (!ReadBody(r, request) || request.researchIndex < 0 || request.researchIndex >= kResearchLines)
        return Refused(400, "bad research");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto guild = OwnGuild(sql, r, request.guildNo);
        if (!guild) return Refused(403, "not a member of that guild");
        GuildResearchLevelUpResultClass reply;
        // Set before any branch, so a refusal with status 200 carries Error together with the
        // points the guild still has.
        reply.result = eResultLevelUpResult::Error;
        reply.remainGuildPoint = static_cast<int>(guild->point);
        const int64_t index = request.researchIndex;
        if (request.researchType == eResearchType::Master) {
            if (guild->masterNo != r.caller.userNo) return Refused(403, "only the guild master");
            auto row = sql.One("SELECT level FROM guild_research_levels WHERE guildNo = ?1 AND researchIndex = ?2",
                               {guild->no, index});
            // A line never raised has no row and counts as level 0.
            const int64_t level = row ? row->Int(0) : 0;
            // At level 100 the answer is Error and nothing is paid.
            if (level >= kMaxResearchLevel) return PackedRecord(reply);
            // Going from level 4 to 5 costs at least 500. A client that names 300 pays 500, one
            // that names 800 pays 800, and a negative amount has no effect.
            const int64_t cost = std::max<int64_t>(request.needGuildPointAmount, 100 * (level + 1));
            if (guild->point < cost) {
                reply.result = eResultLevelUpResult::NotEnoughGuildPoint;
                return PackedRecord(reply);
            }
            // The points are taken before the level is stored, and both fall under the same Locked
            // call as the check above, so the balance that was tested is the one that is charged.
            if (!sql.Run("UPDATE guilds SET point = point - ?2 WHERE guildNo = ?1", {guild->no, cost}) ||
                !sql.Run("INSERT INTO guild_research_levels (guildNo, researchIndex, level) VALUES (?1, ?2, ?3)"
                         "  ON CONFLICT(guildNo, researchIndex) DO UPDATE SET level = excluded.level",
                         {guild->no, index, level + 1}))
                return Refused(500, "storage error");
            reply.result = eResultLevelUpResult::Ok;
            // Worked out from the balance read at the start, which saves reading the guild again.
            reply.remainGuildPoint = static_cast<int>(guild->point - cost);
            return PackedRecord(reply);
        }
        // What remains is member research. It costs no points, only time, so the hours are what
        // needs a bound. Any other research type ends here as well.
        if (request.researchType != eResearchType::User || request.needResearchHour < 1 ||
            request.needResearchHour > kMaxResearchHours)
            return Refused(400, "bad research");
        // Looks for the player and not for the line or guild, so one open run anywhere blocks a
        // new one. ResearchInfo depends on this when it picks a single start time.
        if (sql.One("SELECT 1 FROM guild_research_runs WHERE userNo = ?1 AND done = 0", {r.caller.userNo}))
            return PackedRecord(reply);  // one running research per member
        // Kept in a variable so that the stored start, the finish worked out from it and the time
        // sent to the client are the same moment.
        const std::string start = DevServer::NowText();
        // SQLite adds the hours and carries them over midnight: a start at 20:00 with 8 hours
        // finishes at 04:00 the next day. The result has the text form that FinishResearch
        // compares with.
        if (!sql.Run("INSERT INTO guild_research_runs (guildNo, userNo, researchIndex, hours, start, finish)"
                     "  VALUES (?1, ?2, ?3, ?4, ?5, datetime(?5, ?6))",
                     {guild->no, r.caller.userNo, index, static_cast<int64_t>(request.needResearchHour), start,
                      fmt::format("+{} hours", request.needResearchHour)}))
            return Refused(500, "storage error");
        reply.result = eResultLevelUpResult::Ok;
        reply.startResearchTime = start;
        return PackedRecord(reply);
    });
}

FamilyAnswer ResearchAbort(const FamilyRequest& r) {
    RequestGuildResearchAbortClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad abort");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (!OwnGuild(sql, r, request.guildNo)) return Refused(403, "not a member of that guild");
        // The condition done = 0 protects finished runs, whose hours count for the guild. The
        // hours already spent on an aborted run are lost, since the row is deleted.
        if (!sql.Run("DELETE FROM guild_research_runs WHERE userNo = ?1 AND researchIndex = ?2 AND done = 0",
                     {r.caller.userNo, static_cast<int64_t>(request.researchIndex)}))
            return Refused(500, "storage error");
        // Must be read right after the delete, before another statement changes the count. No row
        // deleted means the caller had nothing running on that line.
        return sql.Changes() == 1 ? Ok() : Refused(404, "no such research running");
    });
}

// A member attends on a day it took its attendance reward.
FamilyAnswer AttendanceInfo(const FamilyRequest& r) {
    // On this route "UserNo" holds the guild's number, and the dispatcher has found the caller by
    // device, server and slot. A missing or unreadable number becomes 0, which no guild has, so
    // OwnGuild refuses it.
    auto named = r.fields.find("UserNo");
    const int64_t guildNo = named == r.fields.end() ? 0 : std::atoll(named->second.c_str());
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        // This is the membership check that the Guild access rule leaves to its handler.
        if (!OwnGuild(sql, r, guildNo)) return Refused(403, "not a member of that guild");
        // Compares the date part of the last attendance with today's date, so the flag falls back
        // by itself when the day changes. A member who never attended has no row, gives '' and
        // comes out as false.
        auto rows = sql.Query("SELECT m.userNo, substr(COALESCE(t.lastDate, ''), 1, 10) = ?2 FROM guild_members m"
                              "  LEFT JOIN attendance t ON t.userNo = m.userNo WHERE m.guildNo = ?1"
                              "  ORDER BY m.joinTime, m.userNo",
                              {guildNo, Today()});
        if (!rows) return Refused(500, "storage error");
        GuildAttendanceInfoClass reply;
        for (const SqlRow& row : *rows) reply.attendance.push_back({static_cast<int>(row.Int(0)), row.Int(1) != 0});
        return PackedRecord(reply);
    });
}

using T = eServerAPIType;
// Routes without an access rule use Account, so the dispatcher has proved the caller before the
// handler starts. Whether that caller is a member or the master is still for each handler to
// check. None of these routes sets a rate.
const FamilyRoute kGuildRoutes[] = {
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
    {T::RequestGuildExperienceLog, ExperienceLog, eFamilyAccess::Public},
    {T::RequestChangeRepresentationHero, ChangeRepresentationHero},
    {T::RequestGuildResearchInfo, ResearchInfo},
    {T::RequestGuildResearchLevelUp, ResearchLevelUp},
    {T::RequestGuildResearchAbort, ResearchAbort},
    {T::RequestGuildAttendanceInfo, AttendanceInfo, eFamilyAccess::Guild},
};

}  // namespace

// Matching the main server here saves each handler from doing so. The row is read by position, so
// a change to the column list must be carried over to the numbers below.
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

// One answer for three cases: no such guild, a guild of another main server, or one the caller
// does not belong to. Handlers that only need membership use this, while master actions compare
// masterNo.
std::optional<Guild> OwnGuild(DevSql& sql, const FamilyRequest& r, int64_t guildNo) {
    auto guild = FindGuild(sql, guildNo, r.mainServer);
    if (!guild || GuildOf(sql, r.caller.userNo) != guild->no) return std::nullopt;
    return guild;
}

int64_t MemberCount(DevSql& sql, int64_t guildNo) {
    auto row = sql.One("SELECT COUNT(*) FROM guild_members WHERE guildNo = ?1", {guildNo});
    // COUNT gives a row even for an empty guild, so the fallback is reached only when the query
    // yields nothing.
    return row ? row->Int(0) : 0;
}

// The statement passed in must give the seven columns in the order read below and take the guild's
// number as ?1. A failed query looks like an empty list, so callers cannot tell the two apart.
std::vector<GuildUserInfo> People(DevSql& sql, const char* select, int64_t guildNo) {
    std::vector<GuildUserInfo> out;
    auto rows = sql.Query(select, {guildNo});
    if (!rows) return out;
    for (const SqlRow& row : *rows) {
        GuildUserInfo info;
        // The position in this list, counted from 0; it is read before the entry is added.
        info.index = static_cast<int>(out.size());
        info.userNo = static_cast<int>(row.Int(0));
        info.userNickName = row.Text(1);
        info.portraitIndex = static_cast<int>(row.Int(2));
        info.realMaxClearStage = static_cast<int>(row.Int(3));
        info.representationHeroID = static_cast<eUnitID>(row.Int(4));
        info.totalResearchTime = static_cast<int>(row.Int(5));
        info.lastSaveTime = row.Text(6);
        out.push_back(std::move(info));
    }
    return out;
}

// The longest-standing member comes first, in the same order by which Leave picks a new master.
std::vector<GuildUserInfo> Members(DevSql& sql, int64_t guildNo) {
    return People(sql,
                  GUILD_PERSON_COLUMNS " FROM guild_members m JOIN accounts a ON a.userNo = m.userNo"
                  GUILD_PERSON_JOINS " WHERE m.guildNo = ?1 ORDER BY m.joinTime, m.userNo",
                  guildNo);
}

// The same order as Members, without the joins, for callers that need just the numbers. A failed
// query gives an empty list.
std::vector<int64_t> MemberNumbers(DevSql& sql, int64_t guildNo) {
    std::vector<int64_t> out;
    if (auto rows = sql.Query("SELECT userNo FROM guild_members WHERE guildNo = ?1 ORDER BY joinTime, userNo", {guildNo}))
        for (const SqlRow& row : *rows) out.push_back(row.Int(0));
    return out;
}

// The type fixes how much experience is gained, while the points are the caller's to name and may
// be 0. Both are added inside the statement, so no earlier reading of the guild can overwrite a
// newer value. False means that one of the two writes failed, possibly after the first had gone
// through.
bool AddGuildExperience(DevSql& sql, int64_t guildNo, int64_t userNo, eGuildExperienceLogType type, int64_t points) {
    return sql.Run("UPDATE guilds SET experience = experience + ?2, point = point + ?3 WHERE guildNo = ?1",
                   {guildNo, static_cast<int64_t>(CommonDefinition::GetGuildIncreaseExpAmount(type)), points}) &&
           sql.Run("INSERT INTO guild_experience_logs (guildNo, userNo, type, date) VALUES (?1, ?2, ?3, ?4)",
                   {guildNo, userNo, static_cast<int64_t>(type), DevServer::NowText()});
}

// 0 can stand for "no guild" because SQLite starts these numbers at 1. Chat uses this as its
// membership test too, so a change here also decides who reads and writes guild lines.
int64_t GuildOf(DevSql& sql, int64_t userNo) {
    auto row = sql.One("SELECT guildNo FROM guild_members WHERE userNo = ?1", {userNo});
    return row ? row->Int(0) : 0;
}

const Family kGuildFamily{kGuildSchema, kGuildRoutes};

}  // namespace devserver
