// Two players on one local game server: what one does, the other sees, through the server's stored state.
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "DevFamily.h"
#include "ServerFixture.h"
#include "engine/Application.h"
#include "guild/GuildGiftOutbox.h"
#include "guild/UserGuildInfo.h"
#include "server/AccountRecords.h"
#include "server/ArmyUserDataClass.h"
#include "server/ChatRecords.h"
#include "server/CheckConnectClass.h"
#include "server/EventRequests.h"
#include "server/GuildRecords.h"
#include "server/GuildRequests.h"
#include "server/IslandRecords.h"
#include "server/IslandStoreRequests.h"
#include "server/PvPRecords.h"
#include "server/PvPRequests.h"
#include "server/StoreRecords.h"
#include "social/ChatManager.h"
#include "store/StoreUI.h"

namespace {

using T = eServerAPIType;

// Plays several devices inside one process. The client side is held in the DataManager singleton
// and one process-wide data path, so there is one current player at a time: Use switches to a
// player, and each request then goes out as the player switched to last. SetUp opens Ann and Bea
// in turn; a test then alternates Use with Call or Typed and checks through one player's replies
// what the other did. A few helpers write rows straight into the server's store to reach states
// that would take long to play.
class TwoClientsTest : public ServerFixture {
protected:
    // What Use needs to turn the process into this player. It is a copy, so changing a field here
    // has no effect on the next request until Use writes it back into the live data. guildNo stays
    // 0 until Found or the test itself fills it in.
    struct Client {
        std::string folder;
        std::string nickname;
        int userNo = 0;
        std::string id;
        int guildNo = 0;  // as the player's guild data holds it
    };

    // The order matters. The base fixture comes first because Open already sends requests, and
    // Init comes before Open because Use writes through DataManager's userData. The process number
    // in the folder name keeps test processes running side by side apart, and removing the folder
    // first clears what an earlier run with the same number left behind.
    void SetUp() override {
        ServerFixture::SetUp();
        DataManager::Instance()->Init();
        root = std::filesystem::path(testing::TempDir()) / ("two-clients-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        ann = Open("ann", "Ann");
        bea = Open("bea", "Bea");
    }
    // Undoes SetUp backwards: the data path lets go of the client's folder before that folder is
    // deleted, and the base fixture is taken down last.
    void TearDown() override {
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(root);
        ServerFixture::TearDown();
    }

    // A device of its own (its own folder, so its own identifier), its account loaded and saved once so
    // that it carries a nickname and can be drawn as an opponent.
    Client Open(const std::string& name, const std::string& nickname) {
        // Use runs twice on purpose. The first call, with userNo still 0, only has to select the
        // new folder, since the identifier and the account loaded next belong to it. The second
        // writes the number just received and the nickname into the live data before the save is
        // sent, so that the stored save carries them.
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

    // Switches the folder, the account number, the nickname and the guild number, and nothing
    // else. Other live values, such as the stage levels or the portrait a test sets, stay as the
    // previous player left them, so a save sent after switching would store them under the new
    // player.
    void Use(const Client& c) {
        engine::Application::SetPersistentDataPath(c.folder);
        DataManager::Instance()->userData->userSaveData.no = c.userNo;
        DataManager::Instance()->userData->userSaveData.nickName = c.nickname;
        DataManager::Instance()->userData->userGuildData.guildInfo.guildNo = c.guildNo;
    }

    // Founds a guild that takes members at once; its number.
    int Found(Client& c, const std::string& name) {
        // The number is read back with a guild info request after the founding. It is kept in the
        // caller's Client, and the second Use copies it into the live guild data. The founder
        // stays the current player, so a test that goes on as somebody else has to call Use first.
        Use(c);
        RequestCreateGuildClass create;
        create.userID = c.id;
        create.guildName = name;
        EXPECT_EQ(Call(T::CreateGuild, create.ToJson()).result, eServerResult::OK);
        RequestGuildInfoClass info;
        info.userID = c.id;
        c.guildNo = Typed<UserGuildInfo>(T::RequestGuildInfo, info.ToJson()).guildNo;
        Use(c);
        return c.guildNo;
    }

    // A verified purchase of the current device's account on the stand-in store; its billing number.
    int Bought(const std::string& product, const std::string& transaction) {
        // Takes the two steps of a purchase: the first request issues a billing number for the
        // product, the second presents a receipt under that number. Product and billing have to
        // match, and the transaction name must be new in the test, because a transaction that
        // passed before is refused. The verdict check does not stop the test, so the number comes
        // back even when the receipt fails.
        RequestBillingInfoClass billing;
        billing.productID = product;
        RequestBillingClass receipt;
        receipt.userID = DataManager::GetUserID();
        receipt.billingNo = Typed<BillingInfoClass>(T::RequestBilling, billing.ToJson()).billingNo;
        receipt.productID = product;
        receipt.transactionID = transaction;
        receipt.receipt = R"({"store":"standin","productId":")" + product + R"(","transactionId":")" + transaction + R"("})";
        EXPECT_EQ(Typed<RequestBillingClass>(T::VertifyBilling, receipt.ToJson()).purchasedResult, ePurchaseResult::Purchased);
        return receipt.billingNo;
    }

    // Sends one request as the current player and waits for its answer, which makes the
    // asynchronous client read like a plain function call. A null body picks the API overload
    // without a body, which is a different request from one with a body: GetIslandInfo, for
    // example, answers the whole board without one and a single island with one.
    Recorder::Call Call(T type, const std::string* body = nullptr) {
        Recorder r;
        if (body)
            www()->CallServerAPI(&r, type, *body);
        else
            www()->CallServerAPI(&r, type);
        EXPECT_TRUE(Wait(r)) << static_cast<int>(type);
        // When no answer arrived, a made-up record with result NONE stands in, so the caller's
        // comparison fails cleanly instead of reading the first element of an empty vector.
        return r.calls.empty() ? Recorder::Call{type, eServerResult::NONE, {}} : r.calls[0];
    }
    Recorder::Call Call(T type, const std::string& body) { return Call(type, &body); }

    // body nullptr: the overload without a body.
    template <class R>
    R Typed(T type, const std::string* body) {
        // For requests that should succeed: the OK check happens here, with the reply's text in
        // the failure message. A reply that holds no R gives a default-built one, so the caller's
        // field checks fail rather than a null pointer being read. Where ERROR is the expected
        // answer, the tests use Call instead.
        Recorder::Call call = Call(type, body);
        EXPECT_EQ(call.result, eServerResult::OK) << static_cast<int>(type) << " " << WWWText(call.data);
        const R* record = WWWRecord<R>(call.data);
        return record ? *record : R{};
    }
    // Takes JSON or plain text, string literals included. A literal nullptr still goes to the
    // pointer overload above, because turning it into a null pointer ranks before building a
    // std::string from it.
    template <class R>
    R Typed(T type, const std::string& body) {
        return Typed<R>(type, &body);
    }

    // The shields of every holder run out a second ago.
    // The account beat that island's guardian this season, as the phone's fight before a capture does
    // (without spending the tickets the test counts).
    void FoughtGuardian(const Client& c, int level) {
        const int64_t season = devserver::IslandSeasonNow(server.store());
        // There is one row per account, so a later victory replaces an earlier one: after level 3
        // and then level 2, only level 2 counts as beaten. The season is stored with it, which
        // ties the victory to the season running on the server's clock.
        server.store().Locked([&](devserver::DevSql& sql) {
            return sql.Run("INSERT INTO island_guardian_fights (userNo, season, islandLevel) VALUES (?1, ?2, ?3)"
                           "  ON CONFLICT(userNo) DO UPDATE SET season = excluded.season, islandLevel = excluded.islandLevel",
                           {static_cast<int64_t>(c.userNo), season, static_cast<int64_t>(level)});
        });
    }

    // Island tickets the current device's account bought: one verified purchase of the offer, and the
    // tickets it gives (3 battle or 2 cancel tickets) added.
    void BoughtIslandTickets(eIslandTicketType type) {
        // The server adds purchased tickets only against a verified purchase, so the purchase has
        // to come first and increaseCount has to equal what one purchase gives. Two cancel
        // purchases therefore allow two additions of 2, and a third is refused.
        const bool battle = type == eIslandTicketType::Battle;
        Bought(battle ? "resourceislandticket" : "islandparticipantcancelticket",
               "tickets-" + std::to_string(++ticketPurchases_));
        RequestIncreaseIslandTicket bought;
        bought.ticketType = type;
        bought.purchased = true;
        bought.increaseCount = battle ? 3 : 2;
        EXPECT_EQ(Call(T::IncreaseIslandTicket, bought.ToJson()).result, eServerResult::OK);
    }
    // Makes each transaction name new: tickets-1, tickets-2 and so on. Both players draw from the
    // same counter, so their receipts never share a name. GoogleTest builds a new fixture for each
    // test, so it starts at 0 every time.
    int ticketPurchases_ = 0;

    // Moves the end of each stored shield to one second before the server's present time instead
    // of deleting the rows, so a holder still has a shield on record, just an expired one. There
    // is no condition on the player: all holders become open to attack.
    void EndShields() {
        server.store().Locked([](devserver::DevSql& sql) {
            return sql.Run("UPDATE island_shields SET until = datetime(?1, '-1 seconds')", {devserver::DevServer::NowText()});
        });
    }

    // Switches to that player and leaves it current. A test that checks one player's heartbeat and
    // then acts as the other has to call Use again in between.
    CheckConnectClass Heartbeat(const Client& c) {
        Use(c);
        RequestCheckConnectClass beat;
        beat.userNo = c.userNo;
        beat.userID = c.id;
        return Typed<CheckConnectClass>(T::CheckConnect, beat.ToJson());
    }

    // Parent of the players' device folders; one removal takes them all.
    std::filesystem::path root;
    Client ann, bea;
};

// Seconds between two server time texts.
int64_t SecondsBetween(const std::string& from, const std::string& to) {
    // timegm reads the fields as UTC, so the time zone and daylight saving of the machine cannot
    // shift the result. A text that does not match the format raises no error here; it yields a
    // meaningless number that the caller's range check has to catch. The result is positive when
    // the second text is the later one.
    auto parse = [](const std::string& text) {
        std::tm tm{};
        std::istringstream in(text);
        in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
        return static_cast<int64_t>(timegm(&tm));
    };
    return parse(to) - parse(from);
}

// One long chain in which later steps use what earlier ones stored: the guild number, the chat
// number and the match number are all taken from replies. The ASSERT lines guard the places where
// the next line indexes a list, so a missing entry ends the test instead of crashing it.
TEST_F(TwoClientsTest, EachSeesWhatTheOtherDid) {
    // Bea founds a guild that takes members by request; Ann finds it and asks to join.
    Use(bea);
    RequestCreateGuildClass create;
    create.userID = bea.id;
    create.guildName = "Knights";
    create.guildWelcome = "환영합니다";
    // This makes Ann's join a request that waits for the master's decision. With false, the same
    // join succeeds at once, as the next test shows.
    create.joinManual = true;
    ASSERT_EQ(Call(T::CreateGuild, create.ToJson()).result, eServerResult::OK);

    Use(ann);
    // The body is the bare search text, not JSON. Three letters find the whole name, and Ann
    // learns the guild's number from the result as a real player would.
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
    // The list names only the other receiver, but the buyer counts too, which makes two. The 100
    // written here differs from the 550 expected in the mail, so a server that paid out the
    // client's amount would be noticed.
    gift.sendGuildGiftList = std::vector<SendGuildGiftInfo>{{bea.userNo, eAssetType::Jewel, 100}};
    gift.billingNo = Bought("jewel3", "G1");  // 1,100 jewels for two: 550 each, whatever the list says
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
    // Only Ann and Bea have saves, so Bea is the one possible opponent. The profile is optional
    // JSON text; falling back to an empty object lets a missing profile fail the number check
    // below instead of throwing. The identifier must be absent because it is what requests use to
    // name an account.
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
    // The mail list has to be asked for.
    beat.requestMailList = true;
    auto heartbeat = Typed<CheckConnectClass>(T::CheckConnect, beat.ToJson());
    ASSERT_EQ(heartbeat.mailList.size(), 1u);
    EXPECT_EQ(heartbeat.mailList[0].title, "Ann");
    ASSERT_EQ(heartbeat.mailList[0].assetList.size(), 1u);
    EXPECT_EQ(heartbeat.mailList[0].assetList[0].assetType, eAssetType::Jewel);
    EXPECT_EQ(heartbeat.mailList[0].assetList[0].amount, 550);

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
    // Back to 0, so that the empty answer below comes from the language alone and not from the
    // number of the last message seen.
    chats.lastChatNo = 0;
    chats.communityLang = "en";  // another language's channel
    EXPECT_TRUE(Typed<ChatListClass>(T::RequestChatList, chats.ToJson()).chatList.empty());
    RequestGuildChatListClass guildChats;
    guildChats.userID = bea.id;
    guildChats.guildNo = guildNo;
    auto inGuild = Typed<ChatListClass>(T::RequestGuildChatList, guildChats.ToJson());
    ASSERT_EQ(inGuild.chatList.size(), 1u);
    EXPECT_EQ(inGuild.chatList[0].message, "hello guild");

    // The log is told from the owner's side: asking for Bea's defences lists Ann as the other
    // party and the result as Bea's loss.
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
    ranking.page = 0;  // the first page
    auto table = Typed<RankingDataClass>(T::RankingList, ranking.ToJson());
    ASSERT_EQ(table.rankingList.size(), 2u);
    EXPECT_EQ(table.rankingList[0].userNo, ann.userNo);
    // One battle moved each rating by 20, up for Ann and down for Bea, from a common 1000. Ann
    // reported her win twice, so these numbers also show that the repeat changed nothing.
    EXPECT_EQ(table.rankingList[0].rating, 1020);
    EXPECT_EQ(table.rankingList[1].rating, 980);
    EXPECT_EQ(table.myRanking.ranking, 2);
    EXPECT_EQ(table.paging, 20) << "the page size";
    ranking.page = 1;
    EXPECT_TRUE(Typed<RankingDataClass>(T::RankingList, ranking.ToJson()).rankingList.empty()) << "two players fill no second page";
    ranking.page = 0;
    ranking.pvpType = ePvPType::Season;  // a ladder nobody has played
    EXPECT_EQ(Typed<RankingDataClass>(T::RankingList, ranking.ToJson()).myRanking.ranking, 9999) << "not ranked";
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
    // Only the name changes, so the refusal is about Bea already leading a guild and not about a
    // name in use.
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

    // Each request below is well formed and names real accounts or the real guild where the
    // refusal is about rank. commanderUserID is Ann's true identifier, so the banishment fails on
    // her being a plain member, not on a false identity.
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
    // One character over the bound. The same message cut to 100 characters is accepted after the
    // loop, so the pair pins the limit exactly.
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
        // The cases share one EXPECT line, so the trace names the request that failed.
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
    // One billing number serves all three attempts. The first fails on the receipt's store and
    // leaves the billing open, so the second can pass; the third repeats the second word for word
    // and fails because the transaction has been used.
    receipt.billingNo = billingNo;
    receipt.transactionID = "T1";
    receipt.receipt = R"({"store":"elsewhere","productId":"jewel_100","transactionId":"T1"})";
    EXPECT_EQ(Typed<RequestBillingClass>(T::VertifyBilling, receipt.ToJson()).validateResult, eValidateResult::NotPass);
    receipt.receipt = R"({"store":"standin","productId":"jewel_100","transactionId":"T1","purchaseToken":"token-T1"})";
    EXPECT_EQ(Typed<RequestBillingClass>(T::VertifyBilling, receipt.ToJson()).validateResult, eValidateResult::Pass);
    // The same receipt is not taken twice.
    EXPECT_EQ(Typed<RequestBillingClass>(T::VertifyBilling, receipt.ToJson()).validateResult, eValidateResult::NotPass);
}

// The server's verdict on a receipt is its own and reads as such in the purchase field; what it restores is
// only what passed and no stored save has acknowledged as granted.
TEST_F(TwoClientsTest, ReceiptVerdictsAndRestore) {
    Use(bea);
    // Opens a billing without paying it, so a case can bill one product and present a receipt for
    // another.
    auto bill = [&](const std::string& product) {
        RequestBillingInfoClass billing;
        billing.productID = product;
        return Typed<BillingInfoClass>(T::RequestBilling, billing.ToJson()).billingNo;
    };
    // Presents a receipt built from its parts, with both verdict fields already filled in as
    // successes. The reply's verdicts must differ from these in the refused cases. A refused
    // receipt is still an OK reply, which is why Typed fits here: the refusal is in the fields,
    // not in the result.
    auto check = [&](int billingNo, const std::string& product, const std::string& transaction, const char* store) {
        RequestBillingClass receipt;
        receipt.userID = bea.id;
        receipt.validateResult = eValidateResult::Pass;       // the client's word, ignored
        receipt.purchasedResult = ePurchaseResult::Purchased;  // likewise
        receipt.productID = product;
        receipt.billingNo = billingNo;
        receipt.transactionID = transaction;
        receipt.receipt = std::string(R"({"store":")") + store + R"(","productId":")" + product +
                          R"(","transactionId":")" + transaction + R"("})";
        return Typed<RequestBillingClass>(T::VertifyBilling, receipt.ToJson());
    };
    // One receipt to check and the two verdicts it should get. product is what the billing number
    // is issued for and receiptProduct is what the receipt claims; they differ only in the case
    // that tests that mismatch.
    struct Case {
        const char* name;
        std::string product;  // billed
        std::string receiptProduct;
        std::string transaction;
        const char* store;
        ePurchaseResult purchased;
        eValidateResult validated;
    };
    // The order of the rows counts. The fourth reuses transaction R1 and is refused only because
    // the first row has passed with it. The checks after the loop also address the first and the
    // last row by position.
    const Case cases[] = {
        {"a stand-in receipt", "jewel1", "jewel1", "R1", "standin", ePurchaseResult::Purchased, eValidateResult::Pass},
        {"another store's receipt", "jewel1", "jewel1", "R2", "elsewhere", ePurchaseResult::Cancelled,
         eValidateResult::NotPass},
        {"billed for another product", "jewel2", "jewel1", "R3", "standin", ePurchaseResult::Cancelled,
         eValidateResult::NotPass},
        {"a transaction that passed before", "jewel3", "jewel3", "R1", "standin", ePurchaseResult::Cancelled,
         eValidateResult::NotPass},
        {"a second stand-in receipt", "jewel4", "jewel4", "R4", "standin", ePurchaseResult::Purchased,
         eValidateResult::Pass},
    };
    std::vector<int> billings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A number is kept for refused rows too, so billings[i] belongs to cases[i].
        billings.push_back(bill(c.product));
        const RequestBillingClass reply = check(billings.back(), c.receiptProduct, c.transaction, c.store);
        EXPECT_EQ(reply.purchasedResult, c.purchased);
        EXPECT_EQ(reply.validateResult, c.validated);
    }

