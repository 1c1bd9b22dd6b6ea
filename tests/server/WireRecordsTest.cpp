#include <gtest/gtest.h>

#include <any>

#include "codec/Json.h"
#include "core/StartManager.h"
#include "server/ArmyUserDataClass.h"
#include "server/AssetInfoClass.h"
#include "server/EventRequests.h"
#include "server/GuildRequests.h"
#include "server/IslandRecords.h"
#include "server/PvPRecords.h"
#include "server/PvPRequests.h"
#include "server/ReplyDecoders.h"
#include "server/SaveRecords.h"
#include "server/ServerAPITable.h"
#include "server/StartupRequests.h"

namespace {

TEST(WireRecordsTest, RepliesKeepConstructorDefaultsForMissingMembers) {
    AssetInfoClass asset;
    ASSERT_TRUE(codec::FromJsonText(R"({"assetType":"Item","itemID":"Bow","itemQuility":"S","unknown":5})", asset));
    EXPECT_EQ(asset.assetType, eAssetType::Item);
    EXPECT_EQ(asset.amount, 1);
    EXPECT_EQ(asset.itemID, eItemID::Bow);
    EXPECT_EQ(asset.itemQuility, eItemQuality::S);
    ASSERT_TRUE(codec::FromJsonText(R"({"amount":0})", asset));
    EXPECT_EQ(asset.amount, 0);
    EXPECT_EQ(codec::ToJsonText(AssetInfoClass{}),
              R"({"assetType":"Jewel","amount":1,"itemID":"None","itemQuility":"C","reinforce":0,"randomSeed":0,)"
              R"("randomSeed2":0,"itemSpecialAbility":"None"})");

    // Reading replaces a default array with the one sent, even a shorter one.
    PvPInfoClass pvp;
    ASSERT_EQ(pvp.seasonCount.size(), 7u);
    ASSERT_TRUE(codec::FromJsonText(R"({"seasonCount":[4,5]})", pvp));
    EXPECT_EQ(pvp.seasonCount, (std::vector<int>{4, 5}));

    // An empty equipment slot travels as null and comes back empty.
    UserCharacterInfoClass hero;
    hero.characterItemList[2] = std::make_shared<ItemInfoClass>();
    hero.characterItemList[2]->i1->a[0] = 42;
    UserCharacterInfoClass back;
    ASSERT_TRUE(codec::FromJsonText(codec::ToJsonText(hero), back));
    ASSERT_EQ(back.characterItemList.size(), 10u);
    EXPECT_FALSE(back.characterItemList[0]);
    ASSERT_TRUE(back.characterItemList[2]);
    EXPECT_EQ(back.characterItemList[2]->i1->a[0], 42);
}

TEST(WireRecordsTest, RequestsWriteNullForTextsThatHoldNothing) {
    RequestRankingClass ranking;  // a stage-clear ranking request leaves pvpType and seasonCount alone
    ranking.userID = "device";
    ranking.page = 2;
    EXPECT_EQ(ranking.ToJson(), R"({"userID":"device","pvpType":"Normal","page":2,"seasonCount":0})");

    RequestGuildInfoClass guild;
    guild.guildNo = 17;
    EXPECT_EQ(guild.ToJson(), R"({"userID":null,"guildNo":17,"needToForceUpdate":false})");

    RequestSendEventInfo event;
    event.userID = "device";
    event.eventType = eEventType::StageClear;
    event.eventValue = 40;
    EXPECT_EQ(event.ToJson(),
              R"({"userID":"device","eventNo":0,"slotIndex":0,"userNickName":"","eventType":"StageClear",)"
              R"("eventValue":40,"eventResult":"None","itemID":"None","itemQuality":"C","addData":""})");

    RequestCheckConnectClass heartbeat;  // as sent before the game is initialised
    heartbeat.userID = "device";
    EXPECT_EQ(heartbeat.ToJson(),
              R"({"package":null,"userNo":0,"userID":"device","clientOS":"Android","lang":"English",)"
              R"("requestMailList":false,"checkCanConnect":false,"communityLang":"","lastChatNo":0,)"
              R"("lastGuildChatNo":0})");

    RequestWorldMapBattleFriendListClass friends;
    EXPECT_EQ(friends.ToJson(), R"({"userNoList":null})");
    friends.userNoList = std::vector<int>{3, 4};
    EXPECT_EQ(friends.ToJson(), R"({"userNoList":[3,4]})");
}

TEST(WireRecordsTest, EveryTypedReplyReadsTheEmptyRecord) {
    for (int n = 0; n < static_cast<int>(eServerAPIType::Max); ++n) {
        auto type = static_cast<eServerAPIType>(n);
        const ServerAPIInfo& info = GetServerAPIInfo(type);
        std::any out;
        std::string error;
        bool decoded = DecodeTypedReply(type, info.body != eAPIBody::None, "{}", out, &error);
        EXPECT_EQ(decoded, info.reply == eAPIReply::Typed) << n << " " << error;
        if (decoded) {
            EXPECT_TRUE(out.has_value()) << n;
        }
    }
    std::any out;
    std::string error;
    EXPECT_FALSE(DecodeTypedReply(eServerAPIType::CheckConnect, false, R"({"systemPopupID":"x"})", out, &error));
    EXPECT_NE(error.find("systemPopupID"), std::string::npos) << error;
    ASSERT_TRUE(DecodeTypedReply(eServerAPIType::GetIslandInfo, false, "{}", out, &error));
    EXPECT_NE(std::any_cast<IslandAllInfoClass>(&out), nullptr);
    ASSERT_TRUE(DecodeTypedReply(eServerAPIType::GetIslandInfo, true, "{}", out, &error));
    EXPECT_NE(std::any_cast<IslandInfoClass>(&out), nullptr);
}

TEST(WireRecordsTest, OtherPlayersListRenewsOnceADay) {
    StartManager::initServerTime = "2024-03-02 12:00:00";
    struct Case {
        const char* loaded;
        int remainSec;
        const char* remainTime;
        bool canUpdate;
    };
    const Case cases[] = {
        {"2024-03-01 12:30:00", 1800, "30m", false},  // 23 h 30 min ago
        {"2024-03-02 12:00:00", 86400, "23h", false},  // this very second: a whole day and no hours
        {"2024-03-01 12:00:00", 0, "23h", true},       // 24 h ago
        {"2024-02-20 08:00:00", 0, "23h", true},
        {"", 0, "23h", true},  // never loaded
    };
    for (const Case& c : cases) {
        ArmyUserDataClass army;
        army.loadedStageUserDataTime = c.loaded;
        EXPECT_EQ(army.GetRemainSec(), c.remainSec) << c.loaded;
        EXPECT_EQ(army.GetRemainTime(), c.remainTime) << c.loaded;
        EXPECT_EQ(army.CanUpdate(), c.canUpdate) << c.loaded;
    }
    StartManager::initServerTime.clear();
}

// Received characters count as the phone counts them, in every position of the eight-byte steps.
TEST(WireRecordsTest, RepliesCountUtf16Units) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    // a b, a three-byte character, a four-byte one, c d, a stray continuation byte, a two-byte one, !
    const std::string mixed = "ab\xED\x95\x9C\xF0\x9F\x98\x80" "cd\x80\xC3\xA9!";
    const struct {
        std::string text;
        int64_t units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xED\x95\x9C\xEA\xB5\xAD", 2},  // two three-byte characters
        {"\xF0\x9F\x98\x80", 2},              // a surrogate pair
        {"\x80\x80", 0},                        // continuation bytes alone
        {"\xF8", 2},                             // a lead past four bytes counts as one of four
        {mixed + mixed, 18},                     // sequences across the steps
        {everyByte, 208},                        // 192 bytes start a character, 16 of them a pair
        {everyByte + "\xF0\x80" "a", 211},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplyUtf16Length(c.text), c.units) << c.text.size();
}

}  // namespace
