// The local server's chat: lines carry the sender's icon from the sender's save and the sender's place on
// the normal ladder (0 for a player never ranked), a whisper reaches only its addressee and its sender, and
// the heartbeat reports the newest normal line of the caller's language and the newest line of its guild.
#include <filesystem>

#include "DevSql.h"
#include "guild/UserGuildInfo.h"
#include "server/ChatRecords.h"
#include "server/CheckConnectClass.h"
#include "server/GuildRequests.h"
#include "server/ServerFixture.h"
#include "engine/Application.h"

namespace {

using T = eServerAPIType;

// Plays several users in one process. The client's data is a singleton, so only one user is
// current at a time; the helpers that act for a given client switch to it first, while a bare Call
// acts for whoever was current last.
class ChatServerTest : public ServerFixture {
protected:
    // What is needed to become this user again. The guild number stays 0 until a test stores one
    // here.
    struct Client {
        std::string folder, nickname, id;
        int userNo = 0, portrait = 0, guildNo = 0;
    };
    // The base set-up comes first, because opening the clients already talks to the server. The
    // process number in the folder name keeps parallel runs apart, and leftovers of an earlier run
    // are removed.
    void SetUp() override {
        ServerFixture::SetUp();
        DataManager::Instance()->Init();
        root = std::filesystem::path(testing::TempDir()) / ("chat-server-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        ann = Open("ann", "Ann", 12);
        bea = Open("bea", "Bea", 3);
        cid = Open("cid", "Cid", 0);
    }
    // The data path is changed before the folders are deleted, so that it no longer points into
    // them.
    void TearDown() override {
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(root);
        ServerFixture::TearDown();
    }
    // Use runs twice on purpose. The first call selects the folder, so that the user ID and the
    // account belong to this client; the second puts the account number, known only then, into the
    // save. Posting that save gives the server the nickname and icon its chat lines show.
    Client Open(const std::string& name, const std::string& nickname, int portrait) {
        Client c;
        c.folder = (root / name).string();
        c.nickname = nickname;
        c.portrait = portrait;
        std::filesystem::create_directories(c.folder);
        Use(c);
        c.id = DataManager::GetUserID();
        c.userNo = LoadAccount();
        Use(c);
        EXPECT_EQ(Call(T::SaveUserData).result, eServerResult::OK);
        return c;
    }
    // Copies the values into the shared save, so a later change to a Client has no effect until
    // Use runs again.
    void Use(const Client& c) {
        engine::Application::SetPersistentDataPath(c.folder);
        UserSaveDataClass& save = DataManager::Instance()->userData->userSaveData;
        save.no = c.userNo;
        save.nickName = c.nickname;
        save.portraitIndex = c.portrait;
        DataManager::Instance()->userData->userGuildData.guildInfo.guildNo = c.guildNo;
    }
    // A null body selects the overload without one. The manager ignores a type sent through the
    // wrong overload, which would show here as a Wait that runs out.
    Recorder::Call Call(T type, const std::string* body = nullptr) {
        Recorder r;
        if (body)
            www()->CallServerAPI(&r, type, *body);
        else
            www()->CallServerAPI(&r, type);
        EXPECT_TRUE(Wait(r)) << static_cast<int>(type);
        // Without an answer the result is NONE with no data, so the caller's check fails instead
        // of reading past an empty list.
        return r.calls.empty() ? Recorder::Call{type, eServerResult::NONE, {}} : r.calls[0];
    }
    Recorder::Call Call(T type, const std::string& body) { return Call(type, &body); }
    template <class R>
    R Typed(T type, const std::string& body) {
        // A failed expectation does not stop the test, so data of another type yields a default
        // record and not a null access.
        Recorder::Call call = Call(type, body);
        EXPECT_EQ(call.result, eServerResult::OK) << static_cast<int>(type);
        const R* record = WWWRecord<R>(call.data);
        return record ? *record : R{};
    }
    // Returns the number the server gave the line, which the tests compare with lists and
    // heartbeats. The language is fixed to KR, so readers must ask for KR to see it.
    int Send(const Client& from, eChatType type, const std::string& message, int toUserNo = 0) {
        Use(from);
        SendChatMessageInfoClass send;
        send.chatType = type;
        send.language = "KR";
        send.message = message;
        send.guildNo = from.guildNo;
        send.toUserNo = toUserNo;
        return Typed<SendChatMessageResultInfoClass>(T::SendChatMessage, send.ToJson()).no;
    }
    std::vector<ChatInfo> List(const Client& who) {
        Use(who);
        RequestChatListClass list;
        list.userID = who.id;
        list.communityLang = "KR";
        return Typed<ChatListClass>(T::RequestChatList, list.ToJson()).chatList;
    }
    // The two last numbers tell the server which lines this user has already seen.
    CheckConnectClass Heartbeat(const Client& who, const std::string& lang, int lastChatNo, int lastGuildChatNo) {
        Use(who);
        RequestCheckConnectClass beat;
        beat.userNo = who.userNo;
        beat.userID = who.id;
        beat.communityLang = lang;
        beat.lastChatNo = lastChatNo;
        beat.lastGuildChatNo = lastGuildChatNo;
        return Typed<CheckConnectClass>(T::CheckConnect, beat.ToJson());
    }

    std::filesystem::path root;
    Client ann, bea, cid;
};

TEST_F(ChatServerTest, LinesCarryIconAndRankingAndWhispersReachTheirAddresseeOnly) {
    const int hi = Send(ann, eChatType::Normal, "hi");
    std::vector<ChatInfo> lines = List(bea);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].chatNo, hi);
    EXPECT_EQ(lines[0].userNickname, "Ann");
    EXPECT_EQ(lines[0].portraitIndex, 12);
    EXPECT_EQ(lines[0].ranking, 0) << "never ranked";

