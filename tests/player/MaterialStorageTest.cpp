/*
 * Covers the whole life of a material box: rolling its contents, refusing it when the storage is
 * full, dropping it once expired and saving it. AddNewitem rolls the rows of materialDropItemList
 * at the floor's drop chance and appends the box to storageInfoList, where the tests read it from
 * the back. Tests that roll contents seed the random generator first, so their results repeat from
 * run to run.
 */
#include <set>

#include "HeroTestSupport.h"
#include "core/UtilTime.h"
#include "engine/Random.h"

class MaterialStorageTest : public PlayerStateTest {
protected:
    UserMaterialStorageData& storage() { return data->materialStorageData; }
};

TEST_F(MaterialStorageTest, DropChanceGrowsWithTheFloorUpToItsMaximum) {
    const MaterialDropItemInfo ore{eItemID::Ore1, eItemQuality::A, 30, 50, 1};
    // For this row a floor adds 2 points: floor 3 gives 30 + 3 * 2 = 36 and floor 10 reaches the
    // maximum of 50. Floor 25 stays at 50, and a negative floor does not go below the base of 30.
    const std::pair<int, int> cases[] = {{0, 30}, {3, 36}, {5, 40}, {10, 50}, {25, 50}, {-20, 30}};
    for (auto [level, chance] : cases) EXPECT_EQ(UserMaterialStorageData::GetDropChance(ore, level), chance) << level;
}

TEST_F(MaterialStorageTest, TableDependsOnTheMainServer) {
    for (auto [server, rows, sixth] : {std::tuple{1, 10u, eItemID::MagicPowder}, std::tuple{99, 11u, eItemID::Essence}}) {
        // The table is chosen when the part is constructed, so the server has to be set before the
        // next line.
        DataManager::settedMainServer = server;
        UserMaterialStorageData part;
        ASSERT_EQ(part.materialDropItemList.size(), rows);
        EXPECT_EQ(part.materialDropItemList[0].itemID, eItemID::Ore1);
        EXPECT_EQ(part.materialDropItemList[5].itemID, sixth);
    }
}

TEST_F(MaterialStorageTest, BasementFloorsDoubleEveryAmount) {
    // MagicPowder is the sixth row on server 1, while the default server 99 has Essence there.
    Start(1, true);
    engine::Random::InitState(7);
    std::set<int64_t> powder;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(storage().AddNewitem(10, 2));
        for (const AssetInfoClass& a : storage().storageInfoList.back()->assets) {
            EXPECT_EQ(a.assetType, eAssetType::Item);
            EXPECT_EQ(a.amount % 2, 0);
            if (a.itemID == eItemID::MagicPowder) powder.insert(a.amount);
        }
        // Without this the nineteenth box would be refused, since a new player has room for 18.
        storage().storageInfoList.clear();
    }
    // A roll of 1 to 6 doubled. All six values have to turn up within the 200 boxes.
    EXPECT_EQ(powder, (std::set<int64_t>{2, 4, 6, 8, 10, 12}));
}

TEST_F(MaterialStorageTest, ABoxWithNothingRolledStillHoldsOneOfTheFirstEightRows) {
    // The maximum must be zeroed with the base, or higher floors could still raise the chance.
    for (auto& row : storage().materialDropItemList) row.dropPercentage = row.maxDropPercentage = 0;
    std::set<eItemID> firstEight;
    // Server 99 has 11 rows, so the last three must never appear as the fallback.
    for (int i = 0; i < 8; ++i) firstEight.insert(storage().materialDropItemList[i].itemID);
    engine::Random::InitState(3);
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(storage().AddNewitem(0, 1));
        const auto& assets = storage().storageInfoList.back()->assets;
        ASSERT_EQ(assets.size(), 1u);
        EXPECT_TRUE(firstEight.count(assets[0].itemID)) << codec::EnumName(assets[0].itemID);
        storage().storageInfoList.clear();
    }
}

TEST_F(MaterialStorageTest, AFullStorageRefusesTheBox) {
    for (int i = 0; i < 18; ++i) ASSERT_TRUE(storage().AddNewitem(1, 1));
    // Comparing the save text shows that a refused box leaves the stored ones untouched.
    const std::string before = storage().ToJson();
    EXPECT_FALSE(storage().AddNewitem(1, 1));
    EXPECT_EQ(storage().ToJson(), before);
    // One more row is room for one more box.
    data->IncreaseMaterialStorageRowCount();
    EXPECT_TRUE(storage().AddNewitem(1, 1));
}

TEST_F(MaterialStorageTest, ExpiredBoxesLeaveAtTheNextRequest) {
    auto box = [](std::string remain) {
        auto b = std::make_shared<UserMaterialStorageInfoClass>();
        b->remainTime = std::move(remain);
        return b;
    };
    auto expired = box(Util::GetSubtractTime(1)), timeless = box(""), fresh = box(Util::GetAddDayTime(7));
    storage().storageInfoList = {expired, timeless, fresh};
    // Reading the list is what removes the expired box from storageInfoList. A box with an empty
    // time does not expire.
    const auto list = storage().GetStorageList();
    EXPECT_EQ(list, (std::vector<UserMaterialStorageData::Box>{fresh, timeless}));  // newest first
    EXPECT_EQ(storage().storageInfoList.size(), 2u);
    storage().RemoveItem(fresh);
    EXPECT_EQ(storage().GetMyStorageList(), (std::vector<UserMaterialStorageData::Box>{timeless}));
}

TEST_F(MaterialStorageTest, SaveTextRoundTrip) {
    EXPECT_EQ(storage().ToJson(), "[]");
    auto b = std::make_shared<UserMaterialStorageInfoClass>();
    b->remainTime = "2030-01-02 03:04:05";
    AssetInfoClass ore;
    ore.assetType = eAssetType::Item;
    ore.itemID = eItemID::Ore2;
    ore.itemQuility = eItemQuality::A;
    ore.amount = 2;
    b->assets.push_back(ore);
    storage().storageInfoList = {b};
    const std::string text = storage().ToJson();
    // Enums are saved by name and the keys are spelled exactly as here, so renaming either breaks
    // existing saves.
    EXPECT_EQ(text, R"([{"remainTime":"2030-01-02 03:04:05","assets":[{"assetType":"Item","amount":2,"itemID":"Ore2",)"
                    R"("itemQuility":"A","reinforce":0,"randomSeed":0,"randomSeed2":0,"itemSpecialAbility":"None"}]}])");
    UserMaterialStorageData back;
    ASSERT_TRUE(back.SetData(text));
    EXPECT_EQ(back.ToJson(), text);
    // An empty text succeeds and an object fails, but neither clears the box loaded before.
    EXPECT_TRUE(back.SetData(""));
    EXPECT_FALSE(back.SetData(R"({"remainTime":""})"));
    EXPECT_EQ(back.storageInfoList.size(), 1u);
}
