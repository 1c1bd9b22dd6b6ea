// The island season on the phone: the six levels' produce with the server-group and guild rules, the
// season reply's effects, the remaining-time texts, and the notice of a new season from the heartbeat.
#include "engine/Time.h"
#include "items/ItemData.h"
#include "player/PlayerFixture.h"
#include "server/ServerFixture.h"
#include "worldmapmodes/IslandData.h"

namespace {

// Drives the player's season state offline with replies handed straight to OnResult, then runs the
// parts that need real requests against a local server. Reply builds an answer, each fixture's
// Answer delivers it, and the checks read the outcome back from the islands, the storage and the
// player's save. The tests also change process-wide state: the main server number that an island's
// gold depends on when it is built, the game's inited flag, and the clock. The order of those
// assignments within a test therefore matters.
IslandAllInfoClass Reply(int season, const std::string& finish) {
    IslandAllInfoClass reply;
    reply.season = season;
    reply.seasonFinishDate = finish;
    return reply;
}

// Works without a server: a request sent from here fails, so the tests pass their replies to
// OnResult by hand through Answer.
class IslandDataTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The item catalogue is loaded before any test reads a produce list, whose entries are
        // expected in their catalogue quality.
        ItemData::Instance()->Init();
    }
    IslandData& islands() { return user->islandData; }
    void Answer(const IslandAllInfoClass& reply) { islands().OnResult(eServerAPIType::GetIslandInfo, eServerResult::OK, reply); }
};

