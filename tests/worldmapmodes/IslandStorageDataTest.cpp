// The island storage: the hourly boxes caught up to the occupation's end and to the capacity, the label
// of the island screen, the connection check, and the save part with its load rules.
#include <nlohmann/json.hpp>

#include "items/ItemData.h"
#include "player/PlayerFixture.h"
#include "worldmapmodes/IslandStorageData.h"
#include "worldmapmodes/WorldMapIsland.h"

namespace {

class IslandStorageDataTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        ItemData::Instance()->Init();
        screen = WorldMapIsland::Create(nullptr);
    }
    bool StorageMarkShown() const { return screen->storageNewIcon->activeSelf(); }
    IslandStorageData& storage() { return user->islandStorageData; }
    WorldMapIsland* screen = nullptr;
    // The season reply as the server gives it: the player's island of that level, held now or ended then.
    void Answer(int level, bool held, const std::string& ended = "") {
        IslandAllInfoClass reply;
        reply.season = 4;
        reply.seasonFinishDate = At(10 * 86400);
        reply.myIslandInfo.hasDomination = held;
        reply.myIslandInfo.islandLevel = level;
        reply.myIslandInfo.finishedDominationTime = ended;
        user->islandData.OnResult(eServerAPIType::GetIslandInfo, eServerResult::OK, reply);
    }
    void AddBoxes(int count) {
        for (int i = 0; i < count; ++i) storage().storageInfoList.push_back(std::make_shared<IslandStorageInfoClass>());
    }
};

TEST_F(IslandStorageDataTest, FirstSeasonReplyCatchesUpToTheFreePlacesAndSpendsTheRest) {
    save->islandLastGetItemTime = At(-30 * 3600);
    AddBoxes(8);  // 10 of 18 places free
    ASSERT_FALSE(StorageMarkShown());
    Answer(2, true);
    EXPECT_EQ(storage().storageInfoList.size(), 18u);
    EXPECT_EQ(save->islandLastGetItemTime, kNow);  // 30 hours on; the other 20 gave nothing
    EXPECT_TRUE(StorageMarkShown());

    const IslandStorageInfoClass& box = *storage().storageInfoList[8];
    EXPECT_EQ(box.season, 4);
    EXPECT_EQ(box.islandLevel, 2);
    EXPECT_EQ(box.remainTime, "2024-03-17 12:00:00");  // 7 days from its making, also in a catch-up
    ASSERT_EQ(box.assets.size(), 14u);
    EXPECT_EQ(box.assets[0].assetType, eAssetType::Silver);
    EXPECT_EQ(box.assets[0].amount, 150000);
    EXPECT_EQ(box.assets[1].amount, 120000);
    EXPECT_EQ(box.assets[12].itemID, eItemID::Ore3);
}

TEST_F(IslandStorageDataTest, AnEndedOccupationProducesUpToItsEnd) {
    save->islandLastGetItemTime = At(-100 * 3600);
    Answer(1, false, At(-95 * 3600));
    EXPECT_EQ(storage().storageInfoList.size(), 5u);
    EXPECT_EQ(save->islandLastGetItemTime, At(-95 * 3600));
    storage().CheckAddResource();  // nothing more is due
    EXPECT_EQ(storage().storageInfoList.size(), 5u);
}

TEST_F(IslandStorageDataTest, NothingWithoutAClockOrAnIsland) {
    Answer(1, true);  // the clock has not started
    EXPECT_TRUE(storage().storageInfoList.empty());
    save->participateIsland = true;
    EXPECT_EQ(storage().GetNextTime(), "");
    EXPECT_EQ(storage().GetRemainTime(), "-");

    save->islandLastGetItemTime = At(-3 * 3600);
    Answer(1, false);  // no island now, no end given
    storage().CheckAddResource();
    EXPECT_TRUE(storage().storageInfoList.empty());
    EXPECT_EQ(save->islandLastGetItemTime, At(-3 * 3600));

    Answer(7, true);  // a level without a table: the hours are spent without boxes
    storage().CheckAddResource();
    EXPECT_TRUE(storage().storageInfoList.empty());
    EXPECT_EQ(save->islandLastGetItemTime, kNow);
}

