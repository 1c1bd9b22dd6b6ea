/*
 * Sends requests through CallServerAPI to the local server and checks the form that arrived and
 * the type the reply decodes into. Fields turns a recorded body back into ordered name and value
 * pairs, which are compared whole with the expected ones. One test gives the account values that
 * differ from each other, to show which of them fills which field; another walks a table of types
 * and builds the expected common form from a layout. The account state has to be set before a
 * call, and LastBody may be read only after the Recorder has its reply.
 */
#include <typeinfo>

#include "ServerFixture.h"
#include "core/ExtensionMethods.h"
#include "core/GameOption.h"
#include "guild/UserGuildInfo.h"
#include "server/AccountRecords.h"
#include "server/ArmyUserDataClass.h"
#include "server/ChatRecords.h"
#include "server/CheckConnectClass.h"
#include "server/EventRequests.h"
#include "server/GuildRecords.h"
#include "server/IslandRecords.h"
#include "server/PvPRecords.h"
#include "server/SaveDataClass.h"
#include "server/StoreRecords.h"
#include "server/Version.h"

namespace {

using T = eServerAPIType;

// The fields of a posted form body, in order; packed values unpacked when `packed`.
std::vector<std::pair<std::string, std::string>> Fields(const std::string& body, bool packed) {
    // Undoes the form encoding byte by byte: '+' becomes a space and %7B becomes '{'. A character
    // of several bytes, such as a Korean one, comes back whole because its bytes are appended in
    // order.
    auto decode = [](std::string_view in) {
        std::string out;
        for (size_t i = 0; i < in.size(); ++i) {
            if (in[i] == '+') {
                out += ' ';
            } else if (in[i] == '%' && i + 2 < in.size()) {
                out += static_cast<char>(std::stoi(std::string(in.substr(i + 1, 2)), nullptr, 16));
                // Skips the two hex digits; the loop's own increment passes the '%'. A '%' with
                // fewer than two characters after it does not get here and is kept as it stands,
                // so "a%4" stays "a%4".
                i += 2;
            } else {
                out += in[i];
            }
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> fields;
    // A view into the body that shrinks from the front. Nothing returned points into it, since
    // decode makes new strings.
    std::string_view rest = body;
    while (!rest.empty()) {
        size_t amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        // After the last pair there is no '&', so the rest becomes empty and the loop ends. An
        // empty body never enters the loop and gives no fields.
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        // The cuts at '&' and '=' come before decoding, so an encoded '&' inside a value does not
        // split it. Only the first '=' counts and later ones belong to the value. Without an '='
        // the whole pair becomes both name and value, because npos + 1 wraps to 0.
        size_t eq = pair.find('=');
        std::string value = decode(pair.substr(eq + 1));
        // Only values are packed, never names. The form encoding has to come off first, since it
        // lies around the packed text. A value that does not unpack becomes "?", which shows up as
        // a mismatch in the comparison instead of ending the test here.
        fields.emplace_back(decode(pair.substr(0, eq)), packed ? ExtensionMethods::ToUnZip(value).value_or("?") : value);
    }
    return fields;
}

using F = std::vector<std::pair<std::string, std::string>>;

// Compares forms field by field on top of the local server. The options are set up after the base
// fixture because some bodies carry the language: RequestGuildList expects "English" in its data.
class FormLayoutTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        GameOption::Init();  // the options of a fresh store: the texts' language is English
    }
};

TEST_F(FormLayoutTest, FieldsOfTheStartUpAccountAndIslandTypes) {
    MakePlayer(321);
    // The numbers all differ, game server 1, slot 2, main server 20, player 321 and guild 55, so a
    // field filled from the wrong source cannot match by chance.
    DataManager::server = 1;
    DataManager::slot = 2;
    engine::Settings::SetInt("MainServer", 20);
    // Differs on purpose from the language of the options: QuickMessage has to post "JP", while
    // RequestGuildList posts "English".
    engine::Settings::SetString("1CommunityLanguage", "JP");  // the chat language of main server 1
    const std::string id = DataManager::GetUserID();
    // One request and the exact fields it should post. The body pointer chooses the overload, and
    // packed tells whether the values have to be unpacked before comparing; GetServerList, for
    // one, posts them plain.
    struct Case {
        T type;
        const char* body;  // nullptr: the overload without a body
        bool packed;
        F expected;
    };
    // The order of the fields is part of each expectation. For DeleteMail the form is Mode 25,
    // Server 1, Slot 2, UserNo 321 and then UserID, and the same fields in another order would
    // fail.
    const Case cases[] = {
        {T::CheckConnect, "{\"a\":1}", true, {{"Mode", "1"}, {"Server", "1"}, {"Slot", "2"}, {"Data", "{\"a\":1}"}}},
        {T::GetServerTime, nullptr, true, {{"Mode", "4"}}},
        {T::LoadUserData, "{}", true,
         {{"Mode", "5"}, {"Request", ""}, {"Server", "1"}, {"Slot", "2"}, {"Data", "{}"}}},
        {T::GetServerAccountList, nullptr, true, {{"Mode", "42"}, {"UserID", id}}},
        {T::GetMainServerURL, nullptr, false, {{"MainServer", "20"}, {"UserID", id}, {"CafeServerVersion", "1"}}},
        {T::GetServerList, nullptr, false,
         {{"Mode", "GetServerListV5"}, {"UserID", id}, {"CafeServerVersion", "1"}}},
        {T::GetInitServerTime, nullptr, false, {{"Mode", "GetInitServerTime"}}},
        {T::JustCheckConnect, nullptr, true, {{"Mode", "76"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}}},
        // The whole island board names the stored main server, not the account's game server.
        {T::GetIslandInfo, nullptr, true, {{"Mode", "77"}, {"Server", "20"}, {"Slot", "2"}, {"UserNo", "321"}}},
        {T::GetIslandDetailInfo, "{\"level\":1}", true,
         {{"Mode", "78"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}, {"Data", "{\"level\":1}"}}},
        {T::GetPvPInfo, nullptr, true, {{"Mode", "16"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}}},
        {T::GetNewAppURL, nullptr, true, {{"Mode", "0"}, {"Data", R"({"package":"dev.test","clientOS":"Android"})"}}},
        {T::RequestGuildList, "abc", true,
         {{"Mode", "47"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}, {"UserID", id},
          {"Data", R"({"search":"abc","language":"English"})"}}},
        // These two carry the guild's number where the others carry the player's (and the device last).
        {T::SaveGuildDefaultBattlePosition, "{}", true,
         {{"Mode", "66"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "55"}, {"Data", "{}"}, {"UserID", id}}},
        {T::RequestGuildAttendanceInfo, nullptr, true,
         {{"Mode", "74"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "55"}, {"UserID", id}}},
        {T::QuickMessage, R"({"chatType":"Guild","message":"안녕","guildNo":3,"toUserNo":4})", true,
         {{"UserNo", "321"}, {"Mode", "QuickMessage"}, {"Language", "JP"}, {"ChatType", "1"}, {"GuildNo", "3"},
          {"ToUserNo", "4"}, {"Message", "안녕"}, {"UserID", id}}},
        // Bodiless changes of the account name the device last, for the server to check the owner.
        {T::DeleteMail, nullptr, true,
         {{"Mode", "25"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}, {"UserID", id}}},
        {T::ServerTransfer, nullptr, true,
         {{"Mode", "100"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}, {"UserID", id}}},
        {T::DeleteAccount, nullptr, true,
         {{"Mode", "105"}, {"Server", "1"}, {"Slot", "2"}, {"UserNo", "321"}, {"UserID", id}}},
    };
    // The two guild forms read this number when they are built, so it has to be set before the
    // loop. With 321 as the player's number, a 55 under "UserNo" can only be the guild's.
    DataManager::Instance()->userData->userGuildData.guildInfo.guildNo = 55;
    for (const Case& c : cases) {
        // A new Recorder for each case, so that the reply to an earlier request cannot end the
        // wait for this one.
        Recorder r;
        if (c.body)
            www()->CallServerAPI(&r, c.type, c.body);
        else
            www()->CallServerAPI(&r, c.type);
        ASSERT_TRUE(Wait(r)) << static_cast<int>(c.type);
        // The body is looked up by the number of the type even where the form does not carry it:
        // GetServerList posts a name as its Mode, and GetMainServerURL has no Mode at all.
        int key = static_cast<int>(c.type);
        EXPECT_EQ(Fields(server.LastBody(key), c.packed), c.expected) << key;
    }

    // The version request builds its own body.
    Recorder r;
    www()->CallServerAPI(&r, T::GetVersion);
    ASSERT_TRUE(Wait(r));
    F version = Fields(server.LastBody(2), true);
    // Stops the test when the count is wrong, since the next check reads the second field by
    // index.
    ASSERT_EQ(version.size(), 2u);
    // The data is compared as text, so the order of the keys and the absence of spaces count too.
    EXPECT_EQ(version[1].second, R"({"package":"dev.test","requestScene":"Start","userID":")" + id +
                                     R"(","clientOS":"Android"})");
}