    // Only the two that passed are there to restore, for their own player only.
    auto restore = Typed<RestorePurchaseClass>(T::RequestRestorePurchase, nullptr).restorePurchaseList;
    // Of five billings, rows 0 and 4 passed. They are expected in the order in which they were
    // billed, so restore[0] is the R1 purchase and restore[1] the R4 one.
    ASSERT_EQ(restore.size(), 2u);
    EXPECT_EQ(restore[0].billingNo, billings[0]);
    EXPECT_EQ(restore[0].productID, "jewel1");
    EXPECT_EQ(restore[1].billingNo, billings[4]);
    Use(ann);
    EXPECT_TRUE(Typed<RestorePurchaseClass>(T::RequestRestorePurchase, nullptr).restorePurchaseList.empty());

    // A save that names a granted purchase acknowledges it; one naming another's billing or a refused one
    // changes nothing.
    StoreUI::restorePurchase = RestorePurchaseClass{{{billings[4], "jewel4"}}};
    // The list of granted purchases travels with the save. Ann's save names Bea's billing, and it
    // must remain restorable: the final list is checked only after Bea's own save, which is the
    // one that may remove it.
    ASSERT_EQ(Call(T::SaveUserData).result, eServerResult::OK);  // Ann's save: not her billing
    Use(bea);
    // Bea names one refused billing and one that passed. Only the passed one is acknowledged,
    // which leaves billings[0], never named in a save, as the single purchase still to restore.
    StoreUI::restorePurchase = RestorePurchaseClass{{{billings[1], "jewel1"}, {billings[4], "jewel4"}}};
    ASSERT_EQ(Call(T::SaveUserData).result, eServerResult::OK);
    // This list is static and Use does not switch it, so it is emptied once its save is done;
    // otherwise the next save by either player would carry it again.
    StoreUI::restorePurchase.reset();
    restore = Typed<RestorePurchaseClass>(T::RequestRestorePurchase, nullptr).restorePurchaseList;
    ASSERT_EQ(restore.size(), 1u);
    EXPECT_EQ(restore[0].billingNo, billings[0]);
}

