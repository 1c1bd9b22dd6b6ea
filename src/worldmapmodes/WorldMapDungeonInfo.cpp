/*
 * Holds the fixed table of the 13 dungeon levels and the time rules of a single dungeon. The
 * constructor expands a table row into units, rewards and exchange rows. A win recorded by
 * SetCleared starts the reset countdown, which an artifact can shorten, and the first win also
 * starts the wait for the exchange. Both waits are worked out from stored time texts at each call,
 * so nothing has to tick.
 */
#include "worldmapmodes/WorldMapDungeonInfo.h"

#include <algorithm>
#include <cmath>

#include "core/UtilTime.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserArtifactInfo.h"
#include "player/UserData.h"

namespace {

using U = eUnitID;
using I = eItemID;

// One level of the dungeon table. Exchange row k gives reward item k for need[k] (or need2[k] where set).
struct DungeonRow {
    U units[3];
    I rewards[3];
    int jewelMax;  // the blessing jewel pays 1 to jewelMax
    float offsetX, offsetY;
    I need[3];
    I need2[3];
};

// Row i is level i + 1. An empty need2 holds zero values, which the constructor has to see as
// I::None to leave the second item out. Level 11 has one set: its first exchange row names Sword
// and AssassinSword for Excalibur.
constexpr DungeonRow kDungeons[13] = {
    {{U::Gargantuanclam, U::Forager, U::Unicorn}, {I::DungeonClothHat, I::DungeonClothPants, I::DungeonClothShoes}, 1, 0, 0,
     {I::ClothHat, I::ClothPants, I::ClothShoes}, {}},
    {{U::Warriortt, U::Eldercactosewose, U::Xxcrab}, {I::DungeonLeatherHat, I::DungeonLeatherPants, I::DungeonLeatherShoes}, 1, 0, 0,
     {I::LeatherHat, I::LeatherPants, I::LeatherShoes}, {}},
    {{U::Golem, U::Hunternewx, U::Sylphxx}, {I::DungeonChainHat, I::DungeonChainPants, I::DungeonChainShoes}, 1, 2, 1,
     {I::ChainHat, I::ChainPants, I::ChainShoes}, {}},
    {{U::Greateogre, U::Xoverlordbow, U::Tyrserker}, {I::DungeonPlateHat, I::DungeonPlatePants, I::DungeonPlateShoes}, 1, 0, 0,
     {I::PlateHat, I::PlatePants, I::PlateShoes}, {}},
    {{U::Armouredtroll, U::Brazierimp, U::Maiden}, {I::DungeonClothArmor, I::DungeonClothPants, I::DungeonClothShoes}, 1, 0, 0,
     {I::ClothArmor, I::ClothPants, I::ClothShoes}, {}},
    {{U::Major, U::Marksmanewx, U::White}, {I::DungeonLeatherArmor, I::DungeonLeatherPants, I::DungeonLeatherShoes}, 2, 0, 0,
     {I::LeatherArmor, I::LeatherPants, I::LeatherShoes}, {}},
    {{U::Bloodwarrior, U::Horsearcher, U::Cleric}, {I::DungeonChainArmor, I::DungeonChainPants, I::DungeonChainShoes}, 2, 5, 2,
     {I::ChainArmor, I::ChainPants, I::ChainShoes}, {}},
    {{U::Goblinking, U::Prowler, U::Sorceressmn}, {I::DungeonPlateArmor, I::DungeonPlatePants, I::DungeonPlateShoes}, 2, 3, -2,
     {I::PlateArmor, I::PlatePants, I::PlateShoes}, {}},
    {{U::Siegeyeti, U::Forestwardenbow, U::Prophetoflight}, {I::SunStaff, I::DungeonClothArmor, I::DungeonClothGlove}, 2, 8, -4,
     {I::Staff, I::ClothArmor, I::ClothGlove}, {}},
    {{U::Decimator, U::Boneshooter, U::Eldershaman}, {I::SpiritBow, I::DungeonLeatherArmor, I::DungeonLeatherGlove}, 2, 4, 2,
     {I::Bow, I::LeatherArmor, I::LeatherGlove}, {}},
    {{U::Slitherblade, U::Soulshooter, U::Eldershaman}, {I::Excalibur, I::DungeonChainArmor, I::DungeonChainGlove}, 2, -2, 0,
     {I::Sword, I::ChainArmor, I::ChainGlove}, {I::AssassinSword, I::None, I::None}},
    {{U::Emperor, U::Horsearcher, U::Prophetoflight}, {I::SunStaff, I::DungeonPlateArmor, I::DungeonPlateGlove}, 2, 4, -5,
     {I::Staff, I::PlateArmor, I::PlateGlove}, {}},
    {{U::Heavyprotector, U::Hummingbird, U::Eldershaman}, {I::SunStaff, I::SpiritBow, I::Excalibur}, 3, 5, 10,
     {I::Staff, I::Bow, I::Sword}, {I::None, I::None, I::AssassinSword}},
};

constexpr float kEquipmentDropRate = 0.05f;
constexpr int kFirstConvertDays = 14;
constexpr int kLaterConvertDays = 30;  // 14 on main server 1

AssetInfoClass ItemEntry(eItemID id, eItemQuality quality) {
    AssetInfoClass entry;
    entry.assetType = eAssetType::Item;
    entry.itemID = id;
    entry.itemQuility = quality;
    return entry;
}

WorldMapDungeonRewardInfo RewardRow(AssetInfoClass asset, float dropRate, int minCount, int maxCount) {
    WorldMapDungeonRewardInfo row;
    row.asset = asset;
    row.dropRate = dropRate;
    row.minDropCount = minCount;
    row.maxDropCount = maxCount;
    return row;
}

float ArtifactTimerValue() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->userArtifactData.GetAbilityValue(eArtifactAbilityType::WorldMapDungeonTimer) : 0.0f;
}

}  // namespace