// Every request type, as one table: the number it posts as "Mode", whether its form is the common one
// (with "Data" for a body) or one of its own (told case by case above), and the record its reply decodes
// into. The local game server records a request under its number only on the page of its kind (bootstrap
// types by their plain fields, the community page, the game-server page by "Mode"), so a type that
// reaches LastBody(number) was posted to its page.
TEST_F(FormLayoutTest, EveryTypePostsItsFormAndDecodesItsReply) {
    enum Layout { Common, CommonData, CommonId, CommonDataId, Own };  // Id: "UserID" last
    // The posted number is written out next to the type instead of being cast from it, so a
    // changed enum value shows up as a mismatch.
    struct Row {
        T type;
        int mode;
        const char* body;  // nullptr: the overload without a body
        Layout layout;
        // Keeping the address is fine, because the object that typeid refers to lives until the
        // program ends.
        const std::type_info* reply;
    };
    // The generic answers: what a reply decodes into, not what the server stores.
    server.Stop();
    devserver::DevServer::Options options;
    options.familyAnswers = false;
    // The loop below reads every form back through LastBody, so the server has to keep the bodies.
    options.keepLastBodies = true;
    std::string error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
    // The server was stopped and started again, so the game is pointed at it anew before the
    // account is loaded.
    UseServer(server);
    ASSERT_TRUE(DataManager::SetServerURL(server.GameServerBase(1), true, false));
    // A type may appear twice when its overloads differ. GetIslandInfo without a body has a form
    // of its own and decodes into IslandAllInfoClass; with a body it posts the common form and
    // decodes into IslandInfoClass. The reply type therefore depends on the overload as well as on
    // the number.
    const Row rows[] = {
    // Startup
        {T::GetNewAppURL, 0, nullptr, Own, &typeid(std::string)},
        {T::CheckConnect, 1, "{}", Own, &typeid(CheckConnectClass)},
        {T::GetVersion, 2, nullptr, Own, &typeid(Version)},
        {T::GetServerTime, 4, nullptr, Own, &typeid(std::string)},
        {T::GetAccountList, 29, "{}", CommonData, &typeid(AccountListClass)},
        {T::ChangeDevice, 30, "{}", CommonDataId, &typeid(std::string)},
        {T::GetServerAccountList, 42, nullptr, Own, &typeid(ServerAccountListClass)},
        {T::GetMainServerURL, 43, nullptr, Own, &typeid(std::string)},
        {T::GetServerList, 44, nullptr, Own, &typeid(std::string)},
        {T::GetInitServerTime, 88, nullptr, Own, &typeid(std::string)},
    // PvP
        {T::SearchPvP, 8, "{}", CommonData, &typeid(SearchPvPResultClass)},
        {T::SearchGuildBattle, 9, "{}", CommonDataId, &typeid(SearchGuildBattleResultClass)},
        {T::SendPvPWin, 10, "{}", CommonData, &typeid(std::string)},
        {T::SendGuildBattleWin, 11, "{}", CommonDataId, &typeid(std::string)},
        {T::RankingList, 12, "{}", CommonData, &typeid(RankingDataClass)},
        {T::GuildRankingList, 13, "{}", CommonData, &typeid(GuildRankingDataClass)},
        {T::GetUserInfo, 14, "{}", CommonDataId, &typeid(SaveDataClass)},
        {T::GetPvPInfo, 16, nullptr, Common, &typeid(PvPInfoClass)},
        {T::GetGuildBattleInfo, 17, nullptr, Common, &typeid(GuildBattleInfoClass)},
        {T::GetMyPvPInfo, 18, nullptr, CommonId, &typeid(MyPvPInfoClass)},
        {T::GetRefreshMyPvPInfo, 19, nullptr, CommonId, &typeid(MyPvPInfoClass)},
        {T::BattleLogList, 20, "{}", CommonData, &typeid(BattleLogDataClass)},
        {T::GuildBattleLogList, 21, "{}", CommonDataId, &typeid(GuildBattleLogDataClass)},
        {T::GetPvPRewardInfo, 23, nullptr, Common, &typeid(PvPRewardInfoClass)},
        {T::GetGuildBattleRewardInfo, 24, nullptr, Common, &typeid(GuildBattleRewardInfoClass)},
        {T::DoRespect, 31, "{}", CommonDataId, &typeid(std::string)},
        {T::GetRespectLog, 32, nullptr, CommonId, &typeid(RespectLogClass)},
        {T::RequestSeasonBestUser, 37, nullptr, CommonId, &typeid(SeasonBestUserClass)},
        {T::RequestBasementDungeonEnemy, 95, "{}", CommonDataId, &typeid(SearchPvPResultClass)},
        {T::StageClearRankingList, 101, "{}", CommonData, &typeid(RankingDataClass)},
    // Event
        {T::SendEventInfo, 7, "{}", CommonData, &typeid(std::string)},
        {T::VertifyBilling, 22, "{}", CommonData, &typeid(RequestBillingClass)},
        {T::DeleteMail, 25, nullptr, Own, &typeid(std::string)},
        {T::GetEventList, 26, nullptr, CommonId, &typeid(EventDataClass)},
        {T::SendContact, 27, "{}", CommonData, &typeid(std::string)},
        {T::SetSendDailyPackage, 28, "{}", CommonData, &typeid(SetSendDailyPackageInfo)},
        {T::AdLog, 33, "{}", CommonDataId, &typeid(std::string)},
        {T::RequestOtherStageUser, 34, nullptr, CommonId, &typeid(ArmyUserDataClass)},
        {T::RequestResetOtherStageUser, 35, nullptr, CommonId, &typeid(ArmyUserDataClass)},
        {T::RequestOtherStageUserUpdate, 36, nullptr, CommonId, &typeid(ArmyUserUpdateDataClass)},
        {T::RequestOtherStageUserClearStageUpdate, 38, "{}", CommonData, &typeid(std::string)},
        {T::RequestStageProgress, 39, nullptr, Own, &typeid(SeasonBestUserClass)},
        {T::RequestWorldMapBattleFriendList, 40, "{}", CommonData, &typeid(WorldMapBattleFriendListClass)},
        {T::RequestCoupon, 41, "{}", CommonData, &typeid(CouponResultClass)},
        {T::SetGetAttendanceReward, 45, "{}", CommonDataId, &typeid(std::string)},
        {T::QuickMessage, 46, "{}", Own, &typeid(std::string)},
    // Guild
        {T::RequestGuildList, 47, "{}", Own, &typeid(GuildListDataClass)},
        {T::CreateGuild, 48, "{}", CommonData, &typeid(std::string)},
        {T::ChangeGuild, 49, "{}", CommonData, &typeid(std::string)},
        {T::RequestGuildJoin, 51, "{}", CommonData, &typeid(RequestGuildJoinResultClass)},
        {T::RequestGuildRequestJoinDecision, 52, "{}", CommonDataId, &typeid(RequestGuildRequestJoinDecisionResultClass)},
        {T::RequestGuildInfo, 55, "{}", CommonData, &typeid(UserGuildInfo)},
        {T::RequestLeaveGuild, 56, "{}", CommonDataId, &typeid(std::string)},
        {T::RequestSetGuildMaster, 57, "{}", CommonDataId, &typeid(std::string)},
        {T::RequestGuildRequestJoinList, 58, "{}", CommonDataId, &typeid(GuildRequestJoinListClass)},
        {T::RequestGuildExperienceLog, 59, "{}", CommonData, &typeid(GuildExperienceLogDataClass)},
        {T::RequestChangeRepresentationHero, 60, "{}", CommonData, &typeid(std::string)},
        {T::RequestGuildResearchInfo, 61, "{}", CommonData, &typeid(UserGuildResearchInfoClass)},
        {T::RequestGuildResearchLevelUp, 62, "{}", CommonData, &typeid(GuildResearchLevelUpResultClass)},
        {T::RequestGuildResearchAbort, 63, "{}", CommonData, &typeid(std::string)},
        {T::RequestGuildDetailInfo, 64, "{}", CommonDataId, &typeid(GuildDetailInfoClass)},
        {T::RequestGuildArmy, 65, "{}", CommonDataId, &typeid(GuildArmyInfoClass)},
        {T::SaveGuildDefaultBattlePosition, 66, "{}", Own, &typeid(std::string)},
        {T::SaveGuildBattlePosition, 67, "{}", CommonDataId, &typeid(std::string)},
        {T::ConsumeGuildBattleTicket, 68, nullptr, CommonId, &typeid(std::string)},
        {T::RequestGuildMemberFormation, 69, "{}", CommonDataId, &typeid(GuildMemberFormationInfoClass)},
        {T::RequestGuildBattleActivityLog, 70, "{}", CommonDataId, &typeid(GuildBattleActivityLogDataClass)},
        {T::CheckDoGuildBattle, 71, nullptr, CommonId, &typeid(std::string)},
        {T::RequestSetGuildBattleEliteSquad, 72, "{}", CommonDataId, &typeid(std::string)},
        {T::RequestGuildCurrentBattleInfo, 73, "{}", CommonData, &typeid(GuildCurrentBattleInfoClass)},
        {T::RequestGuildAttendanceInfo, 74, nullptr, Own, &typeid(GuildAttendanceInfoClass)},
        {T::SendGuildGift, 99, "{}", CommonDataId, &typeid(std::string)},
    // Chat
        {T::RequestChatList, 50, "{}", CommonData, &typeid(ChatListClass)},
        {T::RequestGuildChatList, 53, "{}", CommonData, &typeid(ChatListClass)},
        {T::RequestGuildChatSend, 54, "{}", CommonData, &typeid(std::string)},
        {T::SendChatMessage, 102, "{}", CommonDataId, &typeid(SendChatMessageResultInfoClass)},
    // Island
        {T::JustCheckConnect, 76, nullptr, Common, &typeid(std::string)},
        {T::GetIslandInfo, 77, nullptr, Own, &typeid(IslandAllInfoClass)},
        {T::GetIslandInfo, 77, "{}", CommonData, &typeid(IslandInfoClass)},
        {T::GetIslandDetailInfo, 78, "{}", CommonData, &typeid(IslandDetailInfoClass)},
        {T::CheckIslandCanFightWithMonster, 79, "{}", CommonDataId, &typeid(IslandRequestedBattleInfoClass)},
        {T::DoIslandParticipant, 80, nullptr, CommonId, &typeid(IslandParticipantResult)},
        {T::RequestIslandDomination, 81, "{}", CommonDataId, &typeid(IslandDominationResultClass)},
        {T::RequestIslandCanFightWithPlayer, 82, "{}", CommonDataId, &typeid(IslandRequestedBattleVsPlayerClass)},
        {T::SendIslandBattleWin, 83, "{}", CommonDataId, &typeid(IslandDominationResultClass)},
        {T::IncreaseIslandTicket, 84, "{}", CommonDataId, &typeid(std::string)},
        {T::IslandBattleLogList, 87, nullptr, CommonId, &typeid(IslandBattleLogDataClass)},
    // Store
        {T::RequestRestorePurchase, 85, nullptr, CommonId, &typeid(RestorePurchaseClass)},
        {T::RequestBilling, 86, "{}", CommonDataId, &typeid(BillingInfoClass)},
        {T::RequestNeedToUpdatePriceData, 89, "{}", CommonData, &typeid(NeedToUpdatePriceDataResult)},
        {T::RequestUpdatePriceData, 90, "{}", CommonDataId, &typeid(std::string)},
        {T::RequestSaleData, 91, nullptr, Common, &typeid(SaleProductDataClass)},
        {T::RequestLastGetGiftDate, 93, nullptr, CommonId, &typeid(LastGetGiftDate)},
        {T::RequestCheckCanGetGift, 94, nullptr, CommonId, &typeid(std::string)},
        {T::GetRandomADLastDate, 106, nullptr, CommonId, &typeid(RandomADInfoClass)},
        {T::UpdateADLastRequestDate, 108, nullptr, CommonId, &typeid(RandomADInfoClass)},
        {T::GetADLastRequestDate, 109, nullptr, CommonId, &typeid(RandomADInfoClass)},
    // Log
        {T::RequestSendError, 92, "{}", CommonDataId, &typeid(std::string)},
        {T::SendGameLog, 96, "{}", CommonDataId, &typeid(std::string)},
        {T::CheckAttendance, 98, nullptr, CommonId, &typeid(CheckAttendanceResult)},
        {T::SendLog, 103, "{}", CommonDataId, &typeid(std::string)},
        {T::SendLogIOS, 104, "{}", CommonDataId, &typeid(std::string)},
        {T::DeleteAccount, 105, nullptr, Own, &typeid(std::string)},
        {T::CheckPassableQuest, 107, nullptr, CommonId, &typeid(CheckQuestPassableInfoClass)},
    };
    // Loaded from the restarted server, so the number belongs to an account it knows. Zero means
    // that no account came back, and the rows would then be pointless. The player is built with
    // the same number, which is what "UserNo" has to show in each common form.
    const int userNo = LoadAccount();
    ASSERT_NE(userNo, 0);
    MakePlayer(userNo);
    const std::string no = std::to_string(userNo);
    for (const Row& row : rows) {
        // Adds the number to each failure message inside the loop, which would otherwise not tell
        // which row failed.
        SCOPED_TRACE(row.mode);
        Recorder r;
        if (row.body)
            www()->CallServerAPI(&r, row.type, row.body);
        else
            www()->CallServerAPI(&r, row.type);
        ASSERT_TRUE(Wait(r));
        // Exactly one reply per request: a second delivery fails here, and with none the reads of
        // calls[0] below would go out of range.
        ASSERT_EQ(r.calls.size(), 1u);
        EXPECT_EQ(r.calls[0].apiType, row.type);
        EXPECT_EQ(r.calls[0].result, eServerResult::OK) << r.Text();
        // Made into a string so that the characters of the two names are compared; two plain char
        // pointers would be compared by address.
        EXPECT_EQ(std::string(r.calls[0].data.type().name()), row.reply->name());
        std::string posted = server.LastBody(row.mode);
        // An empty text means that nothing was recorded under this number, so the request went
        // elsewhere or carried another Mode.
        ASSERT_FALSE(posted.empty());
        // Forms of their own are checked up to here only: delivery, result, reply type and a body
        // that arrived.
        if (row.layout == Own) continue;
        // Each common form begins with these four fields. Server and Slot are 0 here although the
        // game server's address was made for number 1, so the form does not take its Server from
        // the address.
        F expected = {{"Mode", std::to_string(row.mode)}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no}};
        if (row.layout == CommonData || row.layout == CommonDataId) expected.push_back({"Data", row.body});
        // Data has to be added before UserID because the comparison keeps the order. A
        // CommonDataId row such as 30 gives Mode, Server, Slot, UserNo, Data and UserID, and a
        // CommonId row such as 18 gives the same without Data.
        if (row.layout == CommonId || row.layout == CommonDataId) expected.push_back({"UserID", DataManager::GetUserID()});
        // All common forms are packed, so the values are unpacked for every row that gets here.
        EXPECT_EQ(Fields(posted, true), expected);
    }
}

// This test stores no "MainServer" setting, so the form falls back to 0 instead of leaving the
// field out or empty.
TEST_F(FormLayoutTest, NoMainServerStoredPostsZero) {
    Recorder r;
    www()->CallServerAPI(&r, T::GetMainServerURL);
    ASSERT_TRUE(Wait(r));
    // Just the first field is compared, and it is read as it stands because this type posts plain
    // values.
    EXPECT_EQ(Fields(server.LastBody(43), false).at(0), (std::pair<std::string, std::string>{"MainServer", "0"}));
    // The posted 0 also decides the answer: the reply is the address of game server 0.
    EXPECT_EQ(r.Text(), server.GameServerBase(0));
}

}  // namespace