// The gift, attendance and sale rules of the local server: a first gift is ready at once and the next one
// three hours later; the attendance date is a midnight; the heartbeat's sale fields follow the sales table;
// island tickets added are kept per type.
TEST_F(TwoClientsTest, GiftAttendanceSaleAndTicketRules) {
    Use(ann);
    // The dates are compared as text. That works because year, month, day and time stand in
    // fixed-width order, so the alphabetical order is the order in time. The length check of 19
    // below makes sure the reply has that full form before it is compared.
    const std::string now = devserver::DevServer::NowText();
    auto dates = Typed<LastGetGiftDate>(T::RequestLastGetGiftDate, nullptr);
    ASSERT_EQ(dates.lastGetDate.size(), 19u) << dates.lastGetDate;
    EXPECT_LT(dates.lastGetDate, now);
    EXPECT_EQ(dates.lastPurchaseDate, "");
    EXPECT_EQ(Call(T::RequestCheckCanGetGift).result, eServerResult::OK);
    EXPECT_EQ(Call(T::RequestCheckCanGetGift).result, eServerResult::ERROR) << "a second one at once";
    dates = Typed<LastGetGiftDate>(T::RequestLastGetGiftDate, nullptr);
    EXPECT_GE(dates.lastGetDate, now);
    // The offset is in seconds. 2 h 59 min is 10,740, one minute short of the 10,800 a new gift
    // needs; the next step uses 10,805, five seconds past it. The refused attempts in between do
    // not restart the wait, or the last one would fail.
    devserver::DevServer::SetClockOffset(2 * 3600 + 59 * 60);
    EXPECT_EQ(Call(T::RequestCheckCanGetGift).result, eServerResult::ERROR) << "2 h 59 min later";
    devserver::DevServer::SetClockOffset(3 * 3600 + 5);
    EXPECT_EQ(Call(T::RequestCheckCanGetGift).result, eServerResult::OK) << "3 h later";
    // Back to real time before the attendance checks, which compare with the day taken at the
    // start of the test.
    devserver::DevServer::SetClockOffset(0);

    auto attendance = Typed<CheckAttendanceResult>(T::CheckAttendance, nullptr);
    // The first ten characters are the date, so the rest of the text has to be exactly midnight.
    EXPECT_EQ(attendance.checkAttendanceDate.substr(10), " 00:00:00");
    EXPECT_EQ(attendance.checkAttendanceDate.substr(0, 10), now.substr(0, 10));

    RequestCheckConnectClass beat;
    beat.userNo = ann.userNo;
    beat.userID = ann.id;
    auto heartbeat = Typed<CheckConnectClass>(T::CheckConnect, beat.ToJson());
    EXPECT_FALSE(heartbeat.doSaleEvent);
    EXPECT_EQ(heartbeat.finishSaleEventDate, "");
    // Two running sales and one that ended in 2000. The heartbeat has a single end date for all of
    // them, and the expected one is the latest, February 2999, not that of the first row.
    server.store().Locked([](devserver::DevSql& sql) {
        return sql.Run("INSERT INTO sales (storeItemID, salePercentage, endDate) VALUES (6, 30, '2999-01-01 00:00:00'),"
                       "  (7, 30, '2999-02-01 00:00:00'), (8, 50, '2000-01-01 00:00:00')");
    });
    heartbeat = Typed<CheckConnectClass>(T::CheckConnect, beat.ToJson());
    EXPECT_TRUE(heartbeat.doSaleEvent);
    EXPECT_EQ(heartbeat.finishSaleEventDate, "2999-02-01 00:00:00");

    BoughtIslandTickets(eIslandTicketType::Participant);
    BoughtIslandTickets(eIslandTicketType::Participant);
    // A third addition with only two purchases behind it. Each of them has been turned into its 2
    // tickets, so nothing is left to claim even though the request says purchased.
    RequestIncreaseIslandTicket tickets;
    tickets.ticketType = eIslandTicketType::Participant;
    tickets.purchased = true;
    tickets.increaseCount = 2;
    EXPECT_EQ(Call(T::IncreaseIslandTicket, tickets.ToJson()).result, eServerResult::ERROR) << "both purchases added";
    // Read straight from the table, limited to bought tickets of this one type. -1 marks a missing
    // row, so that case cannot be mistaken for a count of zero. The expected 4 is 2 + 2, which
    // also shows that the refused third addition added nothing.
    const int kept = server.store().Locked([&](devserver::DevSql& sql) {
        auto row = sql.One("SELECT count FROM island_tickets WHERE userNo = ?1 AND ticketType = 1 AND purchased = 1",
                           {static_cast<int64_t>(ann.userNo)});
        return row ? static_cast<int>(row->Int(0)) : -1;
    });
    EXPECT_EQ(kept, 4);
}

// Every master-only action is the master's alone, decided from the caller's own account: a member's
// attempts change nothing, the master's own go through.
TEST_F(TwoClientsTest, MasterOnlyActionsAreDecidedByTheCallersRank) {
    Use(bea);
    RequestCreateGuildClass create;
    create.userID = bea.id;
    create.guildName = "Knights";
    create.guildMark = 1;
    create.joinManual = true;
    ASSERT_EQ(Call(T::CreateGuild, create.ToJson()).result, eServerResult::OK);
    RequestGuildInfoClass info;
    info.userID = bea.id;
    bea.guildNo = Typed<UserGuildInfo>(T::RequestGuildInfo, info.ToJson()).guildNo;

    Use(ann);
    RequestGuildJoinClass join;
    join.userID = ann.id;
    join.guildNo = bea.guildNo;
    ASSERT_EQ(Typed<RequestGuildJoinResultClass>(T::RequestGuildJoin, join.ToJson()).result,
              eRequestGuildJoinResult::SuccessRequestJoin);
    // The same object is sent twice: Ann's attempt is refused and Bea's is accepted. Since not one
    // byte of the body differs, the server must be deciding by who is calling.
    RequestGuildRequestJoinDecisionClass self;  // an applicant taking itself in
    self.guildNo = bea.guildNo;
    self.userNo = ann.userNo;
    self.accept = true;
    EXPECT_EQ(Call(T::RequestGuildRequestJoinDecision, self.ToJson()).result, eServerResult::ERROR);

    Use(bea);
    EXPECT_EQ(Typed<RequestGuildRequestJoinDecisionResultClass>(T::RequestGuildRequestJoinDecision, self.ToJson()).result,
              eRequestGuildRequestJoinDecisionResult::SuccessAccept);
    // The master's own change fails here because of its mark alone. Later the same texts with mark
    // 7 go through for her, so neither her rank nor the texts can be the reason.
    RequestChangeGuildClass change;
    change.userID = bea.id;
    change.guildNo = bea.guildNo;
    change.guildWelcome = "Welcome, brave ones";
    change.guildMessage = "hi";
    change.guildMark = 50;  // no such mark
    EXPECT_EQ(Call(T::ChangeGuild, change.ToJson()).result, eServerResult::ERROR);

    // Ann's live guild data must name the guild before she tries anything, so that her attempts
    // come from a full member and are refused for her rank, not for lack of a guild.
    ann.guildNo = bea.guildNo;
    Use(ann);
    change.userID = ann.id;
    change.guildMark = 7;
    // A master who is short of points gets an OK reply with NotEnoughGuildPoint inside, as the
    // guild battle test shows. A plain ERROR here therefore means that Ann's rank was refused
    // before any question of cost.
    RequestGuildResearchLevelUpClass research;
    research.userID = ann.id;
    research.guildNo = bea.guildNo;
    research.researchType = eResearchType::Master;
    research.researchIndex = 0;
    research.needGuildPointAmount = 0;
    RequestLeaveGuild banish;
    banish.guildNo = bea.guildNo;
    banish.leaveGuildType = eLeaveGuildType::Banishment;
    banish.commanderUserID = ann.id;
    banish.userNo = bea.userNo;
    RequestSetGuildMaster master;
    master.guildNo = bea.guildNo;
    master.userNo = ann.userNo;
    RequestGuildRequestJoinDecisionClass deny;
    deny.guildNo = bea.guildNo;
    deny.userNo = bea.userNo;
    struct Case {
        T type;
        std::string body;
    };
    for (const Case& c : {Case{T::ChangeGuild, change.ToJson()}, Case{T::RequestGuildResearchLevelUp, research.ToJson()},
                          Case{T::RequestLeaveGuild, banish.ToJson()}, Case{T::RequestSetGuildMaster, master.ToJson()},
                          Case{T::RequestGuildRequestJoinDecision, deny.ToJson()}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Call(c.type, c.body).result, eServerResult::ERROR);
    }
    info.userID = ann.id;
    // An ERROR reply alone would not prove that nothing happened, so the stored guild is read
    // again: same master, still mark 1, still both members.
    const auto record = Typed<UserGuildInfo>(T::RequestGuildInfo, info.ToJson());
    EXPECT_EQ(record.guildMasterNo, bea.userNo);
    EXPECT_EQ(record.guildMark, 1);
    EXPECT_EQ(record.guildMemerList.size(), 2u);

    Use(bea);
    // Only the identifier changes from Ann's refused request. It now belongs to the master, and
    // mark 7 is stored.
    change.userID = bea.id;
    EXPECT_EQ(Call(T::ChangeGuild, change.ToJson()).result, eServerResult::OK);
    info.userID = bea.id;
    EXPECT_EQ(Typed<UserGuildInfo>(T::RequestGuildInfo, info.ToJson()).guildMark, 7);
}

