/*
 * Builds the hourly produce of an island level from a fixed table and turns it into reward
 * entries. The constructor copies the level's row into itemList, halving the gold on the later
 * server groups. UpdateGoldAmount then changes the gold in that list in place, so GetItemList
 * hands out whatever amounts hold at the time of the call.
 */
#include "worldmapmodes/IslandInfo.h"

#include <iterator>

#include "core/UtilNumber.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserData.h"

namespace {

using I = eItemID;

// The item columns of the produce table, in list order; a level yields those with an amount above 0.
constexpr I kItemColumns[16] = {I::Lumber1, I::Lumber2, I::Lumber3, I::Flower1, I::Flower2, I::Flower3,
                                I::Flower4, I::Flower5, I::Ore4,    I::Ore2,    I::Ore3,    I::Ore5,
                                I::Ore1,    I::MagicPowder, I::IceCrystal, I::SmudgedCrystal};

struct IslandRow {
    int silver, gold;
    int items[16];  // per column of kItemColumns
};

// Indexed by level - 1. Level 1 has 11 columns above 0, so its list holds 13 entries with silver
// and gold.
constexpr IslandRow kIslands[6] = {
    {50000, 50000, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0}},
    {150000, 120000, {2, 2, 1, 2, 2, 2, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0}},
    {300000, 210000, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 0, 0, 0}},
    {450000, 300000, {3, 3, 2, 3, 3, 3, 3, 2, 3, 3, 3, 2, 2, 2, 0, 0}},
    {600000, 450000, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 0}},
    {750000, 600000, {4, 4, 1, 4, 4, 4, 4, 3, 4, 4, 4, 4, 3, 3, 2, 2}},
};

constexpr int kHalvedGoldServerGroup = 5;

}  // namespace

IslandInfo::IslandInfo(int islandLevel) : level(islandLevel) {
    // A level outside the table keeps its number but gets an empty list; this check also guards
    // the index below.
    if (islandLevel < 1 || islandLevel > 6) return;
    const IslandRow& row = kIslands[islandLevel - 1];
    // On group 5 or later, level 1 gives 25000 gold instead of 50000.
    const int gold = DataManager::GetServerGroup() >= kHalvedGoldServerGroup ? row.gold / 2 : row.gold;
    itemList.push_back({eAssetType::Silver, I::None, row.silver});
    itemList.push_back({eAssetType::Gold, I::None, gold});
    for (size_t c = 0; c < std::size(kItemColumns); ++c)
        if (row.items[c] > 0) itemList.push_back({eAssetType::Item, kItemColumns[c], row.items[c]});
}

void IslandInfo::UpdateGoldAmount() {
    const UserData* user = DataManager::Instance()->userData.get();
    UpdateGoldAmount(user ? user->userGuildData.guildInfo.GetIslandGoldIncrease() : 0.0f);
}

// Works on the stored amount, so calls add up: a bonus of 0.1 makes 50000 into 55000, and a second
// call would make that 60500.
void IslandInfo::UpdateGoldAmount(float bonus) {
    for (IslandItemInfo& entry : itemList) {
        if (entry.assetType != eAssetType::Gold) continue;
        const float amount = static_cast<float>(entry.amount);
        entry.amount = static_cast<int>(Util::ToLong(amount + bonus * amount));
    }
}

std::vector<AssetInfoClass> IslandInfo::GetItemList() const {
    std::vector<AssetInfoClass> list;
    for (const IslandItemInfo& entry : itemList) {
        AssetInfoClass asset;
        asset.assetType = entry.assetType;
        asset.amount = entry.amount;
        asset.itemID = entry.itemID;
        // Silver and gold have no catalogue entry; an item that the catalogue doesn't find keeps
        // the default quality.
        if (entry.assetType == eAssetType::Item)
            if (ItemInfo::Ptr item = ItemData::Instance()->GetItem(entry.itemID)) asset.itemQuility = item->itemQuality;
        list.push_back(asset);
    }
    return list;
}
