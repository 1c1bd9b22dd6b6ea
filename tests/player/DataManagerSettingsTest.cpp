// The data manager's per-player item options and exclude list.
#include "PlayerFixture.h"
#include "core/UtilKeys.h"

using DataManagerSettings = PlayerTest;

// Reading an option that was never stored returns its defaults and writes them to the settings as
// well, so later reads find a stored value.
TEST_F(DataManagerSettings, ItemOptionsStoreTheirDefaultsOnFirstRead) {
    // The option keys carry this prefix, so options saved under another prefix are not read here.
    const std::string key = Util::GetServerKey();
    const auto sort = data->GetItemSortOption();
    EXPECT_EQ(sort, (std::array<bool, 6>{true, false, true, false, false, false}));
    // Flags are stored as 1 or 0, each followed by a comma, the last one too.
    EXPECT_EQ(engine::Settings::GetString(key + "ItemSortOption", ""), "1,0,1,0,0,0,");
    EXPECT_EQ(data->GetItemSellOption(), (std::array<bool, 6>{false, false, true, true, false, false}));
    EXPECT_EQ(data->GetStorageItemSellOption(), (std::array<bool, 8>{true, false, false, false, true, false, false, false}));
    EXPECT_EQ(data->GetItemSellSimpleQualityOption(), (std::array<bool, 4>{true, false, false, false}));
    for (const auto& flags : data->GetItemSellQualityOption()) EXPECT_EQ(flags, (std::array<bool, 4>{true, false, false, false}));
    // The quality options take one settings key per list, with the index added to the name.
    EXPECT_EQ(engine::Settings::GetString(key + "itemSellQualityOption5", ""), "1,0,0,0,");

    data->SaveItemSortOption({false, true, false, false, true, true});
    EXPECT_EQ(engine::Settings::GetString(key + "ItemSortOption", ""), "0,1,0,0,1,1,");
    EXPECT_EQ(data->GetItemSortOption(), (std::array<bool, 6>{false, true, false, false, true, true}));

    // Two flags where six are needed: the text is dropped as a whole and the defaults apply, so
    // the first two flags are not taken from it.
    engine::Settings::SetString(key + "ItemSortOption", "0,1,");  // too short: read as absent
    EXPECT_EQ(data->GetItemSortOption(), sort);
}

// Covers a first start, a later start and a damaged list. The first InitPrefabOption writes
// defaults and seeds three excluded items; later ones must respect what is stored.
TEST_F(DataManagerSettings, PrefabOptionSeedsTheExcludeList) {
    const std::string key = Util::GetServerKey();
    engine::Settings::SetString(key + "ItemSortOption", "0,0,0,0,0,0,");
    data->InitPrefabOption();
    EXPECT_FALSE(engine::Settings::HasKey(key + "ItemSortOption"));  // the old layout's options go
    EXPECT_EQ(engine::Settings::GetInt(key + "SaveOption7", 0), 1);
    EXPECT_EQ(engine::Settings::GetInt(key + "DailyQuestAlram", 0), 1);
    EXPECT_EQ(engine::Settings::GetInt(key + "GetJewelItem", 5), 0);
    ASSERT_EQ(data->excludeItemList.size(), 3u);
    EXPECT_EQ(data->excludeItemList[0].itemID, eItemID::DustOfSoul);
    EXPECT_EQ(data->excludeItemList[2].itemQuality, eItemQuality::S);
    // Items and qualities are saved by name and not by number.
    EXPECT_EQ(engine::Settings::GetString(key + "ExcludeItemList", ""),
              R"([{"itemID":"DustOfSoul","itemQuality":"B"},{"itemID":"BlessingJewel","itemQuality":"A"},)"
              R"({"itemID":"ReinforcedBlessingJewel","itemQuality":"S"}])");

    engine::Settings::SetString(key + "ItemSortOption", "0,0,0,0,0,0,");
    // Set to 0, against the default of 1, so that a later start which rewrote its defaults would
    // be noticed.
    engine::Settings::SetInt(key + "DailyQuestAlram", 0);
    engine::Settings::SetString(key + "ExcludeItemList", R"([{"itemID":"BlessingJewel","itemQuality":"A"},{"itemID":"NoSuchItem"}])");
    // Emptied in memory so that whatever the next call leaves in the list has to come from the
    // stored text.
    DataManager::Instance()->excludeItemList.clear();
    data->InitPrefabOption();  // a later start reads the stored list; a bad entry is skipped
    EXPECT_TRUE(engine::Settings::HasKey(key + "ItemSortOption"));
    EXPECT_EQ(engine::Settings::GetInt(key + "DailyQuestAlram", 1), 0);
    ASSERT_EQ(data->excludeItemList.size(), 1u);
    EXPECT_EQ(data->excludeItemList[0].itemID, eItemID::BlessingJewel);

    // Text that cannot be parsed gives an empty list; the three default items are not brought
    // back, because the key does exist.
    engine::Settings::SetString(key + "ExcludeItemList", "not json");
    data->excludeItemList.clear();
    data->InitPrefabOption();
    EXPECT_TRUE(data->excludeItemList.empty());
}