// Two guilds meet in battle: the defender sees the attack in its log and the ranking, the attacker's guild
// gains its experience, and what one member sets (research, positions, the elite squad, attendance, the
// representative hero) the guild's replies show.
TEST_F(TwoClientsTest, GuildBattlesResearchAndAttendanceAreShared) {
    // Found leaves its founder current, so the test has to switch back to Bea before acting for
    // Knights. Ratings, logs and research below are all counted from these two guilds' single
    // battle.
    const int knights = Found(bea, "Knights");
    const int wolves = Found(ann, "Wolves");
    ASSERT_GT(knights, 0);
    ASSERT_GT(wolves, knights);

    // Bea, Knights' master, sets its default defence; a member's own battle position is its own.
    Use(bea);
    // The body lists positions and names no guild: the guild comes from the player's guild data.
    // What the master saves here is what an attacker later receives as opponentPosition.
    GuildArmyPositionInfoClass defence;
    defence.positionList = {1, 2, 3};
    EXPECT_EQ(Call(T::SaveGuildDefaultBattlePosition, defence.ToJson()).result, eServerResult::OK);

    Use(ann);
    RequestSearchGuildBattleClass search;
    // With two guilds in the store, the only possible opponent is Knights. The match number in the
    // reply is the key for reporting the win later.
    search.battleType = eGuildBattleType::Normal;
    search.guildNo = wolves;
    auto match = Typed<SearchGuildBattleResultClass>(T::SearchGuildBattle, search.ToJson());
    ASSERT_GT(match.pvpNo, 0);
    EXPECT_EQ(match.guildNo, knights);
    EXPECT_EQ(match.guildName, "Knights");
    EXPECT_EQ(match.opponentPosition.positionList, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(match.opponent.size(), 1u);
    auto opponent = nlohmann::json::parse(match.opponent[0]._userSaveData.value_or("{}"));
    EXPECT_EQ(opponent["no"], bea.userNo);
    EXPECT_FALSE(opponent.contains("userID"));
    EXPECT_TRUE(match.ally.empty()) << "Ann's own save: the phone brings its live state";

    // Five tickets a day.
    for (int i = 0; i < 5; ++i) {
        // Asking whether a battle is possible costs nothing; only the consuming call takes a
        // ticket. Five pairs use up the day, although a search ran before them, so searching is
        // free as well.
        EXPECT_EQ(Call(T::CheckDoGuildBattle).result, eServerResult::OK) << i;
        EXPECT_EQ(Call(T::ConsumeGuildBattleTicket).result, eServerResult::OK) << i;
    }
    EXPECT_EQ(Call(T::ConsumeGuildBattleTicket).result, eServerResult::ERROR);
    EXPECT_EQ(Call(T::CheckDoGuildBattle).result, eServerResult::ERROR);
    RequestGuildBattleActivityLogClass activity;
    activity.guildNo = wolves;
    activity.guildMemberNo = std::vector<int>{ann.userNo, bea.userNo};  // Bea is no member: left out
    auto spent = Typed<GuildBattleActivityLogDataClass>(T::RequestGuildBattleActivityLog, activity.ToJson());
    ASSERT_EQ(spent.logList.size(), 1u);
    EXPECT_EQ(spent.logList[0].userNo, ann.userNo);
    EXPECT_EQ(spent.logList[0].ticket, 5);

    // The win is accepted although no ticket is left, because it refers to a match that was
    // already opened. Spending tickets and reporting results are separate steps.
    RequestSendGuildBattleWinClass win;
    win.guildNo = wolves;
    win.pvpNo = match.pvpNo;
    EXPECT_EQ(Call(T::SendGuildBattleWin, win.ToJson()).result, eServerResult::OK);
    EXPECT_EQ(Call(T::SendGuildBattleWin, win.ToJson()).result, eServerResult::OK);  // counted once

    // Ann's guild: 2 experience points and 10 guild points for the win, and its log.
    RequestGuildInfoClass info;
    info.userID = ann.id;
    auto mine = Typed<UserGuildInfo>(T::RequestGuildInfo, info.ToJson());
    // One win gives 2 experience and 10 points. The report was sent twice, so double values here
    // would mean the repeat was counted.
    EXPECT_EQ(mine.guildExperience, 2);
    EXPECT_EQ(mine.guildPoint, 10);
    EXPECT_EQ(mine.battleTicketCount, 0);

    // Research: the master's level costs at least 100 guild points; a member runs one line at a time.
    RequestGuildResearchLevelUpClass research;
    research.userID = ann.id;
    research.guildNo = wolves;
    research.researchType = eResearchType::Master;
    research.researchIndex = 3;
    // The request claims a price of 5, which the guild's 10 points would cover. The answer is
    // still NotEnoughGuildPoint, because the server holds to its own minimum of 100, and the 10
    // points stay untouched.
    research.needGuildPointAmount = 5;
    auto master = Typed<GuildResearchLevelUpResultClass>(T::RequestGuildResearchLevelUp, research.ToJson());
    EXPECT_EQ(master.result, eResultLevelUpResult::NotEnoughGuildPoint);
    EXPECT_EQ(master.remainGuildPoint, 10);
    research.researchType = eResearchType::User;
    research.researchIndex = 2;
    research.needResearchHour = 1;
    auto started = Typed<GuildResearchLevelUpResultClass>(T::RequestGuildResearchLevelUp, research.ToJson());
    EXPECT_EQ(started.result, eResultLevelUpResult::Ok);
    EXPECT_EQ(started.startResearchTime.size(), 19u);
    research.researchIndex = 4;
    EXPECT_EQ(Typed<GuildResearchLevelUpResultClass>(T::RequestGuildResearchLevelUp, research.ToJson()).result,
              eResultLevelUpResult::Error);
    RequestGuildInfoClass lines;
    lines.userID = ann.id;
    lines.guildNo = wolves;
    auto state = Typed<UserGuildResearchInfoClass>(T::RequestGuildResearchInfo, lines.ToJson());
    ASSERT_EQ(state.userResearchList.size(), 1u);
    EXPECT_EQ(state.userResearchList[0].index, 2);
    EXPECT_EQ(state.userResearchList[0].startResearchTime, started.startResearchTime);
    ASSERT_EQ(state.userResearchList[0].logList.size(), 1u);
    EXPECT_EQ(state.userResearchList[0].logList[0].nickname, "Ann");
    // Stops the running line. The repeat fails because nothing is running under that index any
    // more, which shows that the first abort removed it.
    RequestGuildResearchAbortClass abort;
    abort.userID = ann.id;
    abort.guildNo = wolves;
    abort.researchIndex = 2;
    EXPECT_EQ(Call(T::RequestGuildResearchAbort, abort.ToJson()).result, eServerResult::OK);
    EXPECT_EQ(Call(T::RequestGuildResearchAbort, abort.ToJson()).result, eServerResult::ERROR);

    // Positions, the elite squad, attendance and the representative hero.
    GuildArmyPositionInfoClass own;
    // Different from the default defence of {1, 2, 3}, so the reply shows which of the two kinds
    // of position is returned for a member.
    own.positionList = {4, 5};
    EXPECT_EQ(Call(T::SaveGuildBattlePosition, own.ToJson()).result, eServerResult::OK);
    RequestGuildMemberFormationInfoClass formation;
    formation.userNo = ann.userNo;
    EXPECT_EQ(Typed<GuildMemberFormationInfoClass>(T::RequestGuildMemberFormation, formation.ToJson()).position.positionList,
              (std::vector<int>{4, 5}));
    // Kept for the end of the test, where Bea sends this same request and is refused.
    RequestSetGuildBattleEliteSquad elite;
    elite.guildNo = wolves;
    elite.squad = std::vector<int>{ann.userNo};
    EXPECT_EQ(Call(T::RequestSetGuildBattleEliteSquad, elite.ToJson()).result, eServerResult::OK);
    EXPECT_EQ(Typed<UserGuildInfo>(T::RequestGuildInfo, info.ToJson()).eliteSquad, (std::vector<int>{ann.userNo}));
    // at(0) throws on an empty list, which fails the test instead of reading past its end. Ann
    // counts as absent until she has checked her attendance and claimed the reward, which is done
    // by sending the check's reply back as it came.
    EXPECT_FALSE(Typed<GuildAttendanceInfoClass>(T::RequestGuildAttendanceInfo, nullptr).attendance.at(0).isAttendance);
    auto attendance = Typed<CheckAttendanceResult>(T::CheckAttendance, nullptr);
    ASSERT_TRUE(attendance.canGetReward);
    EXPECT_EQ(Call(T::SetGetAttendanceReward, attendance.ToJson()).result, eServerResult::OK);
    auto present = Typed<GuildAttendanceInfoClass>(T::RequestGuildAttendanceInfo, nullptr);
    ASSERT_EQ(present.attendance.size(), 1u);
    EXPECT_EQ(present.attendance[0].userNo, ann.userNo);
    EXPECT_TRUE(present.attendance[0].isAttendance);
    RequestChangeRepresentationHeroClass hero;
    hero.userID = ann.id;
    hero.heroUnitID = static_cast<eUnitID>(3);
    EXPECT_EQ(Call(T::RequestChangeRepresentationHero, hero.ToJson()).result, eServerResult::OK);

    // Bea sees the lost defence, the ranking, Wolves' experience log and Ann's hero in Wolves' detail.
    Use(bea);
    // Knights did nothing in the battle, so everything Bea now sees was written by the server when
    // Ann reported her win.
    RequestGuildBattleLogClass logs;
    logs.guildNo = knights;
    logs.logType = eBattleLogType::Defence;
    auto defended = Typed<GuildBattleLogDataClass>(T::GuildBattleLogList, logs.ToJson());
    ASSERT_EQ(defended.battleLogList.size(), 1u);
    EXPECT_EQ(defended.battleLogList[0].guildNo, wolves);
    EXPECT_EQ(defended.battleLogList[0].guildName, "Wolves");
    EXPECT_EQ(defended.battleLogList[0].result, eBattleResult::Lose);
    EXPECT_EQ(defended.battleLogList[0].attacker.nickname, "Ann");
    RequestGuildRankingClass ranking;
    ranking.guildNo = knights;
    ranking.page = 0;
    auto table = Typed<GuildRankingDataClass>(T::GuildRankingList, ranking.ToJson());
    ASSERT_EQ(table.rankingList.size(), 2u);
    EXPECT_EQ(table.rankingList[0].guildNo, wolves);
    // Both guilds began at 1000 and the battle moved each by 20. One battle is enough to put both
    // in the table.
    EXPECT_EQ(table.rankingList[0].rating, 1020);
    EXPECT_EQ(table.rankingList[0].rankGrade, eRankGrade::Bronze2);
    EXPECT_EQ(table.rankingList[1].rating, 980);
    EXPECT_EQ(table.myGuildRanking.ranking, 2);
    EXPECT_EQ(table.paging, 20);
    ranking.page = 1;
    EXPECT_TRUE(Typed<GuildRankingDataClass>(T::GuildRankingList, ranking.ToJson()).rankingList.empty());
    RequestGuildInfoClass current;
    current.guildNo = knights;
    auto standing = Typed<GuildCurrentBattleInfoClass>(T::RequestGuildCurrentBattleInfo, current.ToJson());
    EXPECT_EQ(standing.totalLose, 1);
    // Only the first of the four ratings has moved, since the battle was a Normal one; the others
    // still show the starting value of 1000.
    EXPECT_EQ(standing.rankRating, (std::vector<int>{980, 1000, 1000, 1000}));
    RequestGuildExperienceLogClass expLog;
    expLog.guildNo = wolves;
    auto gained = Typed<GuildExperienceLogDataClass>(T::RequestGuildExperienceLog, expLog.ToJson()).logList;
    // Ann reported the win before she claimed her attendance, so the attendance is the newer entry
    // and comes first.
    ASSERT_EQ(gained.size(), 2u);  // newest first
    EXPECT_EQ(gained[0].guildExpLogType, eGuildExperienceLogType::MemberAttendance);
    EXPECT_EQ(gained[1].guildExpLogType, eGuildExperienceLogType::MemberGuildBattleWin);
    EXPECT_EQ(gained[1].nickname, "Ann");
    RequestGuildDetailInfoClass detail;
    detail.guildNo = wolves;
    auto wolvesDetail = Typed<GuildDetailInfoClass>(T::RequestGuildDetailInfo, detail.ToJson());
    ASSERT_EQ(wolvesDetail.memberList.size(), 1u);
    EXPECT_EQ(wolvesDetail.memberList[0].representationHeroID, static_cast<eUnitID>(3));

    // What belongs to Wolves' members stays theirs.
    lines.userID = bea.id;
    // From here on Bea sends requests that worked when Ann sent them. The bodies still name Wolves
    // or its member; the caller is what makes the server refuse.
    EXPECT_EQ(Call(T::RequestGuildResearchInfo, lines.ToJson()).result, eServerResult::ERROR);
    logs.guildNo = wolves;
    EXPECT_EQ(Call(T::GuildBattleLogList, logs.ToJson()).result, eServerResult::ERROR);
    formation.userNo = ann.userNo;
    EXPECT_EQ(Call(T::RequestGuildMemberFormation, formation.ToJson()).result, eServerResult::ERROR);
    EXPECT_EQ(Call(T::RequestSetGuildBattleEliteSquad, elite.ToJson()).result, eServerResult::ERROR);
    // The client side now claims membership of Wolves. The refusals show that the server goes by
    // its own record of who belongs where and not by the number the phone holds.
    bea.guildNo = wolves;  // Bea's guild data naming a guild she is not in
    Use(bea);
    EXPECT_EQ(Call(T::SaveGuildDefaultBattlePosition, defence.ToJson()).result, eServerResult::ERROR);
    EXPECT_EQ(Call(T::RequestGuildAttendanceInfo).result, eServerResult::ERROR);
}

// The world map's other armies, the stage reports and rankings, the friends of a dungeon and the
// basement dungeon's enemy all come from the other player's stored state.
TEST_F(TwoClientsTest, WorldMapAndStageRankingsShowTheOtherPlayer) {
    Use(ann);
    // These two values reach the server with the save. The current stage is set only after the
    // save, so the 37 that Bea sees can have come only from the stage progress request.
    DataManager::Instance()->userData->userSaveData.realMaxStageLevel = 120;
    DataManager::Instance()->userData->userSaveData.portraitIndex = 4;
    ASSERT_EQ(Call(T::SaveUserData).result, eServerResult::OK);
    DataManager::Instance()->userData->userSaveData.currentStageLevel = 37;
    auto best = Typed<SeasonBestUserClass>(T::RequestStageProgress, nullptr);
    EXPECT_EQ(best.userNo, ann.userNo);
    EXPECT_EQ(best.nickname, "Ann");
    EXPECT_EQ(best.portrait, 4);

    Use(bea);
    auto armies = Typed<ArmyUserDataClass>(T::RequestOtherStageUser, nullptr);
    EXPECT_EQ(armies.loadedStageUserDataTime.size(), 19u);
    ASSERT_EQ(armies.armyUserList.size(), 1u);
    EXPECT_EQ(armies.armyUserList[0].userNo, ann.userNo);
    EXPECT_EQ(armies.armyUserList[0].nickname, "Ann");
    EXPECT_EQ(armies.armyUserList[0].realMaxStage, 120);
    EXPECT_EQ(armies.armyUserList[0].stage, 37);
    EXPECT_TRUE(armies.armyUserList[0].userID.empty());
    // Bea reports 6 cleared stages against Ann's army. The server keeps the count, and the next
    // list returns it with that army. The reset request afterwards still lists Ann as the one
    // other player.
    RequestArmyUserClearedStageDataClass cleared;
    cleared.userID = bea.id;
    cleared.otherUsers = std::vector<RequestArmyUserClearedStageInfoClass>{{ann.userNo, 6}};
    EXPECT_EQ(Call(T::RequestOtherStageUserClearStageUpdate, cleared.ToJson()).result, eServerResult::OK);
    EXPECT_EQ(Typed<ArmyUserDataClass>(T::RequestOtherStageUser, nullptr).armyUserList.at(0).clearedStageCount, 6);
    EXPECT_EQ(Typed<ArmyUserDataClass>(T::RequestResetOtherStageUser, nullptr).armyUserList.size(), 1u);

    // Ann moves on; Bea's map update sees it.
    Use(ann);
    // Reported through stage progress alone, without a save, as the value that should turn up in
    // Bea's shorter update list.
    DataManager::Instance()->userData->userSaveData.currentStageLevel = 41;
    Typed<SeasonBestUserClass>(T::RequestStageProgress, nullptr);
    Use(bea);
    auto update = Typed<ArmyUserUpdateDataClass>(T::RequestOtherStageUserUpdate, nullptr);
    ASSERT_EQ(update.armyUserList.size(), 1u);
    EXPECT_EQ(update.armyUserList[0].userNo, ann.userNo);
    EXPECT_EQ(update.armyUserList[0].stage, 41);

    RequestRankingClass ranking;
    ranking.userID = bea.id;
    ranking.page = 0;
    auto stages = Typed<RankingDataClass>(T::StageClearRankingList, ranking.ToJson());
    ASSERT_EQ(stages.rankingList.size(), 2u);
    EXPECT_EQ(stages.rankingList[0].userNo, ann.userNo);
    // In this table the rating field carries the highest stage reached, Ann's 120, and not a
    // battle rating.
    EXPECT_EQ(stages.rankingList[0].rating, 120);
    EXPECT_EQ(stages.rankingList[0].portraitIndex, 4);
    EXPECT_EQ(stages.myRanking.ranking, 2);

    RequestWorldMapBattleFriendListClass friends;
    // The second number belongs to no account. It is left out of the reply and does not make the
    // whole request fail.
    friends.userNoList = std::vector<int>{ann.userNo, 999999};
    auto party = Typed<WorldMapBattleFriendListClass>(T::RequestWorldMapBattleFriendList, friends.ToJson());
    ASSERT_EQ(party.userSaveDataList.size(), 1u);
    auto friendProfile = nlohmann::json::parse(party.userSaveDataList[0]._userSaveData.value_or("{}"));
    EXPECT_EQ(friendProfile["no"], ann.userNo);
    EXPECT_FALSE(friendProfile.contains("userID"));

    // Bea is asking, so the stored opponent has to be the one other account, Ann.
    RequestBasementDungeonEnemy basement;
    basement.myRealMaxClearStage = 100;
    basement.stage = 1;
    auto enemy = Typed<SearchPvPResultClass>(T::RequestBasementDungeonEnemy, basement.ToJson());
    EXPECT_EQ(enemy.pvpNo, 1);
    EXPECT_EQ(nlohmann::json::parse(enemy.opponent._userSaveData.value_or("{}"))["no"], ann.userNo);

    // A community message from Ann reaches Bea's chat list.
    Use(ann);
    RequestSendQuickMessage quick;
    quick.chatType = eChatType::Normal;
    quick.message = "quick hello";
    EXPECT_EQ(Call(T::QuickMessage, quick.ToJson()).result, eServerResult::OK);
    Use(bea);
    RequestChatListClass chats;
    chats.userID = bea.id;
    // The quick message names no language, so Bea has to ask for the channel of the client's
    // active language to find it.
    chats.communityLang = ChatManager::GetActiveLanguage(false);
    auto said = Typed<ChatListClass>(T::RequestChatList, chats.ToJson());
    ASSERT_EQ(said.chatList.size(), 1u);
    EXPECT_EQ(said.chatList[0].userNo, ann.userNo);
    EXPECT_EQ(said.chatList[0].message, "quick hello");
    // Under Bea's number from Ann's device it is refused.
    Use(ann);
    // Overwrites only the account number and leaves Ann's device selected, so number and device no
    // longer belong together. The live data stays in this mixed state until the next Use, which is
    // why this is the last step.
    DataManager::Instance()->userData->userSaveData.no = bea.userNo;
    EXPECT_EQ(Call(T::QuickMessage, quick.ToJson()).result, eServerResult::ERROR);
}

// Seasons, rewards, prices, sales, restores and the daily package, as the server keeps them.
TEST_F(TwoClientsTest, StoreAndSeasonAnswersComeFromTheServersTables) {
    Use(ann);
    auto seasons = Typed<PvPInfoClass>(T::GetPvPInfo, nullptr);
    const std::string now = devserver::DevServer::NowText();
    for (size_t i = 0; i < 7; ++i) {
        // Each ladder starts in season 1. The first seven characters of the finish date are year
        // and month, so the comparison of the rest requires the first day of a month at midnight,
        // whichever month the test runs in.
        EXPECT_EQ(seasons.seasonCount[i], 1);
        EXPECT_GT(seasons.seasonFinishDate[i], now);
        EXPECT_EQ(seasons.seasonFinishDate[i].substr(7), "-01 00:00:00");
    }
    EXPECT_EQ(Typed<GuildBattleInfoClass>(T::GetGuildBattleInfo, nullptr).seasonCount, (std::vector<int>{1, 1, 1}));
    auto rewards = Typed<PvPRewardInfoClass>(T::GetPvPRewardInfo, nullptr);
    // The checks take the outer corners of the reward table: first and last ladder, first and last
    // tier. Positions count from 0, so item 9 is tier 10.
    EXPECT_EQ(rewards.rankingList[0].rewardItem[0].amount, (std::vector<int>{1000, 100}));
    EXPECT_EQ(rewards.rankingList[6].rewardItem[9].amount, (std::vector<int>{100, 10}));
    EXPECT_EQ(rewards.rankingList[0].rewardItem[9].tier, 10);
    auto guildRewards = Typed<GuildBattleRewardInfoClass>(T::GetGuildBattleRewardInfo, nullptr);
    EXPECT_EQ(guildRewards.rankingList[2].rewardItem[0].guildPointAmount, 1000);
    EXPECT_EQ(guildRewards.rankingList[2].rewardItem[0].amount, (std::vector<int>{500}));

    // The first price list of a currency stands for everyone.
    RequestNeedToUpdatePriceData need;
    // No price is known for this currency yet, so the server asks for a list. Ann's price of 1200
    // then fills it; Bea's price of 1 gets an OK but changes nothing, as the stored 1200 shows.
    need.currencyCode = "KRW";
    EXPECT_TRUE(Typed<NeedToUpdatePriceDataResult>(T::RequestNeedToUpdatePriceData, need.ToJson()).needToUpdate);
    UpdatePriceDataClass prices;
    prices.currencyCode = "KRW";
    prices.prices = {{"jewel_100", 1200}};
    EXPECT_EQ(Call(T::RequestUpdatePriceData, prices.ToJson()).result, eServerResult::OK);
    Use(bea);
    prices.prices = {{"jewel_100", 1}};
    EXPECT_EQ(Call(T::RequestUpdatePriceData, prices.ToJson()).result, eServerResult::OK);
    auto stored = Typed<NeedToUpdatePriceDataResult>(T::RequestNeedToUpdatePriceData, need.ToJson());
    EXPECT_FALSE(stored.needToUpdate);
    ASSERT_EQ(stored.prices.size(), 1u);
    EXPECT_EQ(stored.prices[0].itemID, "jewel_100");
    EXPECT_EQ(stored.prices[0].price, 1200);
    // A currency without stored prices is needed here. For KRW a list is already in place and a
    // further one is simply passed over, so the refusal of a negative price would not show.
    prices.currencyCode = "USD";
    prices.prices = {{"jewel_100", -1}};
    EXPECT_EQ(Call(T::RequestUpdatePriceData, prices.ToJson()).result, eServerResult::ERROR);

    EXPECT_TRUE(Typed<SaleProductDataClass>(T::RequestSaleData, nullptr).saleProductList.empty());
    server.store().Locked([](devserver::DevSql& sql) {
        return sql.Run("INSERT INTO sales (storeItemID, salePercentage, endDate) VALUES (3, 30, '2999-01-01 00:00:00'),"
                       "  (4, 50, '2000-01-01 00:00:00')");
    });
    auto sales = Typed<SaleProductDataClass>(T::RequestSaleData, nullptr).saleProductList;
    ASSERT_EQ(sales.size(), 1u);  // the ended one is gone
    EXPECT_EQ(static_cast<int>(sales[0].storeItemID), 3);
    EXPECT_EQ(sales[0].salePercentage, 30);


    Use(ann);
    RequestSetSendDailyPackage package;
    package.userID = ann.id;
    EXPECT_EQ(Call(T::SetSendDailyPackage, package.ToJson()).result, eServerResult::ERROR) << "nothing bought";
    // Both packages are bought before the first claim, and each package type is tracked by itself:
    // the first claim of the default type pays, its repeat on the same day does not, and type 1
    // still pays afterwards.
    Bought(Global::DAILY_JEWEL_PACKAGE, "tx-daily");
    Bought(Global::LITE_DAILY_JEWEL_PACKAGE, "tx-lite");
    EXPECT_TRUE(Typed<SetSendDailyPackageInfo>(T::SetSendDailyPackage, package.ToJson()).needToSendReward);
    EXPECT_FALSE(Typed<SetSendDailyPackageInfo>(T::SetSendDailyPackage, package.ToJson()).needToSendReward);
    package.packageType = 1;
    EXPECT_TRUE(Typed<SetSendDailyPackageInfo>(T::SetSendDailyPackage, package.ToJson()).needToSendReward);
    ADLogInfoClass ad;
    ad.adType = eStoreItemID::AdvertisementJewel;
    EXPECT_EQ(Call(T::AdLog, ad.ToJson()).result, eServerResult::OK);
}

}  // namespace