TEST_F(IslandStorageDataTest, LabelShowsFullTheNextBoxOrNothing) {
    EXPECT_EQ(storage().GetRemainTime(), "");  // before the first reply
    save->islandLastGetItemTime = At(-25 * 60);
    save->participateIsland = true;
    Answer(3, true);
    EXPECT_EQ(storage().GetRemainTime(), "35분");
    save->participateIsland = false;
    EXPECT_EQ(storage().GetRemainTime(), "");
    save->participateIsland = true;
    storage().SetCanGetResource(false);
    EXPECT_EQ(storage().GetRemainTime(), "");

    // Full: the label says so, and the clock still moves an hour per hour.
    AddBoxes(18);
    EXPECT_EQ(storage().GetRemainTime(), "Full");
    save->islandLastGetItemTime = At(-3 * 3600);
    storage().CheckAddResource();
    EXPECT_EQ(storage().storageInfoList.size(), 18u);
    EXPECT_EQ(save->islandLastGetItemTime, kNow);
    user->IncreaseIslandStorageRowCount();  // 24 places
    storage().SetCanGetResource(true);
    EXPECT_EQ(storage().GetRemainTime(), "1시");
}

TEST_F(IslandStorageDataTest, ConnectionCheckStopsAndASeasonReplyResumesProduction) {
    save->participateIsland = true;
    Answer(1, true);
    ASSERT_TRUE(storage().canGetResource);
    storage().sumTime = 30.0f;
    storage().Update();  // the check (offline here fails at once)
    EXPECT_FALSE(storage().canGetResource);
    EXPECT_EQ(storage().sumTime, 0.0f);
    Answer(1, true);
    EXPECT_TRUE(storage().canGetResource);
    storage().OnResult(eServerAPIType::JustCheckConnect, eServerResult::OK, std::string());
    EXPECT_TRUE(storage().canGetResource);
}

TEST_F(IslandStorageDataTest, NewestFirstListAndRemoval) {
    AddBoxes(3);
    const auto a = storage().storageInfoList[0], b = storage().storageInfoList[1], c = storage().storageInfoList[2];
    EXPECT_EQ(storage().GetMyStorageList(), (std::vector<IslandStorageData::Box>{c, b, a}));
    storage().RemoveItem(b);
    EXPECT_EQ(storage().storageInfoList, (std::vector<IslandStorageData::Box>{a, c}));
}

TEST_F(IslandStorageDataTest, SavePartKeepsOrderContentsAndExpiredBoxes) {
    EXPECT_EQ(storage().ToJson(), "[]");
    save->islandLastGetItemTime = At(-2 * 3600);
    Answer(6, true);
    ASSERT_EQ(storage().storageInfoList.size(), 2u);
    storage().storageInfoList[0]->remainTime = At(-86400);  // run out: kept all the same
    storage().storageInfoList[1]->assets.resize(3);         // partly taken
    const std::string text = storage().ToJson();
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text);
    ASSERT_TRUE(parsed.is_array());
    std::vector<std::string> keys;
    for (const auto& [key, value] : parsed[0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"season", "islandLevel", "remainTime", "assets"}));

    UserData loaded;
    ASSERT_TRUE(loaded.islandStorageData.SetData(text));
    EXPECT_EQ(loaded.islandStorageData.ToJson(), text);
    EXPECT_EQ(loaded.islandStorageData.storageInfoList[0]->remainTime, "2024-03-09 12:00:00");
    EXPECT_EQ(loaded.islandStorageData.storageInfoList[1]->assets.size(), 3u);
    EXPECT_EQ(loaded.islandStorageData.storageInfoList[0]->assets.size(), 18u);
}

TEST_F(IslandStorageDataTest, LoadRulesForEmptyShortAndUnreadableTexts) {
    IslandStorageData& s = storage();
    EXPECT_TRUE(s.SetData(""));
    EXPECT_TRUE(s.SetData("[]"));
    EXPECT_TRUE(s.storageInfoList.empty());
    // An older box with members missing.
    ASSERT_TRUE(s.SetData(R"([{"season":2,"islandLevel":1}])"));
    ASSERT_EQ(s.storageInfoList.size(), 1u);
    EXPECT_EQ(s.storageInfoList[0]->remainTime, "");
    EXPECT_TRUE(s.storageInfoList[0]->assets.empty());

    for (const char* bad : {"{}", "[1]", "[{\"assets\":3}]", "nope", R"([{"season":1,"remainTime":"next week"}])"}) {
        std::string error;
        EXPECT_FALSE(s.SetData(bad, &error)) << bad;
        EXPECT_EQ(s.storageInfoList.size(), 1u) << bad;
    }
    SaveDataClass record;
    record._islandStorageData = R"([{"season":1,"remainTime":"later"}])";
    std::vector<std::string> badParts;
    EXPECT_FALSE(SaveData::JsonToData(*user, record, true, &badParts));
    EXPECT_EQ(badParts, (std::vector<std::string>{"_islandStorageData"}));
}

}  // namespace