TEST_F(IslandDataTest, EachLevelProducesItsTableOnTheChosenServerGroup) {
    struct Case {
        int level;
        int silver, gold;
        std::vector<std::pair<eItemID, int>> items;
    };
    using I = eItemID;
    const Case cases[] = {
        {1, 50000, 50000, {{I::Lumber1, 1}, {I::Lumber2, 1}, {I::Lumber3, 1}, {I::Flower1, 1}, {I::Flower2, 1}, {I::Flower3, 1},
                           {I::Flower4, 1}, {I::Flower5, 1}, {I::Ore4, 1}, {I::Ore2, 1}, {I::Ore5, 1}}},
        {2, 150000, 120000, {{I::Lumber1, 2}, {I::Lumber2, 2}, {I::Lumber3, 1}, {I::Flower1, 2}, {I::Flower2, 2}, {I::Flower3, 2},
                             {I::Flower4, 1}, {I::Flower5, 1}, {I::Ore4, 2}, {I::Ore2, 2}, {I::Ore3, 1}, {I::Ore5, 1}}},
        {4, 450000, 300000, {{I::Lumber1, 3}, {I::Lumber2, 3}, {I::Lumber3, 2}, {I::Flower1, 3}, {I::Flower2, 3}, {I::Flower3, 3},
                             {I::Flower4, 3}, {I::Flower5, 2}, {I::Ore4, 3}, {I::Ore2, 3}, {I::Ore3, 3}, {I::Ore5, 2},
                             {I::Ore1, 2}, {I::MagicPowder, 2}}},
        {6, 750000, 600000, {{I::Lumber1, 4}, {I::Lumber2, 4}, {I::Lumber3, 1}, {I::Flower1, 4}, {I::Flower2, 4}, {I::Flower3, 4},
                             {I::Flower4, 4}, {I::Flower5, 3}, {I::Ore4, 4}, {I::Ore2, 4}, {I::Ore3, 4}, {I::Ore5, 4},
                             {I::Ore1, 3}, {I::MagicPowder, 3}, {I::IceCrystal, 2}, {I::SmudgedCrystal, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const IslandInfo* island = islands().GetIslandInfo(c.level);
        ASSERT_TRUE(island);
        // Silver and gold take the first two places and the items follow in table order, so item k
        // is entry k + 2. Level 1 has 11 items and therefore 13 entries. The size is asserted
        // because the lines below index by it.
        ASSERT_EQ(island->itemList.size(), c.items.size() + 2);
        EXPECT_EQ(island->itemList[0].assetType, eAssetType::Silver);
        EXPECT_EQ(island->itemList[0].amount, c.silver);
        EXPECT_EQ(island->itemList[1].assetType, eAssetType::Gold);
        EXPECT_EQ(island->itemList[1].amount, c.gold);
        for (size_t k = 0; k < c.items.size(); ++k) {
            EXPECT_EQ(island->itemList[k + 2].assetType, eAssetType::Item);
            EXPECT_EQ(island->itemList[k + 2].itemID, c.items[k].first) << k;
            EXPECT_EQ(island->itemList[k + 2].amount, c.items[k].second) << k;
        }
    }
    // Levels 3 and 5 are checked by count alone: 13 and 15 items behind silver and gold.
    EXPECT_EQ(islands().GetIslandInfo(3)->itemList.size(), 15u);
    EXPECT_EQ(islands().GetIslandInfo(5)->itemList.size(), 17u);
    // Levels run from 1 to 6. The lookup gives null on either side of that range, while an
    // IslandInfo built directly for level 7 has an empty list.
    EXPECT_EQ(islands().GetIslandInfo(0), nullptr);
    EXPECT_EQ(islands().GetIslandInfo(7), nullptr);
    EXPECT_TRUE(IslandInfo(7).itemList.empty());

    // Main server 21 and above (group 5) halve the gold, and only the gold.
    DataManager::settedMainServer = 99;
    // Built after the server number is set, because the halving is applied at construction: 50000
    // becomes 25000 here, and level 3's 210000 becomes 105000 below.
    const IslandInfo halved(1);
    EXPECT_EQ(halved.itemList[0].amount, 50000);
    EXPECT_EQ(halved.itemList[1].amount, 25000);
    EXPECT_EQ(halved.itemList[2].amount, 1);
    EXPECT_EQ(IslandInfo(3).itemList[1].amount, 105000);
    DataManager::settedMainServer = 20;  // group 4
    EXPECT_EQ(IslandInfo(3).itemList[1].amount, 210000);
}

// The guild bonus starts at guild level 15 and adds 5 percent to the gold, so 25000 becomes 26250.
// Level 14 gives nothing, and level 20 gives the same 5 percent as level 15.
TEST_F(IslandDataTest, GuildBonusRaisesTheGoldOnceInSinglePrecision) {
    DataManager::settedMainServer = 99;
    IslandInfo level1(1);
    level1.UpdateGoldAmount();  // no guild: unchanged
    EXPECT_EQ(level1.itemList[1].amount, 25000);
    user->userGuildData.guildInfo.guildLevel = 15;
    level1.UpdateGoldAmount();
    EXPECT_EQ(level1.itemList[1].amount, 26250);
    EXPECT_EQ(level1.itemList[0].amount, 50000);  // silver stays

    user->userGuildData.guildInfo.guildLevel = 14;
    EXPECT_EQ(user->userGuildData.guildInfo.GetIslandGoldIncrease(), 0.0f);
    user->userGuildData.guildInfo.guildLevel = 20;
    islands().UpdateIslandGoldAmount();  // the player's islands, built on main server 5
    // These islands hold the full gold, so the bonus works on 50000 and 600000 and not on halved
    // amounts: 50000 + 2500 and 600000 + 30000.
    EXPECT_EQ(islands().GetIslandInfo(1)->itemList[1].amount, 52500);
    EXPECT_EQ(islands().GetIslandInfo(6)->itemList[1].amount, 630000);
}

// The list keeps the order of itemList, so entry 2 is the first item and entry 17 the last. Both C
// and A are expected, which one fixed default quality could not satisfy.
TEST_F(IslandDataTest, ProduceListCopiesItemsInTheirCatalogueQuality) {
    const std::vector<AssetInfoClass> list = islands().GetIslandInfo(6)->GetItemList();
    ASSERT_EQ(list.size(), 18u);
    EXPECT_EQ(list[0].assetType, eAssetType::Silver);
    EXPECT_EQ(list[0].amount, 750000);
    EXPECT_EQ(list[2].itemID, eItemID::Lumber1);
    EXPECT_EQ(list[2].itemQuility, eItemQuality::C);
    EXPECT_EQ(list[4].itemID, eItemID::Lumber3);
    EXPECT_EQ(list[4].amount, 1);
    EXPECT_EQ(list[4].itemQuility, eItemQuality::A);
    EXPECT_EQ(list[17].itemID, eItemID::SmudgedCrystal);
    EXPECT_EQ(list[17].itemQuility, eItemQuality::A);
}

TEST_F(IslandDataTest, SeasonReplyIsKeptAndStartsTheStorage) {
    // Before the first reply the getters answer with defaults: season 0, not finished, a dash for
    // the time and no island held.
    EXPECT_FALSE(islands().IsFinishedSeason());
    EXPECT_EQ(islands().GetRemainTime(), "-");
    EXPECT_EQ(islands().GetCurrentSeason(), 0);
    EXPECT_FALSE(islands().HasMyIsland());
    EXPECT_EQ(islands().GetMyIslandInfo(), nullptr);

    IslandAllInfoClass reply = Reply(3, At(2 * 86400 + 5 * 3600));
    for (int i = 0; i < 7; ++i) {  // a seventh entry has no island to go to
        IslandInfoClass island;
        // Entry i belongs to level i + 1, and the numbers differ per entry so that a shift by one
        // would show: level 6 reads i = 5, giving 15 places and 5 users, and level 3 is the one
        // marked as the player's.
        island.maximumUserCount = 10 + i;
        island.currentUserCount = i;
        island.isMine = i == 2;
        reply.islandList.push_back(island);
    }
    reply.myIslandInfo.hasDomination = true;
    reply.myIslandInfo.islandLevel = 3;
    // Raised by hand so that the reply can be seen to lower it.
    islands().requestedUpdate = true;
    Answer(reply);
    EXPECT_TRUE(islands().inited);
    EXPECT_FALSE(islands().requestedUpdate);
    EXPECT_EQ(islands().prevSeason, 3);
    EXPECT_EQ(islands().GetCurrentSeason(), 3);
    EXPECT_TRUE(islands().HasMyIsland());
    EXPECT_TRUE(user->IsDominationIslanddNow());
    EXPECT_EQ(islands().GetIslandInfo(6)->maximumUserCount, 15);
    EXPECT_EQ(islands().GetIslandInfo(6)->currentUserCount, 5);
    EXPECT_TRUE(islands().GetIslandInfo(3)->isMine);
    EXPECT_FALSE(islands().GetIslandInfo(4)->isMine);
    EXPECT_TRUE(user->islandStorageData.inited);
    EXPECT_TRUE(user->islandStorageData.canGetResource);
    EXPECT_EQ(islands().GetRemainTime(), "2일 5시");

    // A failed reply keeps the season and stops the storage's production.
    islands().OnResult(eServerAPIType::GetIslandInfo, eServerResult::ERROR, std::string());
    EXPECT_EQ(islands().GetCurrentSeason(), 3);
    EXPECT_FALSE(user->islandStorageData.canGetResource);
    islands().OnResult(eServerAPIType::GetPvPInfo, eServerResult::OK, reply);  // another type: ignored
    EXPECT_FALSE(user->islandStorageData.canGetResource);
    Answer(reply);
    EXPECT_TRUE(user->islandStorageData.canGetResource);
}

TEST_F(IslandDataTest, SeasonEndAndRemainingTimeTexts) {
    Answer(Reply(1, At(1)));
    EXPECT_FALSE(islands().IsFinishedSeason());
    SetNow(At(2));
    EXPECT_TRUE(islands().IsFinishedSeason());
    EXPECT_EQ(islands().GetRemainTime(), "종료");

    struct Case {
        int64_t left;
        const char* text;
    };
    // At most two units appear and units of zero are left out. 5 hours, 7 minutes and 2 seconds
    // lose the seconds, and seconds show only below a minute. With 0 left the text still counts,
    // since the season ends after that second.
    const Case cases[] = {{86400, "1일"}, {2 * 86400 + 3 * 3600 + 59, "2일 3시"}, {5 * 3600, "5시"},
                          {5 * 3600 + 60 * 7 + 2, "5시 7분"}, {60 * 12 + 30, "12분"}, {42, "42초"}, {0, "0초"}};
    for (const Case& c : cases) {
        // The clock was moved above, so it is set back first; otherwise the time left would not be
        // c.left.
        SetNow(kNow);
        Answer(Reply(1, At(c.left)));
        EXPECT_EQ(islands().GetRemainTime(), c.text) << c.left;
    }
    Answer(Reply(1, ""));  // a reply without a date (or one that did not read)
    EXPECT_EQ(islands().GetRemainTime(), "-");
    EXPECT_FALSE(islands().IsFinishedSeason());
    // While the game is not running, even a valid date 100 seconds ahead reads as a dash.
    GameManager::inited = false;
    Answer(Reply(1, At(100)));
    EXPECT_EQ(islands().GetRemainTime(), "-");
}

TEST_F(IslandDataTest, TickAsksEvery180SecondsAndOnceTheSeasonHasEnded) {
    // Set so that the request can be noticed: offline, production being stopped is the sign that
    // Update asked.
    user->islandStorageData.canGetResource = true;
    islands().sumTime = 180.0f;
    islands().Update();  // asks (offline here, so the failed reply stops the storage at once)
    EXPECT_EQ(islands().sumTime, 0.0f);
    EXPECT_FALSE(user->islandStorageData.canGetResource);

    // Once the season has ended it asks on every 60th frame, whatever the count.
    Answer(Reply(2, At(-1)));
    // The ended season asks on frames divisible by 60, so the test must stand on one. sumTime is
    // back at 0 from the first Update, which keeps the 180 second rule from being what asks.
    ASSERT_EQ(engine::Time::frameCount() % 60, 0);
    ASSERT_TRUE(user->islandStorageData.canGetResource);
    islands().Update();
    EXPECT_FALSE(user->islandStorageData.canGetResource);

    GameManager::inited = false;
    islands().sumTime = 180.0f;
    islands().Update();  // nothing before the game runs
    EXPECT_EQ(islands().sumTime, 180.0f);
}

// Against the local server: the board it answers, the forced heartbeat of a new season, and the
// heartbeat's season number asking again.
class IslandSeasonServerTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        MakePlayer(LoadAccount());
        GameManager::inited = true;
    }
    // The inited flag is static and would carry over into the next test, so it is cleared here.
    void TearDown() override {
        GameManager::inited = false;
        ServerFixture::TearDown();
    }
    IslandData& islands() { return DataManager::Instance()->userData->islandData; }
    // An empty finish date never counts as ended, so a finished season cannot add requests of its
    // own to the counts.
    void Answer(int season) { islands().OnResult(eServerAPIType::GetIslandInfo, eServerResult::OK, Reply(season, "")); }
    // A few frames for requests that must not go out.
    static void Settle() {
        // The condition is never true, so each call runs to its limit. A count of zero proves
        // something only after these frames.
        for (int i = 0; i < 20; ++i) RunUntil([] { return false; }, 0.01);
    }
};

TEST_F(IslandSeasonServerTest, TheServersBoardArrivesForTheCaller) {
    islands().UpdateIslandInfo();
    // UpdateIslandInfo returns before the server has answered, so frames are run until the reply
    // clears the flag. The check of inited after it catches a flag that was never raised, which
    // would end this wait at once.
    ASSERT_TRUE(RunUntil([&] { return !islands().requestedUpdate; }));
    ASSERT_TRUE(islands().inited);
    const IslandAllInfoClass* board = islands().GetIslandAllInfo();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->season, 1);
    EXPECT_FALSE(board->seasonFinishDate.empty());
    EXPECT_FALSE(islands().IsFinishedSeason());
    ASSERT_EQ(board->islandList.size(), 6u);
    EXPECT_EQ(islands().GetIslandInfo(1)->maximumUserCount, 10);
    EXPECT_FALSE(islands().HasMyIsland());
}