namespace {

// Island captures: a free place after a won guardian battle, the free shield only with the season's first
// capture, a holder fought through an opened log and the win over it counted once.
TEST_F(TwoClientsTest, IslandCapturesAndWinsOverAHolder) {
    RequestIslandInfo island3;
    island3.level = 3;
    Use(ann);
    EXPECT_EQ(Call(T::RequestIslandDomination, island3.ToJson()).result, eServerResult::ERROR);  // no guardian beaten
    // Writes down the victory that a capture needs. The same request failed one step earlier
    // without it, so this row is the only difference.
    FoughtGuardian(ann, 3);
    EXPECT_TRUE(Typed<IslandDominationResultClass>(T::RequestIslandDomination, island3.ToJson()).appliedFreeShield);
    EXPECT_EQ(Call(T::RequestIslandDomination, island3.ToJson()).result, eServerResult::ERROR);  // held already
    // The island board has six levels, so 7 names no island.
    RequestIslandInfo island7;
    island7.level = 7;
    EXPECT_EQ(Call(T::RequestIslandDomination, island7.ToJson()).result, eServerResult::ERROR);

    Use(bea);
    RequestIslandCanFightWithPlayer fight;
    fight.userNo = ann.userNo;
    fight.islandLevel = 2;  // Ann holds 3, not 2
    EXPECT_EQ(Call(T::RequestIslandCanFightWithPlayer, fight.ToJson()).result, eServerResult::ERROR);
    fight.islandLevel = 3;
    EXPECT_EQ(Call(T::RequestIslandCanFightWithPlayer, fight.ToJson()).result, eServerResult::ERROR);  // shielded
    // The free shield from Ann's capture is what blocked the fight. Once it has expired, the same
    // request opens a battle log, and that log's number is the key for reporting the win.
    EndShields();
    const auto battle = Typed<IslandRequestedBattleVsPlayerClass>(T::RequestIslandCanFightWithPlayer, fight.ToJson());
    EXPECT_GT(battle.battleLogNo, 0);
    ASSERT_TRUE(battle.opponent._userSaveData.has_value());
    EXPECT_NE(battle.opponent._userSaveData->find("Ann"), std::string::npos);

    SendIslandBattleWin win;
    win.logNo = battle.battleLogNo;
    win.islandLevel = 3;
    // The log, the level and the holder have to agree. This wrong report does not use up the log,
    // since the corrected one with the same number is accepted next.
    win.opponentNo = bea.userNo;  // not the holder the log names
    EXPECT_EQ(Call(T::SendIslandBattleWin, win.ToJson()).result, eServerResult::ERROR);
    win.opponentNo = ann.userNo;
    // Winning over the holder is itself a capture, and it is Bea's first this season, so her free
    // shield comes with it.
    EXPECT_TRUE(Typed<IslandDominationResultClass>(T::SendIslandBattleWin, win.ToJson()).appliedFreeShield);
    EXPECT_EQ(Call(T::SendIslandBattleWin, win.ToJson()).result, eServerResult::ERROR);  // counted once

    // Ann lost her island and takes it back: her second capture of the season brings no shield.
    Use(ann);
    FoughtGuardian(ann, 3);
    EXPECT_FALSE(Typed<IslandDominationResultClass>(T::RequestIslandDomination, island3.ToJson()).appliedFreeShield);
}

// The season's free tickets and participation: three battle tickets a day, spent by both fights before a
// bought one is reported; one cancel ticket a season; the heartbeat reports what is left and the latest loss.
TEST_F(TwoClientsTest, IslandTicketsParticipationAndTheLossInTheHeartbeat) {
    auto fresh = Heartbeat(ann);
    EXPECT_GT(fresh.islandSeason, 0);
    EXPECT_FALSE(fresh.participateIsland);
    EXPECT_EQ(fresh.islandTicket, 3);
    EXPECT_EQ(fresh.islandParticipantTicket, 1);
    EXPECT_EQ(fresh.myIslandLostLogNo, 0);

    Use(ann);
    // The request has no body and works as a switch: it joins a player who is out and cancels for
    // one who is in. Only cancelling takes a ticket, which is why the count of 1 is unchanged
    // after joining.
    auto joined = Typed<IslandParticipantResult>(T::DoIslandParticipant, nullptr);
    EXPECT_TRUE(joined.participant);
    EXPECT_FALSE(joined.usedPurchasedTicket);
    EXPECT_TRUE(Heartbeat(ann).participateIsland);
    EXPECT_EQ(Heartbeat(ann).islandParticipantTicket, 1);  // joining is free

    RequestIslandInfo island1;
    island1.level = 1;
    Use(ann);
    // Opening a guardian fight takes a battle ticket, so the free count falls from 3 to 2. The
    // call also clears the way for the capture below, which works here without FoughtGuardian.
    EXPECT_FALSE(Typed<IslandRequestedBattleInfoClass>(T::CheckIslandCanFightWithMonster, island1.ToJson()).usedPurchasedTicket);
    EXPECT_EQ(Heartbeat(ann).islandTicket, 2);
    Use(ann);
    // Taken just before the capture, to measure the length of its shield later.
    const std::string before = devserver::DevServer::NowText();
    EXPECT_TRUE(Typed<IslandDominationResultClass>(T::RequestIslandDomination, island1.ToJson()).appliedFreeShield);
    // Held now: no guardian fight for it, and no ticket spent on the refusal.
    EXPECT_EQ(Call(T::CheckIslandCanFightWithMonster, island1.ToJson()).result, eServerResult::ERROR);
    EXPECT_EQ(Heartbeat(ann).islandTicket, 2);

    // Island 1's first page: Ann with her 12-hour shield.
    Use(bea);
    auto page = Typed<IslandDetailInfoClass>(T::GetIslandDetailInfo, island1.ToJson());
    EXPECT_EQ(page.maximumUserCount, 10);
    EXPECT_EQ(page.currentUserCount, 1);
    EXPECT_FALSE(page.isMine);
    ASSERT_EQ(page.userList.size(), 1u);
    EXPECT_EQ(page.userList[0].userNo, ann.userNo);
    EXPECT_EQ(page.userList[0].nickname, "Ann");
    // Twelve hours are 12 × 3600 = 43,200 seconds. The check accepts up to two seconds less.
    const int64_t shield = SecondsBetween(before, page.userList[0].finishedShieldTime);
    EXPECT_GE(shield, 43200 - 2);
    EXPECT_LE(shield, 43200);

    // Bea spends her three free tickets; the fourth fight is paid with a bought one.
    RequestIslandInfo island2;
    island2.level = 2;
    // Two guardian fights take the first two free tickets and the fight against Ann the third, so
    // both kinds of fight draw on the same three.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(Typed<IslandRequestedBattleInfoClass>(T::CheckIslandCanFightWithMonster, island2.ToJson()).usedPurchasedTicket);
    // Ann's shield would otherwise refuse the fight, and the ticket count could not be tested.
    EndShields();
    RequestIslandCanFightWithPlayer fight;
    fight.userNo = ann.userNo;
    fight.islandLevel = 1;
    auto third = Typed<IslandRequestedBattleVsPlayerClass>(T::RequestIslandCanFightWithPlayer, fight.ToJson());
    EXPECT_FALSE(third.usedPurchasedTicket);
    EXPECT_EQ(Heartbeat(bea).islandTicket, 0);
    Use(bea);
    EXPECT_EQ(Call(T::RequestIslandCanFightWithPlayer, fight.ToJson()).result, eServerResult::ERROR) << "none bought";
    BoughtIslandTickets(eIslandTicketType::Battle);
    auto fourth = Typed<IslandRequestedBattleVsPlayerClass>(T::RequestIslandCanFightWithPlayer, fight.ToJson());
    EXPECT_TRUE(fourth.usedPurchasedTicket);
    // The heartbeat counts free tickets only. Bea bought 3 and spent 1, yet the number shown stays
    // at 0.
    EXPECT_EQ(Heartbeat(bea).islandTicket, 0);

    // Bea wins the third battle; Ann's heartbeat names that log and her defence log lists the loss.
    Use(bea);
    SendIslandBattleWin win;
    // Two logs are open against Ann, and the win is reported for the earlier one. Her heartbeat
    // must name exactly that log, not the newest.
    win.logNo = third.battleLogNo;
    win.islandLevel = 1;
    win.opponentNo = ann.userNo;
    ASSERT_EQ(Call(T::SendIslandBattleWin, win.ToJson()).result, eServerResult::OK);
    EXPECT_EQ(Heartbeat(ann).myIslandLostLogNo, third.battleLogNo);
    EXPECT_EQ(Heartbeat(bea).myIslandLostLogNo, 0);
    Use(ann);
    auto defence = Typed<IslandBattleLogDataClass>(T::IslandBattleLogList, nullptr);
    ASSERT_EQ(defence.battleLogList.size(), 2u);  // newest first: the open fourth battle, then the loss
    EXPECT_EQ(defence.battleLogList[1].result, eBattleResult::Lose);
    EXPECT_EQ(defence.battleLogList[1].islandLevel, 1);
    EXPECT_EQ(defence.battleLogList[1].nickname, "");  // the attacker stays unnamed

    // Ann takes island 2 and cancels: the free cancel ticket, then a bought one; the island is given up.
    FoughtGuardian(ann, 2);
    // Ann lost island 1 above, so she holds nothing and may take another one. She is still taking
    // part, which is why the next switch cancels instead of joining.
    ASSERT_EQ(Call(T::RequestIslandDomination, island2.ToJson()).result, eServerResult::OK);
    auto cancelled = Typed<IslandParticipantResult>(T::DoIslandParticipant, nullptr);
    EXPECT_FALSE(cancelled.participant);
    EXPECT_FALSE(cancelled.usedPurchasedTicket);
    auto afterCancel = Heartbeat(ann);
    EXPECT_FALSE(afterCancel.participateIsland);
    EXPECT_EQ(afterCancel.islandParticipantTicket, 0);
    Use(bea);
    // Cancelling also gives up the held island: Bea, looking from outside, finds island 2 empty.
    EXPECT_EQ(Typed<IslandDetailInfoClass>(T::GetIslandDetailInfo, island2.ToJson()).currentUserCount, 0);
    Use(ann);
    // Joining again is free even without cancel tickets. The next switch would be a cancel and is
    // refused, and Ann remains a participant.
    EXPECT_TRUE(Typed<IslandParticipantResult>(T::DoIslandParticipant, nullptr).participant);
    EXPECT_EQ(Call(T::DoIslandParticipant).result, eServerResult::ERROR) << "no cancel ticket left";
    EXPECT_TRUE(Heartbeat(ann).participateIsland);
    Use(ann);
    BoughtIslandTickets(eIslandTicketType::Participant);
    auto again = Typed<IslandParticipantResult>(T::DoIslandParticipant, nullptr);
    EXPECT_FALSE(again.participant);
    // The free ticket of the season is gone, so the cancel is paid from the bought ones and says
    // so.
    EXPECT_TRUE(again.usedPurchasedTicket);
}

// Occupants come in pages of ten, oldest holding first; a page past the end is empty; bad levels are refused.
TEST_F(TwoClientsTest, IslandOccupantsComeInPagesOfTen) {
    Use(ann);
    RequestIslandInfo island5;
    island5.level = 5;
    FoughtGuardian(ann, 5);
    ASSERT_EQ(Call(T::RequestIslandDomination, island5.ToJson()).result, eServerResult::OK);
    server.store().Locked([&](devserver::DevSql& sql) {
        // Adds eleven holders, 900 to 910, as copies of Ann's row. Each starts one second after
        // the one before: 900 gets +1 second and 910 gets +11, so Ann stays the oldest and the
        // order is fixed. Written straight into the table, they make twelve on an island that
        // takes ten.
        for (int64_t no = 900; no < 911; ++no)
            sql.Run("INSERT INTO island_holders (userNo, season, islandLevel, since)"
                    "  SELECT ?1, season, islandLevel, datetime(since, '+' || (?1 - 899) || ' seconds')"
                    "  FROM island_holders WHERE userNo = ?2",
                    {no, static_cast<int64_t>(ann.userNo)});
        return true;
    });
    // firstUserNo 0 stands for Ann, whose number is known only when the test runs.
    struct Case {
        int page;
        size_t rows;
        int firstUserNo;
    };
    // Pages 0 and 1 both give the first ten, Ann and 900 to 908. Page 2 then holds the remaining
    // two, 909 and 910, and page 3 is empty. The total of 12 is reported on each page, the empty
    // one included.
    for (const Case& c : {Case{0, 10, 0}, Case{1, 10, 0}, Case{2, 2, 909}, Case{3, 0, 0}}) {
        island5.page = c.page;
        auto page = Typed<IslandDetailInfoClass>(T::GetIslandDetailInfo, island5.ToJson());
        EXPECT_EQ(page.currentUserCount, 12) << c.page;
        EXPECT_TRUE(page.isMine) << c.page;
        ASSERT_EQ(page.userList.size(), c.rows) << c.page;
        if (c.rows > 0) {
            EXPECT_EQ(page.userList[0].userNo, c.firstUserNo ? c.firstUserNo : ann.userNo) << c.page;
        }
    }
    // Levels 0 and 7 lie just outside the valid 1 to 6, and the last text is not JSON at all. Both
    // requests have to refuse all three.
    for (const char* bad : {"{\"level\":0}", "{\"level\":7}", "not json"}) {
        EXPECT_EQ(Call(T::GetIslandDetailInfo, std::string(bad)).result, eServerResult::ERROR) << bad;
        EXPECT_EQ(Call(T::CheckIslandCanFightWithMonster, std::string(bad)).result, eServerResult::ERROR) << bad;
    }
    // The level is valid, so the page is the reason. A negative page is an error, whereas one past
    // the end is only empty.
    EXPECT_EQ(Call(T::GetIslandDetailInfo, R"({"level":1,"page":-1})").result, eServerResult::ERROR);
}

// A deletion has to be complete or not happen at all. The island is filled first so that the freed
// place can be seen from outside: Bea is turned away before the deletion and let in after it.
TEST_F(TwoClientsTest, ADeletedAccountLeavesItsIslandPlaceAndEveryRowAtOnce) {
    // Ann and nine other holders fill island 4's ten places.
    RequestIslandInfo island4;
    island4.level = 4;
    Use(ann);
    FoughtGuardian(ann, 4);
    ASSERT_EQ(Call(T::RequestIslandDomination, island4.ToJson()).result, eServerResult::OK);
    server.store().Locked([&](devserver::DevSql& sql) {
        // Nine rows, 900 to 908, and Ann make ten.
        for (int64_t no = 900; no < 909; ++no)
            sql.Run("INSERT INTO island_holders (userNo, season, islandLevel, since)"
                    "  SELECT ?1, season, islandLevel, since FROM island_holders WHERE userNo = ?2",
                    {no, static_cast<int64_t>(ann.userNo)});
        return true;
    });
    Use(bea);
    // Recorded first, so that the refusal below is about the full island and not about a missing
    // victory. The refusal leaves the record in place, and Bea's capture at the end relies on it.
    FoughtGuardian(bea, 4);
    ASSERT_EQ(Call(T::RequestIslandDomination, island4.ToJson()).result, eServerResult::ERROR);  // full

    // Adds up a player's rows in four tables. Ann has one in each, hence 4. COUNT(*) returns a row
    // even when nothing matches, so the result can be used without a check.
    auto rowsOf = [&](int64_t no) {
        return server.store().Locked([&](devserver::DevSql& sql) {
            int64_t n = 0;
            for (const char* count : {"SELECT COUNT(*) FROM island_holders WHERE userNo = ?1",
                                      "SELECT COUNT(*) FROM island_first_captures WHERE userNo = ?1",
                                      "SELECT COUNT(*) FROM saves WHERE userNo = ?1",
                                      "SELECT COUNT(*) FROM accounts WHERE userNo = ?1"})
                n += sql.One(count, {no})->Int(0);
            return n;
        });
    };
    ASSERT_EQ(rowsOf(ann.userNo), 4);

    // A deletion that fails at its last step takes nothing away.
    server.store().Locked([](devserver::DevSql& sql) {
        // Makes the delete on the accounts table fail while those on the other tables would work.
        // If the steps were not undone together, the count after the attempt would be below 4. The
        // trigger is a temporary one, so it belongs to this database connection and is no part of
        // the stored schema.
        return sql.Run("CREATE TEMP TRIGGER keep_accounts BEFORE DELETE ON accounts BEGIN SELECT RAISE(ABORT, 'kept'); END");
    });
    Use(ann);
    EXPECT_EQ(Call(T::DeleteAccount).result, eServerResult::ERROR);
    EXPECT_EQ(rowsOf(ann.userNo), 4);

    // Without this the second deletion would be stopped in the same way. The prefix says that the
    // trigger is in SQLite's temporary schema.
    server.store().Locked([](devserver::DevSql& sql) { return sql.Run("DROP TRIGGER temp.keep_accounts"); });
    EXPECT_EQ(Call(T::DeleteAccount).result, eServerResult::OK);
    EXPECT_EQ(rowsOf(ann.userNo), 0);
    Use(bea);
    EXPECT_EQ(Call(T::RequestIslandDomination, island4.ToJson()).result, eServerResult::OK);  // the place is free
}

}  // namespace

