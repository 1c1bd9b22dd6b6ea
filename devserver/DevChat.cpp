// Chat: messages per main server, channel and language (normal chat) or guild (guild chat), numbered in
// the order they arrive; a list returns what came after the last number the client holds.
#include <charconv>

#include "DevFamily.h"
#include "DevServer.h"
#include "server/ChatRecords.h"
#include "server/CheckConnectClass.h"
#include "server/StartupRequests.h"
#include "server/GuildRequests.h"

namespace devserver {

namespace {

// Both limits count characters, through TextFits, not bytes: 100 characters of three bytes each
// pass although they fill 300 bytes.
constexpr size_t kMaxMessage = 100, kMaxLanguage = 8;
// The most lines one list carries. A client further behind gets the newest 30 and not the lines
// between.
constexpr int64_t kListLength = 30;
constexpr int64_t kSenderKept = 10;  // lines of one sender a channel keeps: a list of 30 always shows three

// AUTOINCREMENT keeps a number from being used again after Post has deleted its row, so the last
// number a client holds stays a valid mark. The parts of a channel that a line does not use are
// stored as '' or 0 rather than NULL, because the queries compare them with "=", which NULL does
// not satisfy. The index ends in chatNo so that the newest line of a channel is found without
// sorting.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS chats ("
    "  chatNo INTEGER PRIMARY KEY AUTOINCREMENT, mainServer INTEGER NOT NULL, chatType INTEGER NOT NULL,"
    "  language TEXT NOT NULL DEFAULT '', guildNo INTEGER NOT NULL DEFAULT 0, toUserNo INTEGER NOT NULL DEFAULT 0,"
    "  userNo INTEGER NOT NULL, nickname TEXT NOT NULL, message TEXT NOT NULL, date TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS chats_channel ON chats (mainServer, chatType, language, guildNo, chatNo);";

// Stores the line, then trims the sender's older lines in that same channel, and returns the new
// number or nullopt when a statement fails. It checks nothing about the channel itself: the
// callers must first have settled guild membership or the whisper's receiver.
std::optional<int64_t> Post(DevSql& sql, const FamilyRequest& r, eChatType type, const std::string& language,
                            int64_t guildNo, int64_t toUserNo, const std::string& message) {
    // The nickname is copied into the row, so a line keeps the name its sender had when it was
    // posted.
    if (!sql.Run("INSERT INTO chats (mainServer, chatType, language, guildNo, toUserNo, userNo, nickname, message, date)"
                 "  VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                 {static_cast<int64_t>(r.mainServer), static_cast<int64_t>(type), language, guildNo, toUserNo,
                  r.caller.userNo, r.caller.nickname, message, DevServer::NowText()}))
        return std::nullopt;
    // Taken straight after the insert, since the next insert on this connection would replace it.
    const int64_t no = sql.LastId();
    if (!sql.Run("DELETE FROM chats WHERE userNo = ?1 AND mainServer = ?2 AND chatType = ?3 AND language = ?4"
                 "  AND guildNo = ?5 AND toUserNo = ?6 AND chatNo <= (SELECT chatNo FROM chats WHERE userNo = ?1"
                 "  AND mainServer = ?2 AND chatType = ?3 AND language = ?4 AND guildNo = ?5 AND toUserNo = ?6"
                 "  ORDER BY chatNo DESC LIMIT 1 OFFSET ?7)",
                 {r.caller.userNo, static_cast<int64_t>(r.mainServer), static_cast<int64_t>(type), language, guildNo,
                  toUserNo, kSenderKept}))
        return std::nullopt;
    return no;
}

// The sender's place on the main server's normal PvP ladder; 0 for a player never ranked.
constexpr const char* kSenderRank =
    "COALESCE((SELECT r.pos FROM (SELECT s.userNo, ROW_NUMBER() OVER (ORDER BY s.rating DESC, s.wins DESC, s.userNo)"
    "  AS pos FROM pvp_standings s JOIN accounts a ON a.userNo = s.userNo WHERE a.mainServer = ?1 AND s.pvpType = 0) r"
    "  WHERE r.userNo = c.userNo), 0)";

// The newest messages of a channel after lastChatNo, oldest first, each with its sender's icon (from the
// sender's save) and ranking. A normal list also carries the whispers to and from the caller.
FamilyAnswer List(DevSql& sql, const FamilyRequest& r, eChatType type, const std::string& language, int64_t guildNo,
                  int64_t lastChatNo) {
    const std::string query = std::string(
        "SELECT * FROM (SELECT c.chatNo, c.userNo, c.nickname, c.message, c.date, COALESCE(p.portrait, 0), ") +
        kSenderRank +
        " FROM chats c LEFT JOIN profiles p ON p.userNo = c.userNo"
        "  WHERE c.mainServer = ?1 AND c.chatNo > ?5 AND ((c.chatType = ?2 AND c.language = ?3 AND c.guildNo = ?4)"
        "    OR (?2 = 0 AND c.chatType = 2 AND (c.toUserNo = ?7 OR c.userNo = ?7)))"
        "  ORDER BY c.chatNo DESC LIMIT ?6) ORDER BY chatNo";
    // The values are bound by position, and kSenderRank also reads ?1, so the main server has to
    // stay first.
    auto rows = sql.Query(query.c_str(), {static_cast<int64_t>(r.mainServer), static_cast<int64_t>(type), language,
                                          guildNo, lastChatNo, kListLength, r.caller.userNo});
    // No result at all means the query failed; a channel without new lines still answers 200 with
    // an empty list.
    if (!rows) return Refused(500, "storage error");
    ChatListClass reply;
    reply.lang = language;
    for (const SqlRow& row : *rows) {
        ChatInfo chat;
        chat.mainServer = r.mainServer;
        chat.chatNo = static_cast<int>(row.Int(0));
        chat.userNo = static_cast<int>(row.Int(1));
        chat.userNickname = row.Text(2);
        chat.message = row.Text(3);
        chat.date = row.Text(4);
        chat.portraitIndex = static_cast<int>(row.Int(5));
        chat.ranking = static_cast<int>(row.Int(6));
        reply.chatList.push_back(std::move(chat));
    }
    return PackedRecord(reply);
}

// Posts one message of any channel for the caller; its number, or the refusal.
FamilyAnswer PostMessage(const FamilyRequest& r, const SendChatMessageInfoClass& request) {
    // Checked before the store is locked. The language may be empty, the message may not.
    if (!TextFits(request.message, kMaxMessage) || !TextFits(request.language, kMaxLanguage, true))
        return Refused(400, "message too long");
    // The membership or receiver check and the insert share one Locked call, so the answer of the
    // check still holds when the line is stored.
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        int64_t guildNo = 0, toUserNo = 0;
        std::string language = request.language;
        switch (request.chatType) {
            case eChatType::Normal: break;
            case eChatType::Guild:
                // The guild comes from the membership table and the number in the request only has
                // to agree with it. The test for 0 is needed because a player in no guild who
                // sends guild number 0 would otherwise match.
                guildNo = GuildOf(sql, r.caller.userNo);
                if (guildNo == 0 || guildNo != request.guildNo) return Refused(403, "not a member of that guild");
                // Guild lines are stored without a language, so members with different languages
                // share one channel; GuildChatList asks for "" to match.
                language.clear();
                break;
            case eChatType::Whisper:
                // The receiver has to be an account of the same main server, because List shows
                // whispers of the caller's main server only.
                toUserNo = request.toUserNo;
                if (!sql.One("SELECT 1 FROM accounts WHERE userNo = ?1 AND mainServer = ?2",
                             {toUserNo, static_cast<int64_t>(r.mainServer)}))
                    return Refused(404, "no such player");
                // List finds whispers by their two players and not by language. Clearing it also
                // lets Post trim one conversation as a single channel.
                language.clear();
                break;
            default: return Refused(400, "bad chat type");
        }
        auto no = Post(sql, r, request.chatType, language, guildNo, toUserNo, request.message);
        if (!no) return Refused(500, "storage error");
        SendChatMessageResultInfoClass reply;
        reply.no = static_cast<int>(*no);
        return PackedRecord(reply);
    });
}