TEST_F(IslandSeasonServerTest, OnlyANewSeasonAfterTheFirstReplySendsAForcedHeartbeat) {
    Answer(3);  // the first reply never does
    Answer(3);
    Settle();
    EXPECT_EQ(server.Count(1), 0);
    // Differs from the season 3 kept so far, while the repeated 3 above sent nothing.
    Answer(4);
    ASSERT_TRUE(RunUntil([&] { return server.Count(1) == 1; }));
}

// CheckUpdateSeason compares the season number from a heartbeat with the one of the last reply.
// When they are equal nothing changes; when they differ the participation ends at once, before the
// server has answered the new request.
TEST_F(IslandSeasonServerTest, HeartbeatSeasonEndsTheParticipationOnlyWhenItDiffers) {
    UserData* user = DataManager::Instance()->userData.get();
    user->userSaveData.participateIsland = true;
    islands().CheckUpdateSeason(5);  // before the first reply: nothing
    Settle();
    EXPECT_EQ(server.Count(77), 0);
    EXPECT_TRUE(user->userSaveData.participateIsland);

    Answer(5);
    islands().CheckUpdateSeason(5);
    EXPECT_FALSE(islands().requestedUpdate);
    EXPECT_TRUE(user->userSaveData.participateIsland);
    islands().requestedUpdate = true;  // a pending request does not stop it
    islands().CheckUpdateSeason(6);
    EXPECT_FALSE(user->userSaveData.participateIsland);
    ASSERT_TRUE(RunUntil([&] { return server.Count(77) == 1; }));
}

}  // namespace