namespace {

// The server's clock moved to that UTC time (whole seconds) for the rest of the scope.
struct ServerClockAt {
    // Stores the distance between the wanted time and the real clock, so the server's time keeps
    // running from that point instead of standing still. A second object replaces the offset of
    // the first and does not add to it, since both measure from the real clock.
    explicit ServerClockAt(std::chrono::sys_seconds at) {
        const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        devserver::DevServer::SetClockOffset((at - now).count());
    }
    // Goes back to real time, not to the offset that was set before. After an inner object ends,
    // an outer one is therefore no longer in effect; the test below only lets both run out
    // together at its end.
    ~ServerClockAt() { devserver::DevServer::SetClockOffset(0); }
};

// The season's board for the caller: the holders per level, the caller's island, and when a holding ended,
// lost to another player or with its season.
TEST_F(TwoClientsTest, IslandBoardShowsTheCallersIslandAndWhenItEnded) {
    using namespace std::chrono;
    ServerClockAt clock(sys_days{year{2031} / 5 / 20} + hours{10});
    // The clock was set before any island request, so the season is counted from May 2031 and its
    // finish can be checked as a fixed text.
    RequestIslandInfo island3;
    island3.level = 3;
    Use(ann);
    FoughtGuardian(ann, 3);
    Typed<IslandDominationResultClass>(T::RequestIslandDomination, island3.ToJson());
    IslandAllInfoClass board = Typed<IslandAllInfoClass>(T::GetIslandInfo, nullptr);
    EXPECT_EQ(board.season, 1);
    EXPECT_EQ(board.seasonFinishDate, "2031-06-01 00:00:00");
    ASSERT_EQ(board.islandList.size(), 6u);
    // The list starts at level 1, so index 2 is level 3.
    EXPECT_EQ(board.islandList[2].currentUserCount, 1);
    EXPECT_EQ(board.islandList[2].maximumUserCount, 10);
    EXPECT_TRUE(board.islandList[2].isMine);
    EXPECT_EQ(board.islandList[1].currentUserCount, 0);
    EXPECT_TRUE(board.myIslandInfo.hasDomination);
    EXPECT_EQ(board.myIslandInfo.islandLevel, 3);
    // The first thirteen characters are the date and the hour, so the seconds that pass while the
    // test runs do not matter.
    EXPECT_EQ(board.myIslandInfo.dominationTime.substr(0, 13), "2031-05-20 10");
    EXPECT_EQ(board.myIslandInfo.finishedDominationTime, "");

    Use(bea);
    board = Typed<IslandAllInfoClass>(T::GetIslandInfo, nullptr);
    EXPECT_EQ(board.islandList[2].currentUserCount, 1);
    EXPECT_FALSE(board.islandList[2].isMine);
    EXPECT_FALSE(board.myIslandInfo.hasDomination);
    // Bea has held nothing so far, and an empty end date tells her apart from a player who has
    // lost an island.
    EXPECT_EQ(board.myIslandInfo.finishedDominationTime, "");
    RequestIslandCanFightWithPlayer fight;
    fight.userNo = ann.userNo;
    fight.islandLevel = 3;
    EndShields();
    SendIslandBattleWin win;
    win.logNo = Typed<IslandRequestedBattleVsPlayerClass>(T::RequestIslandCanFightWithPlayer, fight.ToJson()).battleLogNo;
    win.islandLevel = 3;
    win.opponentNo = ann.userNo;
    // The reply is not needed, but Typed still checks that the win was accepted.
    Typed<IslandDominationResultClass>(T::SendIslandBattleWin, win.ToJson());

    Use(ann);  // lost to Bea
    board = Typed<IslandAllInfoClass>(T::GetIslandInfo, nullptr);
    EXPECT_FALSE(board.myIslandInfo.hasDomination);
    // After the loss the board keeps the level and adds the time it ended. The island itself still
    // counts one holder, because the place went from Ann to Bea.
    EXPECT_EQ(board.myIslandInfo.islandLevel, 3);
    EXPECT_EQ(board.myIslandInfo.finishedDominationTime.substr(0, 13), "2031-05-20 10");
    EXPECT_EQ(board.islandList[2].currentUserCount, 1);

    // Into June: Bea's holding ended with May's season.
    ServerClockAt june(sys_days{year{2031} / 6 / 3} + hours{8});
    Use(bea);
    board = Typed<IslandAllInfoClass>(T::GetIslandInfo, nullptr);
    // The first request after the turn of the month already shows the new season. Bea's holding is
    // dated to the boundary on 1 June, not to 3 June when she asks, although neither player did
    // anything in between.
    EXPECT_EQ(board.season, 2);
    EXPECT_EQ(board.seasonFinishDate, "2031-07-01 00:00:00");
    EXPECT_EQ(board.islandList[2].currentUserCount, 0);
    EXPECT_FALSE(board.myIslandInfo.hasDomination);
    EXPECT_EQ(board.myIslandInfo.islandLevel, 3);
    EXPECT_EQ(board.myIslandInfo.finishedDominationTime, "2031-06-01 00:00:00");

    // One island of a level, with a body.
    const IslandInfoClass one = Typed<IslandInfoClass>(T::GetIslandInfo, island3.ToJson());
    // With a body the same request answers a single island record instead of the board, so the
    // type to read depends on what was sent.
    EXPECT_EQ(one.maximumUserCount, 10);
    EXPECT_EQ(Call(T::GetIslandInfo, R"({"level":9,"page":0})").result, eServerResult::ERROR);
}

}  // namespace

