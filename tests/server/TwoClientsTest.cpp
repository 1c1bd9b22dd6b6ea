// Two players on one local game server: what one does, the other sees, through the server's stored state.
#include <filesystem>

#include "ServerFixture.h"
#include "engine/Application.h"
#include "guild/UserGuildInfo.h"
#include "server/ChatRecords.h"
#include "server/CheckConnectClass.h"
#include "server/EventRequests.h"
#include "server/GuildRecords.h"
#include "server/GuildRequests.h"
#include "server/IslandStoreRequests.h"
#include "server/PvPRecords.h"
#include "server/PvPRequests.h"
#include "server/StoreRecords.h"

namespace {

using T = eServerAPIType;

class TwoClientsTest : public ServerFixture {
protected:
    struct Client {
        std::string folder;
        std::string nickname;
        int userNo = 0;
        std::string id;
    };

    void SetUp() override {
        ServerFixture::SetUp();
        DataManager::Instance()->Init();
        root = std::filesystem::path(testing::TempDir()) / ("two-clients-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        ann = Open("ann", "Ann");
        bea = Open("bea", "Bea");
    }
    void TearDown() override {
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(root);
        ServerFixture::TearDown();
    }

    // A device of its own (its own folder, so its own identifier), its account loaded and saved once so
    // that it carries a nickname and can be drawn as an opponent.
    Client Open(const std::string& name, const std::string& nickname) {
        Client c;
        c.folder = (root / name).string();
        c.nickname = nickname;
        std::filesystem::create_directories(c.folder);
        Use(c);
        c.id = DataManager::GetUserID();
        c.userNo = LoadAccount();
        Use(c);
        EXPECT_EQ(Call(T::SaveUserData).result, eServerResult::OK);
        return c;
    }

    void Use(const Client& c) {
        engine::Application::SetPersistentDataPath(c.folder);
        DataManager::Instance()->userData->userSaveData.no = c.userNo;
        DataManager::Instance()->userData->userSaveData.nickName = c.nickname;
    }

    Recorder::Call Call(T type, const std::string* body = nullptr) {
        Recorder r;
        if (body)
            www()->CallServerAPI(&r, type, *body);
        else
            www()->CallServerAPI(&r, type);
        EXPECT_TRUE(Wait(r)) << static_cast<int>(type);
        return r.calls.empty() ? Recorder::Call{type, eServerResult::NONE, {}} : r.calls[0];
    }
    Recorder::Call Call(T type, const std::string& body) { return Call(type, &body); }

    template <class R>
    R Typed(T type, const std::string& body) {
        Recorder::Call call = Call(type, body);
        EXPECT_EQ(call.result, eServerResult::OK) << static_cast<int>(type) << " " << WWWText(call.data);
        const R* record = WWWRecord<R>(call.data);
        return record ? *record : R{};
    }

    std::filesystem::path root;
    Client ann, bea;
};

TEST_F(TwoClientsTest, EachSeesWhatTheOtherDid) {
    // Bea founds a guild that takes members by request; Ann finds it and asks to join.
    Use(bea);
    RequestCreateGuildClass create;
    create.userID = bea.id;
    create.guildName = "Knights";
    create.guildWelcome = "환영합니다";
    create.joinManual = true;
    ASSERT_EQ(Call(T::CreateGuild, create.ToJson()).result, eServerResult::OK);

    Use(ann);
    auto list = Typed<GuildListDataClass>(T::RequestGuildList, "Kni");
    ASSERT_EQ(list.guildList.size(), 1u);
    EXPECT_EQ(list.guildList[0].guildName, "Knights");
    EXPECT_EQ(list.guildList[0].guildMasterNickName, "Bea");
    const int guildNo = list.guildList[0].no;
    RequestGuildJoinClass join;
    join.userID = ann.id;
    join.guildNo = guildNo;
    EXPECT_EQ(Typed<RequestGuildJoinResultClass>(T::RequestGuildJoin, join.ToJson()).result,
              eRequestGuildJoinResult::SuccessRequestJoin);

    // Bea sees the request and accepts it.
    Use(bea);
    RequestGuildRequestJoinListClass requests;
    requests.guildNo = guildNo;
    auto applicants = Typed<GuildRequestJoinListClass>(T::RequestGuildRequestJoinList, requests.ToJson());
    ASSERT_EQ(applicants.userList.size(), 1u);
    EXPECT_EQ(applicants.userList[0].userNo, ann.userNo);
    EXPECT_EQ(applicants.userList[0].userNickName, "Ann");
    RequestGuildRequestJoinDecisionClass decision;
    decision.guildNo = guildNo;
    decision.userNo = ann.userNo;
    decision.accept = true;
    EXPECT_EQ(Typed<RequestGuildRequestJoinDecisionResultClass>(T::RequestGuildRequestJoinDecision, decision.ToJson()).result,
              eRequestGuildRequestJoinDecisionResult::SuccessAccept);

    // Ann, now a member, sends Bea a gift by mail and writes in both chats.
    Use(ann);
    RequestGuildInfoClass info;
    info.userID = ann.id;
    auto guild = Typed<UserGuildInfo>(T::RequestGuildInfo, info.ToJson());
    EXPECT_EQ(guild.guildNo, guildNo);
    EXPECT_EQ(guild.guildMasterNo, bea.userNo);
    ASSERT_EQ(guild.guildMemerList.size(), 2u);
    RequestSendGuildGiftClass gift;
    gift.sendGuildGiftList = std::vector<SendGuildGiftInfo>{{bea.userNo, eAssetType::Jewel, 100}};
    EXPECT_EQ(Call(T::SendGuildGift, gift.ToJson()).result, eServerResult::OK);
    SendChatMessageInfoClass chat;
    chat.chatType = eChatType::Normal;
    chat.language = "ko";
    chat.message = "안녕하세요";
    const int chatNo = Typed<SendChatMessageResultInfoClass>(T::SendChatMessage, chat.ToJson()).no;
    EXPECT_GT(chatNo, 0);
    RequestGuildChatSendClass guildChat;
    guildChat.userID = ann.id;
    guildChat.guildNo = guildNo;
    guildChat.message = "hello guild";
    EXPECT_EQ(Call(T::RequestGuildChatSend, guildChat.ToJson()).result, eServerResult::OK);

    // Ann fights: the nearest-rated stored player is Bea, whose record comes without her device identifier.
    RequestSearchPvPClass search;
    search.userID = ann.id;
    auto match = Typed<SearchPvPResultClass>(T::SearchPvP, search.ToJson());
    ASSERT_GT(match.pvpNo, 0);
    auto profile = nlohmann::json::parse(match.opponent._userSaveData.value_or("{}"));
    EXPECT_EQ(profile["no"], bea.userNo);
    EXPECT_FALSE(profile.contains("userID"));
    RequestSendPvPWinClass win;
    win.userID = ann.id;
    win.pvpNo = match.pvpNo;
    EXPECT_EQ(Call(T::SendPvPWin, win.ToJson()).result, eServerResult::OK);
    EXPECT_EQ(Call(T::SendPvPWin, win.ToJson()).result, eServerResult::OK);  // sent again: counted once

    // Bea sees the mail in her heartbeat, both chats, the lost battle and the ranking.
    Use(bea);
    RequestCheckConnectClass beat;
    beat.userNo = bea.userNo;
    beat.userID = bea.id;
    beat.requestMailList = true;
    auto heartbeat = Typed<CheckConnectClass>(T::CheckConnect, beat.ToJson());
    ASSERT_EQ(heartbeat.mailList.size(), 1u);
    EXPECT_EQ(heartbeat.mailList[0].title, "Ann");
    ASSERT_EQ(heartbeat.mailList[0].assetList.size(), 1u);
    EXPECT_EQ(heartbeat.mailList[0].assetList[0].assetType, eAssetType::Jewel);
    EXPECT_EQ(heartbeat.mailList[0].assetList[0].amount, 100);

    RequestChatListClass chats;
    chats.userID = bea.id;
    chats.communityLang = "ko";
    auto normal = Typed<ChatListClass>(T::RequestChatList, chats.ToJson());
    ASSERT_EQ(normal.chatList.size(), 1u);
    EXPECT_EQ(normal.chatList[0].chatNo, chatNo);
    EXPECT_EQ(normal.chatList[0].userNo, ann.userNo);
    EXPECT_EQ(normal.chatList[0].userNickname, "Ann");
    EXPECT_EQ(normal.chatList[0].message, "안녕하세요");
    chats.lastChatNo = chatNo;  // nothing newer
    EXPECT_TRUE(Typed<ChatListClass>(T::RequestChatList, chats.ToJson()).chatList.empty());
    chats.lastChatNo = 0;
    chats.communityLang = "en";  // another language's channel
    EXPECT_TRUE(Typed<ChatListClass>(T::RequestChatList, chats.ToJson()).chatList.empty());
    RequestGuildChatListClass guildChats;
    guildChats.userID = bea.id;
    guildChats.guildNo = guildNo;
    auto inGuild = Typed<ChatListClass>(T::RequestGuildChatList, guildChats.ToJson());
    ASSERT_EQ(inGuild.chatList.size(), 1u);
    EXPECT_EQ(inGuild.chatList[0].message, "hello guild");

    RequestBattleLogClass logs;
    logs.userID = bea.id;
    logs.logType = eBattleLogType::Defence;
    auto defence = Typed<BattleLogDataClass>(T::BattleLogList, logs.ToJson());
    ASSERT_EQ(defence.battleLogList.size(), 1u);
    EXPECT_EQ(defence.battleLogList[0].userNo, ann.userNo);
    EXPECT_EQ(defence.battleLogList[0].nickname, "Ann");
    EXPECT_EQ(defence.battleLogList[0].result, eBattleResult::Lose);

    RequestRankingClass ranking;
    ranking.userID = bea.id;
    ranking.page = 1;
    auto table = Typed<RankingDataClass>(T::RankingList, ranking.ToJson());
    ASSERT_EQ(table.rankingList.size(), 2u);
    EXPECT_EQ(table.rankingList[0].userNo, ann.userNo);
    EXPECT_EQ(table.rankingList[0].rating, 1020);
    EXPECT_EQ(table.rankingList[1].rating, 980);
    EXPECT_EQ(table.myRanking.ranking, 2);
    EXPECT_EQ(table.paging, 1);
}

// What the server refuses: another device's account, master actions by a member, texts beyond their
// bounds, gifts outside the guild, and any receipt but the stand-in store's.
TEST_F(TwoClientsTest, RefusesWhatTheCallerMayNotDo) {
    Use(bea);
    RequestCreateGuildClass create;
    create.userID = bea.id;
    create.guildName = "Knights";
    create.joinManual = false;  // joins at once
    ASSERT_EQ(Call(T::CreateGuild, create.ToJson()).result, eServerResult::OK);
    create.guildName = "Knights2";  // a master founds no second guild
    EXPECT_EQ(Call(T::CreateGuild, create.ToJson()).result, eServerResult::ERROR);

    Use(ann);
    auto list = Typed<GuildListDataClass>(T::RequestGuildList, "");
    ASSERT_EQ(list.guildList.size(), 1u);
    const int guildNo = list.guildList[0].no;
    // A search's pattern characters are matched as they stand.
    EXPECT_TRUE(Typed<GuildListDataClass>(T::RequestGuildList, "%").guildList.empty());
    RequestGuildJoinClass join;
    join.userID = ann.id;
    join.guildNo = guildNo;
    EXPECT_EQ(Typed<RequestGuildJoinResultClass>(T::RequestGuildJoin, join.ToJson()).result,
              eRequestGuildJoinResult::SuccessJoinImmediately);

    RequestLeaveGuild banish;  // a member banishing the master
    banish.guildNo = guildNo;
    banish.leaveGuildType = eLeaveGuildType::Banishment;
    banish.commanderUserID = ann.id;
    banish.userNo = bea.userNo;
    RequestSetGuildMaster master;
    master.guildNo = guildNo;
    master.userNo = ann.userNo;
    RequestSendGuildGiftClass toStranger;
    toStranger.sendGuildGiftList = std::vector<SendGuildGiftInfo>{{999999, eAssetType::Jewel, 1}};
    SendChatMessageInfoClass longChat;
    longChat.language = "ko";
    longChat.message = std::string(101, 'a');
    RequestSearchPvPClass otherDevice;  // Bea's device identifier under Ann's account
    otherDevice.userID = bea.id;
    struct Case {
        T type;
        std::string body;
    };
    for (const Case& c : {Case{T::RequestLeaveGuild, banish.ToJson()}, Case{T::RequestSetGuildMaster, master.ToJson()},
                          Case{T::SendGuildGift, toStranger.ToJson()}, Case{T::SendChatMessage, longChat.ToJson()},
                          Case{T::SearchPvP, otherDevice.ToJson()}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Call(c.type, c.body).result, eServerResult::ERROR);
    }
    longChat.message = std::string(100, 'a');
    EXPECT_EQ(Call(T::SendChatMessage, longChat.ToJson()).result, eServerResult::OK);

    // A purchase passes on the server's own check of the stand-in store's receipt, whatever the client says.
    RequestBillingInfoClass billing;
    billing.productID = "jewel_100";
    const int billingNo = Typed<BillingInfoClass>(T::RequestBilling, billing.ToJson()).billingNo;
    ASSERT_GT(billingNo, 0);
    RequestBillingClass receipt;
    receipt.userID = ann.id;
    receipt.validateResult = eValidateResult::Pass;
    receipt.productID = "jewel_100";
    receipt.billingNo = billingNo;
    receipt.transactionID = "T1";
    receipt.receipt = R"({"store":"elsewhere","productId":"jewel_100","transactionId":"T1"})";
    EXPECT_EQ(Typed<RequestBillingClass>(T::VertifyBilling, receipt.ToJson()).validateResult, eValidateResult::NotPass);
    receipt.receipt = R"({"store":"standin","productId":"jewel_100","transactionId":"T1","purchaseToken":"token-T1"})";
    EXPECT_EQ(Typed<RequestBillingClass>(T::VertifyBilling, receipt.ToJson()).validateResult, eValidateResult::Pass);
    // The same receipt is not taken twice.
    EXPECT_EQ(Typed<RequestBillingClass>(T::VertifyBilling, receipt.ToJson()).validateResult, eValidateResult::NotPass);
}

}  // namespace