FamilyAnswer SendChatMessage(const FamilyRequest& r) {
    SendChatMessageInfoClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad chat message");
    return PostMessage(r, request);
}

// The community page's message: plain fields rather than a body, and no server or slot. The sender is the
// account "UserNo" names on this main server, which must belong to the device "UserID" names.
FamilyAnswer QuickMessage(const FamilyRequest& r) {
    auto field = [&](const char* name) {
        auto it = r.fields.find(name);
        return it == r.fields.end() ? std::string() : it->second;
    };
    // Strict on purpose: the whole text must be a number that fits an int. "12a", " 12", an empty
    // or absent field and an overflowing number all give nullopt, while "-5" is accepted here.
    auto number = [&](const char* name) -> std::optional<int> {
        const std::string text = field(name);
        int v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return v;
    };
    auto userNo = number("UserNo"), chatType = number("ChatType"), guildNo = number("GuildNo"),
         toUserNo = number("ToUserNo");
    // All four numbers must be present, even those the chat type does not use. The range is tested
    // here because the type is later cast to the enum.
    if (!userNo || !chatType || !guildNo || !toUserNo || *chatType < 0 || *chatType > 2)
        return Refused(400, "bad quick message");
    // The empty test comes before the comparison so that a form without "UserID" cannot match an
    // account whose stored device is empty.
    auto sender = r.store.FindAccountByUserNo(*userNo);
    if (!sender || field("UserID").empty() || sender->userID != field("UserID") || sender->mainServer != r.mainServer)
        return Refused(403, "not this account");
    // The route is public, so the dispatcher has no caller to count. Counting under the same Chat
    // kind makes this share the sender's allowance with SendChatMessage, and doing it after the
    // ownership check means a refused request costs the named account nothing.
    if (!r.context.rates.Allow(eRateKind::Chat, sender->userNo)) return TooMany();
    SendChatMessageInfoClass message;
    message.chatType = static_cast<eChatType>(*chatType);
    message.language = field("Language");
    message.message = field("Message");
    message.guildNo = *guildNo;
    message.toUserNo = *toUserNo;
    // Post takes the sender's number and nickname from the request's caller, which is an empty
    // account on a public route, so the request is rebuilt around the account found. It holds
    // references, so sender must live until the call returns.
    FamilyAnswer posted = PostMessage(FamilyRequest{r.store, *sender, r.mainServer, r.fields, r.data, r.context}, message);
    return posted.status == 200 ? Ok() : posted;
}