// A guild battle's sides: the caller is never among its own army (the phone puts its live state first), the
// elite battle is squad against squad, and a search with nobody to fight is refused so no ticket is spent.
TEST_F(TwoClientsTest, GuildBattleSidesLeaveOutTheCallerAndTheEliteFightsTheSquads) {
    // Begins with Wolves alone in the store, which allows the search without any opponent to be
    // tested before Knights exists.
    const int wolves = Found(ann, "Wolves");
    RequestSearchGuildBattleClass search;
    search.battleType = eGuildBattleType::RepresentativeHero;
    search.guildNo = wolves;
    EXPECT_EQ(Call(T::SearchGuildBattle, search.ToJson()).result, eServerResult::ERROR) << "no other guild";

    RequestGuildRankingClass ranking;  // never fought: unranked
    ranking.guildNo = wolves;
    ranking.battleType = eGuildBattleType::RepresentativeHero;
    auto unranked = Typed<GuildRankingDataClass>(T::GuildRankingList, ranking.ToJson());
    // 9999 stands for no rank, while the rating already has its starting value of 1000.
    EXPECT_EQ(unranked.myGuildRanking.ranking, 9999);
    EXPECT_EQ(unranked.myGuildRanking.rating, 1000);
    EXPECT_EQ(unranked.paging, 20);

    const int knights = Found(bea, "Knights");
    Client cid = Open("cid", "Cid"), dan = Open("dan", "Dan");
    // Pointers, so that the guild number is stored in cid and dan themselves and later Use calls
    // carry it.
    for (Client* c : {&cid, &dan}) {
        Use(*c);
        RequestGuildJoinClass join;
        join.userID = c->id;
        join.guildNo = knights;
        ASSERT_EQ(Typed<RequestGuildJoinResultClass>(T::RequestGuildJoin, join.ToJson()).result,
                  eRequestGuildJoinResult::SuccessJoinImmediately);
        c->guildNo = knights;
    }
    // Reduces saves to their account numbers in the order given, so the comparisons below check
    // the order as well as the members. A save without a profile shows up as 0.
    auto numbers = [](const std::vector<SaveDataClass>& saves) {
        std::vector<int> out;
        for (const SaveDataClass& save : saves)
            out.push_back(nlohmann::json::parse(save._userSaveData.value_or("{}")).value("no", 0));
        return out;
    };

    // Cid asks, and the reply holds the other two members only.
    Use(cid);
    RequestGuildArmyClass army;
    army.guildNo = knights;
    EXPECT_EQ(numbers(Typed<GuildArmyInfoClass>(T::RequestGuildArmy, army.ToJson()).ally),
              (std::vector<int>{bea.userNo, dan.userNo}));

    Use(ann);
    auto match = Typed<SearchGuildBattleResultClass>(T::SearchGuildBattle, search.ToJson());
    EXPECT_EQ(match.guildNo, knights);
    EXPECT_TRUE(match.ally.empty());
    EXPECT_EQ(numbers(match.opponent), (std::vector<int>{bea.userNo, cid.userNo, dan.userNo}));

    // Elite: refused without Ann's squad, then while Knights has none; then the two squads only.
    search.battleType = eGuildBattleType::Elite;
    // The squads are checked one after the other: Ann's is missing at first, and once hers is set
    // the search still fails because Knights has none.
    EXPECT_EQ(Call(T::SearchGuildBattle, search.ToJson()).result, eServerResult::ERROR) << "no squad of ours";
    RequestSetGuildBattleEliteSquad elite;
    elite.guildNo = wolves;
    elite.squad = std::vector<int>{ann.userNo};
    ASSERT_EQ(Call(T::RequestSetGuildBattleEliteSquad, elite.ToJson()).result, eServerResult::OK);
    EXPECT_EQ(Call(T::SearchGuildBattle, search.ToJson()).result, eServerResult::ERROR) << "no squad to fight";
    Use(bea);
    elite.guildNo = knights;
    elite.squad = std::vector<int>{bea.userNo, dan.userNo};
    ASSERT_EQ(Call(T::RequestSetGuildBattleEliteSquad, elite.ToJson()).result, eServerResult::OK);
    Use(ann);
    match = Typed<SearchGuildBattleResultClass>(T::SearchGuildBattle, search.ToJson());
    // In the elite battle both lists are the squads as they were set, so Ann's own save is in ally
    // here. In the ordinary search above, her side was empty.
    EXPECT_EQ(numbers(match.ally), (std::vector<int>{ann.userNo}));
    EXPECT_EQ(numbers(match.opponent), (std::vector<int>{bea.userNo, dan.userNo}));

    // Only the two successful searches made matches.
    EXPECT_EQ(server.store().Locked([](devserver::DevSql& sql) {
        auto row = sql.One("SELECT COUNT(*) FROM guild_battle_matches");
        return row ? static_cast<int>(row->Int(0)) : -1;
    }),
              2);
}

