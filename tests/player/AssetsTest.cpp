/*
 * Checks how currencies and tickets are kept: the save holds twice the amount, and reading halves
 * it again. Changes go through UpdateAsset on the data manager, which applies the limits, and both
 * the data manager and the user must then report the same amount. Spending the last ticket also
 * leaves a mark in the local settings.
 */
#include <limits>

#include "PlayerFixture.h"
#include "codec/Json.h"

using Assets = PlayerTest;

TEST_F(Assets, StoredDoubledAndKeptWithinLimits) {
    struct Case {
        eAssetType kind;
        int64_t stored;  // before
        int64_t add;     // amount added through the data manager
        int64_t wantStored;
        int64_t wantAmount;
    };
    // Limits apply to the amount and not to the stored number: 98 stored is 49 tickets, 3 more
    // would be 52, the cap makes it 50, and 100 is stored. Adding 0 leaves an odd stored value as
    // it is.
    const Case cases[] = {
        {eAssetType::Gold, 0, 150, 300, 150},
        {eAssetType::Jewel, 8, -10, 0, 0},                  // 4 jewels less 10 leave 0, not -6
        {eAssetType::DungeonTicket, 0, 60, 100, 50},        // tickets stop at 50
        {eAssetType::PvPTicket, 98, 3, 100, 50},
        {eAssetType::PvPTicket, 4, -1, 2, 1},
        {eAssetType::ResetTicket, 1, 0, 1, 0},              // an odd stored value reads rounded down
        {eAssetType::Silver, 301, 0, 301, 150},
        {eAssetType::RebirthPoint, std::numeric_limits<int64_t>::max() - 1, 10, std::numeric_limits<int64_t>::max(),
         std::numeric_limits<int64_t>::max() / 2},  // saturates instead of wrapping negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(codec::EnumName(c.kind)) + " stored " + std::to_string(c.stored));
        // Written straight into the save, since odd values and values near the integer limit are
        // needed as starting points.
        save->asset[static_cast<size_t>(c.kind)] = c.stored;
        data->UpdateAsset(c.kind, c.add);
        EXPECT_EQ(save->asset[static_cast<size_t>(c.kind)], c.wantStored);
        EXPECT_EQ(data->GetAssetAmount(c.kind), c.wantAmount);
        EXPECT_EQ(user->GetAssetAmount(c.kind), c.wantAmount);
    }
}

TEST_F(Assets, SavedJsonCarriesTheDoubledValue) {
    data->UpdateAsset(eAssetType::Gold, 150);
    const auto json = nlohmann::json::parse(save->ToJson());
    // Gold has slot 1 of the eight; 150 is written as 300.
    EXPECT_EQ(json["asset"], nlohmann::json::parse("[0,300,0,0,0,0,0,0]"));
}

TEST_F(Assets, EnoughAssetComparesTheAmount) {
    data->UpdateAsset(eAssetType::Jewel, 100);
    EXPECT_TRUE(data->IsEnoughAsset(eAssetType::Jewel, 100));
    EXPECT_FALSE(data->IsEnoughAsset(eAssetType::Jewel, 101));
}

TEST_F(Assets, RewardKindsHaveNoPlaceInTheStore) {
    // Neither kind has a slot of its own, so the call must leave all stored values at 0.
    data->UpdateAsset(eAssetType::Item, 5);
    data->UpdateAsset(eAssetType::Max, 5);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Item), 0);
    for (int64_t v : save->asset) EXPECT_EQ(v, 0);
}

TEST_F(Assets, SpendingTheLastTicketMarksItsKey) {
    data->UpdateAsset(eAssetType::PvPTicket, 2);
    data->UpdateAsset(eAssetType::PvPTicket, -1);
    EXPECT_FALSE(engine::Settings::HasKey("PTicket"));  // one of two spent: untouched
    // A marker value: the 0 read below can then only come from the spending itself, not from an
    // older entry or the default of 5.
    engine::Settings::SetInt("PTicket", -1);
    data->UpdateAsset(eAssetType::PvPTicket, -1);
    EXPECT_EQ(engine::Settings::GetInt("PTicket", 5), 0);
    EXPECT_FALSE(engine::Settings::HasKey("DTicket"));

    data->UpdateAsset(eAssetType::DungeonTicket, -3);  // already empty: still 0, marked
    EXPECT_EQ(engine::Settings::GetInt("DTicket", 5), 0);
}