FamilyAnswer ChatList(const FamilyRequest& r) {
    RequestChatListClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad chat list");
    // An absent language is read as "", which is a channel of its own and not a wildcard.
    std::string language = request.communityLang.value_or("");
    if (!TextFits(language, kMaxLanguage, true)) return Refused(400, "bad language");
    return r.store.Locked([&](DevSql& sql) { return List(sql, r, eChatType::Normal, language, 0, request.lastChatNo); });
}

FamilyAnswer GuildChatList(const FamilyRequest& r) {
    RequestGuildChatListClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad guild chat list");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        // Membership is looked up again for each list, so a player who has left stops seeing the
        // guild's lines at once.
        int64_t guildNo = GuildOf(sql, r.caller.userNo);
        if (guildNo == 0 || guildNo != request.guildNo) return Refused(403, "not a member of that guild");
        return List(sql, r, eChatType::Guild, "", guildNo, request.lastChatNo);
    });
}

// Writes to the same channel as a guild message sent through PostMessage, but answers a plain OK
// instead of the line's number.
FamilyAnswer GuildChatSend(const FamilyRequest& r) {
    RequestGuildChatSendClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad guild chat");
    std::string message = request.message.value_or("");
    if (!TextFits(message, kMaxMessage)) return Refused(400, "message too long");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        int64_t guildNo = GuildOf(sql, r.caller.userNo);
        if (guildNo == 0 || guildNo != request.guildNo) return Refused(403, "not a member of that guild");
        return Post(sql, r, eChatType::Guild, "", guildNo, 0, message) ? Ok() : Refused(500, "storage error");
    });
}

using T = eServerAPIType;
const FamilyRoute kRoutes[] = {
    {T::SendChatMessage, SendChatMessage, eFamilyAccess::Account, eRateKind::Chat},
    {T::RequestChatList, ChatList},
    {T::RequestGuildChatList, GuildChatList},
    {T::RequestGuildChatSend, GuildChatSend, eFamilyAccess::Account, eRateKind::Chat},
    {T::QuickMessage, QuickMessage, eFamilyAccess::Public},  // checks its sender itself
};

}  // namespace

const Family kChatFamily{kSchema, kRoutes};

// Fields of the reply are set only where a line exists; otherwise they keep the values the caller
// gave them. A userNo of 0 means no account and skips the guild part.
void FillChatHeads(DevStore& store, int mainServer, int64_t userNo, const RequestCheckConnectClass& request,
                   CheckConnectClass& reply) {
    store.Locked([&](DevSql& sql) {
        auto newest = [&](eChatType type, const std::string& language, int64_t guildNo) {
            return sql.One("SELECT chatNo, nickname, message FROM chats WHERE mainServer = ?1 AND chatType = ?2"
                           "  AND language = ?3 AND guildNo = ?4 ORDER BY chatNo DESC LIMIT 1",
                           {static_cast<int64_t>(mainServer), static_cast<int64_t>(type), language, guildNo});
        };
        auto normal = newest(eChatType::Normal, request.communityLang, 0);
        const int64_t guildNo = userNo != 0 ? GuildOf(sql, userNo) : 0;
        auto guild = guildNo != 0 ? newest(eChatType::Guild, "", guildNo) : std::nullopt;
        if (normal) reply.lastChatNo = static_cast<int>(normal->Int(0));
        if (guild) reply.lastGuildChatNo = static_cast<int>(guild->Int(0));
        // The line the client puts on its ticker: a newer guild line first, as the client reads it.
        const auto& line = guild && reply.lastGuildChatNo > request.lastGuildChatNo ? guild : normal;
        if (line) {
            reply.chatNickname = line->Text(1);
            reply.chatMessage = line->Text(2);
        }
    });
}

}  // namespace devserver