// A gift the server did not confirm stays kept on the phone and goes again, naming its purchase, with the
// guild record's refresh of a later run, until the server answers OK; the member gets the share once.
TEST_F(TwoClientsTest, AnUnconfirmedGuildGiftIsSentAgainUntilTheServerConfirmsIt) {
    const int guildNo = Found(bea, "Knights");
    Use(ann);
    RequestGuildJoinClass join;
    join.userID = ann.id;
    join.guildNo = guildNo;
    ASSERT_EQ(Typed<RequestGuildJoinResultClass>(T::RequestGuildJoin, join.ToJson()).result,
              eRequestGuildJoinResult::SuccessJoinImmediately);
    ann.guildNo = guildNo;
    Use(ann);
    // The server's faults and request counts are kept by the number of the request type.
    const int sends = static_cast<int>(T::SendGuildGift);
    // Adds up the amounts of all items in Bea's stored mails, so a gift delivered twice would show
    // as double the sum. A query that fails counts as no mail.
    auto jewelsMailedToBea = [&] {
        return server.store().Locked([&](devserver::DevSql& sql) {
            int total = 0;
            for (const auto& row : sql.Query("SELECT mail FROM mails WHERE userNo = ?1", {static_cast<int64_t>(bea.userNo)})
                                       .value_or(std::vector<devserver::SqlRow>{})) {
                const nlohmann::json mail = nlohmann::json::parse(row.Text(0));
                for (const auto& asset : mail["assetList"]) total += asset["amount"].get<int>();
            }
            return total;
        });
    };

    RequestSendGuildGiftClass gift;
    gift.billingNo = Bought("jewel3", "G1");
    gift.sendGuildGiftList = std::vector<SendGuildGiftInfo>{{bea.userNo, eAssetType::Jewel, 550}};
    // The fault stays on for this one kind of request until it is cleared, so the purchase above
    // and the guild refreshes below are not disturbed.
    server.SetFault(sends, Fault(devserver::FaultKind::ErrorStatus, 500));
    Recorder window;
    // Sent through the outbox and not with Call, because keeping the gift is the outbox's part.
    // The window is told about the error at once, and the gift stays pending all the same.
    GuildGiftOutbox::Instance()->Send(gift, &window);
    ASSERT_TRUE(Wait(window));
    EXPECT_EQ(window.calls[0].result, eServerResult::ERROR);
    ASSERT_EQ(GuildGiftOutbox::Instance()->GetPending().size(), 1u);
    EXPECT_EQ(jewelsMailedToBea(), 0);

    // Still failing at the next refresh; then the run ends and the next one's refresh gets it through.
    UserGuildData& guild = DataManager::Instance()->userData->userGuildData;
    // Runs one guild refresh to its end. It waits until the server has counted a new request and
    // sumTime is back at 0, and then until the outbox has finished sending, so that the counts
    // read afterwards are settled. A failed ASSERT leaves only this lambda; the test goes on.
    auto refresh = [&] {
        const int64_t asked = server.Count(static_cast<int>(T::RequestGuildInfo));
        guild.sumTime = 60;
        guild.RequestGuildInfo(true);
        ASSERT_TRUE(RunUntil([&] { return server.Count(static_cast<int>(T::RequestGuildInfo)) > asked && guild.sumTime == 0; }));
        ASSERT_TRUE(RunUntil([] { return !GuildGiftOutbox::Instance()->IsSending(); }));
    };
    refresh();
    // The first attempt and one repeat with the refresh, both answered with an error, so the gift
    // is still waiting.
    EXPECT_EQ(server.Count(sends), 2);
    ASSERT_EQ(GuildGiftOutbox::Instance()->GetPending().size(), 1u);
    server.ClearFaults();
    // Ends the run. The gift has to outlast this, or the next refresh would have nothing to send.
    engine::Engine::Reset();
    refresh();
    EXPECT_EQ(server.Count(sends), 3);
    EXPECT_TRUE(GuildGiftOutbox::Instance()->GetPending().empty());
    // The jewel3 package holds 1,100 jewels for two receivers, so Bea's share is 550. It arrives
    // once, although the request went out three times.
    EXPECT_EQ(jewelsMailedToBea(), 550);

    refresh();
    EXPECT_EQ(server.Count(sends), 3) << "confirmed: nothing more goes";
}

// A guild gift is shared from the buyer's own verified purchase of a gift package, once: the server gives each
// receiver (the buyer counted) ⌈jewels ÷ receivers⌉, whatever amounts the list names.
TEST_F(TwoClientsTest, AGuildGiftSharesItsOwnPurchaseOnce) {
    const int guildNo = Found(bea, "Knights");
    Client cid = Open("cid", "Cid");
    for (Client* c : {&ann, &cid}) {
        Use(*c);
        RequestGuildJoinClass join;
        join.userID = c->id;
        join.guildNo = guildNo;
        ASSERT_EQ(Typed<RequestGuildJoinResultClass>(T::RequestGuildJoin, join.ToJson()).result,
                  eRequestGuildJoinResult::SuccessJoinImmediately);
        c->guildNo = guildNo;
    }
    // Adds up what was mailed to one member, read from the store so that the check does not depend
    // on a client's view.
    auto jewelsMailed = [&](const Client& c) {
        return server.store().Locked([&](devserver::DevSql& sql) {
            int total = 0;
            for (const auto& row : sql.Query("SELECT mail FROM mails WHERE userNo = ?1", {static_cast<int64_t>(c.userNo)})
                                       .value_or(std::vector<devserver::SqlRow>{}))
            {
                const nlohmann::json mail = nlohmann::json::parse(row.Text(0));
                for (const auto& asset : mail["assetList"]) total += asset["amount"].get<int>();
            }
            return total;
        });
    };
    // Returns only the result and checks nothing itself, since the cases below expect success and
    // refusal in turn.
    auto send = [&](int billingNo, std::vector<SendGuildGiftInfo> list) {
        RequestSendGuildGiftClass gift;
        gift.billingNo = billingNo;
        gift.sendGuildGiftList = std::move(list);
        return Call(T::SendGuildGift, gift.ToJson()).result;
    };

    Use(ann);
    // An empty list shares the purchase with the buyer alone. That still settles it: when the same
    // purchase is sent again with two members, the reply is OK but neither of them gets anything.
    const int onlyMe = Bought("jewel3", "A1");
    EXPECT_EQ(send(onlyMe, {}), eServerResult::OK) << "only the buyer ticked";
    // 3,500 ÷ 3 is 1,166.67, rounded up to 1,167. The list asks for 1,000,000 and 1, so equal
    // shares show that neither number was used.
    const int three = Bought("jewel4", "A2");  // 3,500 for three: 1,167 each
    const std::vector<SendGuildGiftInfo> both = {{bea.userNo, eAssetType::Jewel, 1000000}, {cid.userNo, eAssetType::Jewel, 1}};
    EXPECT_EQ(send(three, both), eServerResult::OK);
    EXPECT_EQ(send(three, both), eServerResult::OK) << "sent again: already delivered";
    EXPECT_EQ(send(onlyMe, both), eServerResult::OK) << "a purchase shared already stays shared";
    EXPECT_EQ(jewelsMailed(bea), 1167);
    EXPECT_EQ(jewelsMailed(cid), 1167);

    const int plainJewels = Bought("jewel1", "A3");
    // Only a billing number is requested here and no receipt is presented, which gives a real
    // number without a paid purchase behind it.
    RequestBillingInfoClass unpaid;
    unpaid.productID = "jewel5";
    const int unverified = Typed<BillingInfoClass>(T::RequestBilling, unpaid.ToJson()).billingNo;
    // Verified and not yet shared, so the cases that use it can fail only because of their lists.
    const int fresh = Bought("jewel5", "A4");
    struct Case {
        const char* name;
        int billingNo;
        std::vector<SendGuildGiftInfo> list;
    };
    // The first three cases have a valid list and a wrong purchase; the last three have a valid
    // purchase and a wrong list. That way each refusal has one cause.
    const Case refused[] = {
        {"no purchase", 0, {{bea.userNo, eAssetType::Jewel, 100}}},
        {"a package sold for the player alone", plainJewels, {{bea.userNo, eAssetType::Jewel, 100}}},
        {"a purchase never verified", unverified, {{bea.userNo, eAssetType::Jewel, 100}}},
        {"the buyer named", fresh, {{ann.userNo, eAssetType::Jewel, 100}}},
        {"a member named twice", fresh, {{bea.userNo, eAssetType::Jewel, 1}, {bea.userNo, eAssetType::Jewel, 1}}},
        {"no fellow member", fresh, {{999999, eAssetType::Jewel, 1}}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(send(c.billingNo, c.list), eServerResult::ERROR);
    }
    Use(cid);  // another member's purchase
    EXPECT_EQ(send(fresh, {{bea.userNo, eAssetType::Jewel, 1}}), eServerResult::ERROR);
    // Still the share from the first gift, so none of the refused lists mailed anything to her.
    EXPECT_EQ(jewelsMailed(bea), 1167);
    Use(ann);  // the refused lists left the purchase to share: 10,000 for two
    EXPECT_EQ(send(fresh, {{bea.userNo, eAssetType::Jewel, 1}}), eServerResult::OK);
    // The new share is 10,000 ÷ 2 = 5,000, and with the earlier 1,167 that makes 6,167.
    EXPECT_EQ(jewelsMailed(bea), 6167);
}