    // Bea stands above Ann on the normal ladder: Ann is second.
    server.store().Locked([&](devserver::DevSql& sql) {
        sql.Run("INSERT INTO pvp_standings (userNo, pvpType, rating) VALUES (?1, 0, 1100), (?2, 0, 1200)",
                {static_cast<int64_t>(ann.userNo), static_cast<int64_t>(bea.userNo)});
        return 0;
    });
    lines = List(cid);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].ranking, 2);

    const int whisper = Send(ann, eChatType::Whisper, "psst", bea.userNo);
    lines = List(bea);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].chatNo, whisper);
    EXPECT_EQ(lines[1].message, "psst");
    EXPECT_EQ(List(ann).size(), 2u) << "the sender sees it too";
    EXPECT_EQ(List(cid).size(), 1u) << "nobody else";
}

TEST_F(ChatServerTest, TheHeartbeatReportsTheNewestLinesOfTheLanguageAndTheGuild) {
    CheckConnectClass quiet = Heartbeat(bea, "KR", 0, 0);
    EXPECT_EQ(quiet.lastChatNo, 0);
    EXPECT_EQ(quiet.chatNickname, "");

    Send(ann, eChatType::Normal, "first");
    const int second = Send(cid, eChatType::Normal, "second");
    CheckConnectClass beat = Heartbeat(bea, "KR", 0, 0);
    EXPECT_EQ(beat.lastChatNo, second);
    EXPECT_EQ(beat.chatNickname, "Cid");
    EXPECT_EQ(beat.chatMessage, "second");
    EXPECT_EQ(Heartbeat(bea, "EN", 0, 0).lastChatNo, 0) << "another language channel";

    // Ann's guild line comes first on Ann's ticker while it is newer than what Ann has seen.
    Use(ann);
    RequestCreateGuildClass create;
    create.userID = ann.id;
    create.guildName = "Knights";
    ASSERT_EQ(Call(T::CreateGuild, create.ToJson()).result, eServerResult::OK);
    RequestGuildInfoClass info;
    info.userID = ann.id;
    // The number is kept in the client, so that the next Use and Send carry it.
    ann.guildNo = Typed<UserGuildInfo>(T::RequestGuildInfo, info.ToJson()).guildNo;
    ASSERT_NE(ann.guildNo, 0);
    const int guildLine = Send(ann, eChatType::Guild, "guild hello");
    // Ann has seen the normal line but no guild line, so the guild line is shown. The later call
    // swaps the two numbers and gets the normal line.
    beat = Heartbeat(ann, "KR", second, 0);
    EXPECT_EQ(beat.lastGuildChatNo, guildLine);
    EXPECT_EQ(beat.lastChatNo, second);
    EXPECT_EQ(beat.chatMessage, "guild hello");
    beat = Heartbeat(ann, "KR", 0, guildLine);
    EXPECT_EQ(beat.chatMessage, "second") << "the guild line was seen: the normal line";
    EXPECT_EQ(Heartbeat(bea, "KR", 0, 0).lastGuildChatNo, 0) << "not Bea's guild";
}

}  // namespace
