/*
 * Keeps timed boxes of materials: a cleared floor adds one box rolled from the drop table, and
 * reading the list is also what cleans it. AddNewitem calls GetStorageList first, so expired boxes
 * are gone before the capacity check, then rolls the table, stamps the end time and appends.
 * Saving and loading use the same storageInfoList, which stays in order of age because new boxes
 * go to the back.
 */
#include "player/UserMaterialStorageData.h"

#include <algorithm>
#include <cmath>

#include "codec/Json.h"
#include "core/UtilTime.h"
#include "engine/Random.h"
#include "player/DataManager.h"
#include "player/TimedBoxes.h"
#include "player/UserData.h"
#include "ui/Toast.h"
#include "worldmap/WorldMapIceKingdom.h"

// The first block is assigned and the second appended, so a repeated call rebuilds the table
// instead of growing it. It ends with 10 rows on main server 1 and 11 elsewhere. Row order
// matters: the fallback in AddNewitem picks by index among the first 8 rows.
void UserMaterialStorageData::SetMaterialDropItemList() {
    using I = eItemID;
    using Q = eItemQuality;
    materialDropItemList = {
        {I::Ore1, Q::A, 30, 50, 1}, {I::Ore2, Q::A, 30, 50, 2}, {I::Ore3, Q::A, 30, 50, 2},
        {I::Ore4, Q::A, 30, 50, 2}, {I::Ore5, Q::A, 30, 50, 2},
    };
    if (DataManager::settedMainServer == 1) {
        materialDropItemList.insert(materialDropItemList.end(), {
                                                                    {I::MagicPowder, Q::A, 20, 50, 6},
                                                                    {I::IceCrystal, Q::A, 20, 50, 5},
                                                                    {I::SmudgedCrystal, Q::A, 20, 40, 3},
                                                                    {I::BlessingJewel, Q::A, 3, 5, 1},
                                                                    {I::MagicStone, Q::A, 20, 40, 3},
                                                                });
    } else {
        materialDropItemList.insert(materialDropItemList.end(), {
                                                                    {I::Essence, Q::S, 20, 50, 6},
                                                                    {I::Fabric, Q::S, 20, 50, 5},
                                                                    {I::Panel, Q::S, 20, 40, 3},
                                                                    {I::Powder, Q::S, 20, 40, 3},
                                                                    {I::BlessingJewel, Q::A, 3, 5, 1},
                                                                    {I::Metal, Q::S, 20, 40, 2},
                                                                });
    }
}

// The chance grows linearly up to level 10 and is then capped. For a 30 to 50 row, level 5 gives
// 30 + floor(0.5 * 20) = 40, and level 15 gives 60, clamped to 50. Flooring makes narrow rows move
// in steps: 3 to 5 is still 3 at level 4 and becomes 4 at level 5.
int UserMaterialStorageData::GetDropChance(const MaterialDropItemInfo& row, int level) {
    const float grow = std::floor(static_cast<float>(level) / 10.0f *
                                  static_cast<float>(row.maxDropPercentage - row.dropPercentage));
    const float chance = static_cast<float>(row.dropPercentage) + grow;
    return static_cast<int>(std::clamp(chance, static_cast<float>(row.dropPercentage),
                                       static_cast<float>(row.maxDropPercentage)));
}

namespace {

AssetInfoClass Drop(const MaterialDropItemInfo& row, int factor) {
    AssetInfoClass asset;
    asset.assetType = eAssetType::Item;
    asset.itemID = row.itemID;
    asset.itemQuility = row.itemQuality;
    // The upper bound of Range is exclusive, hence the + 1: a maxAmount of 6 rolls 1 to 6, and
    // factor 2 turns that into an even number from 2 to 12.
    const int k = row.maxAmount >= 2 ? engine::Random::Range(1, row.maxAmount + 1) : 1;
    asset.amount = static_cast<int64_t>(factor) * k;
    return asset;
}

}  // namespace

bool UserMaterialStorageData::AddNewitem(int level, int factor) {
    UserData* data = DataManager::Instance()->userData.get();
    // Without player data the capacity is the base 18, the same value as with no expansion bought.
    const int capacity = data ? data->GetMaterialStorageMaxRowCount() : 18;
    if (static_cast<int>(GetStorageList().size()) >= capacity) {
        Toast::Show(eToastType::NormalMessage, eToastMessage::FullStorage, Toast::DEFAULT_TIME);
        return false;
    }

    auto box = std::make_shared<UserMaterialStorageInfoClass>();
    for (const MaterialDropItemInfo& row : materialDropItemList)
        if (engine::Random::Range(0, 100) < GetDropChance(row, level)) box->assets.push_back(Drop(row, factor));
    if (box->assets.empty()) {
        // Every roll failed: one entry of the ores (rows 1-5) or of rows 6-8.
        const int roll = engine::Random::Range(0, 100);
        // The fallback ignores the rows' own chances. Rolls 0 to 60, 61 of 100, take an ore; the
        // rest take index 5, 6 or 7, so BlessingJewel never comes from here.
        const int row = roll <= 60 ? engine::Random::Range(0, 5) : engine::Random::Range(5, 8);
        box->assets.push_back(Drop(materialDropItemList[row], factor));
    }
    box->remainTime = Util::GetAddDayTime(KEEP_DAYS);
    storageInfoList.push_back(std::move(box));
    if (WorldMapIceKingdom* town = WorldMapIceKingdom::Current()) town->SetShowStorageNew();
    return true;
}

std::vector<UserMaterialStorageData::Box> UserMaterialStorageData::GetStorageList() {
    const std::string now = Util::Now();
    std::vector<Box> list;
    // Walking from the back gives newest first and makes erasing safe for the walk, since only
    // boxes already visited shift down.
    for (size_t i = storageInfoList.size(); i-- > 0;) {
        const Box& box = storageInfoList[i];
        bool expired = false;
        // A box without an end time never expires, and one with exactly 0 seconds left is still
        // kept.
        if (!box->remainTime.empty()) expired = Util::GetDiffSec(box->remainTime, now) < 0;  // read on load
        if (expired)
            storageInfoList.erase(storageInfoList.begin() + static_cast<std::ptrdiff_t>(i));
        else
            list.push_back(box);
    }
    return list;
}

// Matches by pointer, not by content, so pass a box obtained from GetStorageList; one that is no
// longer stored removes nothing.
void UserMaterialStorageData::RemoveItem(const Box& item) {
    storageInfoList.erase(std::remove(storageInfoList.begin(), storageInfoList.end(), item), storageInfoList.end());
}

// Writes the list as it stands, without the expiry check, so a box that has run out may be saved
// and goes at the next GetStorageList.
std::string UserMaterialStorageData::ToJson() const { return codec::ToJsonText(storageInfoList); }

bool UserMaterialStorageData::SetData(std::string_view data, std::string* error) {
    return ReadTimedBoxes(data, storageInfoList, "_materialStorageData: remainTime", error);
}