// The reward order matters: the three equipment items come first, then the jewel, then the dust. A
// level outside 1 to 13 gets only the dust row and no units, so representationUnit keeps its
// default. Level 11 pays 1 to 2 jewels and 55 to 110 dust.
WorldMapDungeonInfo::WorldMapDungeonInfo(int dungeonLevel) : level(dungeonLevel) {
    if (dungeonLevel >= 1 && dungeonLevel <= 13) {
        const DungeonRow& row = kDungeons[dungeonLevel - 1];
        unitList.assign(std::begin(row.units), std::end(row.units));
        for (eItemID id : row.rewards)
            worldMapDungeonRewardList.push_back(RewardRow(ItemEntry(id, eItemQuality::S), kEquipmentDropRate, 1, 1));
        worldMapDungeonRewardList.push_back(RewardRow(ItemEntry(I::BlessingJewel, eItemQuality::A), 1.0f, 1, row.jewelMax));
        remainTimeUIOffsetPos = {row.offsetX, row.offsetY};
        for (int k = 0; k < 3; ++k) {
            WorldMapDungeonItemConvertInfo convert;
            convert.needItem = ItemEntry(row.need[k], eItemQuality::S);
            if (row.need2[k] != I::None) convert.needItem2 = ItemEntry(row.need2[k], eItemQuality::S);
            // Relies on the first three rewards being the table's equipment items, in the same
            // order as need.
            convert.resultItem = worldMapDungeonRewardList[static_cast<size_t>(k)].asset;
            worldMapDungeonConvertItemList.push_back(convert);
        }
    }
    // The dust pays 5 to 10 per level, in the catalogue item's own quality.
    eItemQuality dustQuality{};
    if (ItemInfo::Ptr dust = ItemData::Instance()->GetItem(I::DustOfSoul)) dustQuality = dust->itemQuality;
    worldMapDungeonRewardList.push_back(RewardRow(ItemEntry(I::DustOfSoul, dustQuality), 1.0f, 5 * dungeonLevel, 10 * dungeonLevel));
    if (!unitList.empty()) representationUnit = unitList.front();
}

// The count is raised first because CheckCanConvert does nothing while it is 0. Later wins restart
// the reset countdown but leave an exchange time that is already set.
void WorldMapDungeonInfo::SetCleared() {
    ++clearedCount;
    lastClearedTime = Util::Now();
    CheckCanConvert();
}

int64_t WorldMapDungeonInfo::GetRemainSec(float artifactValue, int64_t secondsSinceWin) {
    // The artifact value times 100 gives minutes, and a part of a minute counts in full. A value
    // of 0.125 gives 12.5, so 13 minutes or 780 seconds come off. With a win 600 seconds ago,
    // RESET_TIME - 1380 is left. The result turns negative once the time is over.
    const float minutes = std::ceil(artifactValue * 100.0f);
    return RESET_TIME - 60 * static_cast<int64_t>(minutes) - secondsSinceWin;
}

int64_t WorldMapDungeonInfo::GetRemainSec() const {
    // A dungeon without a win time has nothing to wait for. Otherwise the artifact value is read
    // anew at each call, so a change to it also shifts a countdown already running.
    if (lastClearedTime.empty()) return 0;
    return GetRemainSec(ArtifactTimerValue(), Util::GetDiffSec(Util::Now(), lastClearedTime));
}

int WorldMapDungeonInfo::GetNeedTicketAmountForReset() const {
    if (level < 5) return 1;
    if (level <= 8) return 2;
    if (level <= 12) return 3;
    return 4;
}

std::string WorldMapDungeonInfo::GetRemainTime() const { return Util::GetRemainTimeTwoUnitText(GetRemainSec()); }

std::string WorldMapDungeonInfo::GetRemainTimeShort() const { return Util::GetRemainTimeLargestUnitText(GetRemainSec()); }

float WorldMapDungeonInfo::GetRemainProgress() const {
    // Rises from 0 towards 1 as the wait passes. The clamp keeps it at 1 when the remaining
    // seconds are negative, and the casts prevent an integer division, which would drop the
    // fraction.
    return 1.0f - std::clamp(static_cast<float>(GetRemainSec()) / static_cast<float>(RESET_TIME), 0.0f, 1.0f);
}

void WorldMapDungeonInfo::CheckCanConvert() {
    // Sets the time only when it is empty, so calling this after each win or load never pushes a
    // running wait further back.
    if (clearedCount > 0 && canConvertTime.empty()) canConvertTime = Util::GetAddDayTime(kFirstConvertDays);
}

bool WorldMapDungeonInfo::CanConvert() const {
    if (clearedCount == 0 || canConvertTime.empty()) return false;
    // The difference is the number of seconds still to wait, so the exchange opens at the very
    // second it falls due.
    return Util::GetDiffSec(canConvertTime, Util::Now()) <= 0;
}

std::string WorldMapDungeonInfo::GetRemainTimeForConvert() const {
    if (canConvertTime.empty()) return "-";
    return Util::GetRemainTimeInfoText(Util::GetDiffSec(canConvertTime, Util::Now()));
}

void WorldMapDungeonInfo::DoConvert() {
    // Counts from now and not from the previous due time, so waiting longer does not save up
    // exchanges. After 40 idle days one exchange still starts a full new wait.
    canConvertTime = Util::GetAddDayTime(DataManager::settedMainServer == 1 ? kFirstConvertDays : kLaterConvertDays);
}
