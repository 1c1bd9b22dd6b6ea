// ItemInfo: reinforce, promotion, synthesis and conversion rules. Float arithmetic is single precision in
// the written order; floor and ceil give 32-bit integers.
#include <algorithm>
#include <cmath>

#include "core/UtilNumber.h"
#include "items/ItemInfoHelpers.h"
#include "engine/Math.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "player/UserData.h"

namespace {

// Read anew at each call, so the rules below follow a change of server group at once.
int Group() { return DataManager::GetServerGroup(); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// The player's own reinforce limit (raised through the limit upgrades); the item limit while no player
// state is loaded.
int PlayerReinforceLimitLevel() {
    // Borrowed for this call only; DataManager keeps ownership. Without user data the limit is 80.
    const UserData* userData = DataManager::Instance()->userData.get();
    return userData ? userData->GetReinforceLimitLevel() : ItemInfo::GetItemLimitLevel();
}

}  // namespace

// ---------------------------------------------------------------------------------------------- reinforce

int32_t ItemInfo::GetReinforceMaxLevelForUpgrade(bool applyLimitLevel) const {
    // Rules are tried in order: quality, server 1, group 5, the player's limit, then the equipment
    // type. An earlier match hides the later ones, so reordering them changes the caps.
    const int32_t type = EquipmentTypeNumber();
    const bool weaponOrArmour = type >= 1 && type <= 6;
    // Quality below S stops at 5 here, whatever the server, group or player limit.
    if (Quality() < static_cast<int32_t>(eItemQuality::S)) return 5;
    if (MainServer() == 1) return weaponOrArmour ? 80 : 60;
    const int group = Group();
    if (group == 5) return 80;
    // Replaces the type-based cap completely, so weapons and other equipment share the player's
    // limit.
    if (applyLimitLevel) return PlayerReinforceLimitLevel();
    if (weaponOrArmour) return 80;
    return group == 4 ? 80 : 60;
}

int32_t ItemInfo::GetItemLimitLevel() { return 80; }
int32_t ItemInfo::GetReinforceMaxLevelForUpgradeForItemBook() const { return 80; }

// Only groups 3 and 4 honour the flag. With it set they compare directly with the player's limit
// and do not consult the quality cap of 5; the other groups use the full rule set with the limit
// applied.
bool ItemInfo::CanReinforce(bool applyLimitLevel) const {
    if (!IsEquipmentItem()) return false;
    const int group = Group();
    if (group == 3 || group == 4) {
        if (applyLimitLevel) return reinforceLevel < PlayerReinforceLimitLevel();
        return reinforceLevel < GetReinforceMaxLevelForUpgrade(false);
    }
    return reinforceLevel < GetReinforceMaxLevelForUpgrade(true);
}

// Uses >= so that an item already above a lowered limit still counts as finished.
bool ItemInfo::IsMaxReinforceLevel() const { return reinforceLevel >= GetReinforceMaxLevelForUpgrade(true); }
// Tests the level alone; kind and quality are checked separately by CanPromote.
bool ItemInfo::CanItemPromotion() const { return reinforceLevel >= GetReinforceMaxLevelForUpgrade(true); }

eItemID ItemInfo::GetMaterialForReinforce() const {
    // The current level counts, so the step from 30 to 31 is the first to need the reinforced
    // material.
    const bool high = reinforceLevel >= 30;
    if (IsWeapon()) return high ? eItemID::ReinforcedMetal : eItemID::Metal;
    if (IsArmor()) {
        if (armorType == eArmorType::Fabric || armorType == eArmorType::Leather)
            return high ? eItemID::ReinforcedFabric : eItemID::Fabric;
        return high ? eItemID::ReinforcedPanel : eItemID::Panel;
    }
    if (IsJewel()) return high ? eItemID::ReinforcedJewelPiece : eItemID::JewelPiece;
    // Fallback for equipment that is neither weapon, armour nor jewel.
    return high ? eItemID::ReinforcedPowder : eItemID::Powder;
}

eItemID ItemInfo::GetMaterialType2ForReinforce() const {
    return IsWeapon() ? eItemID::PurifiedCrystal : eItemID::BrilliantIceCrystal;
}

// Computes floor(a * (level + 1) + 1), where a depends on server and kind. A weapon at level 9 on
// server 10 has a = 2 and needs 21.
int32_t ItemInfo::GetNeedMaterialCountForReinforce() const {
    const int m = MainServer();
    float a = 1.0f;
    if (m == 1) {
        a = (IsRune() || IsWeapon()) ? 1.5f : 1.0f;
    } else if (m <= 98) {
        if (IsRune()) a = m <= 20 ? 1.5f : (m <= 25 ? 3.0f : 5.0f);
        else if (IsWeapon()) a = m < 26 ? 2.0f : 4.0f;
    } else {
        a = IsRune() ? 1.5f : 2.0f;
    }
    const int n = FloorToInt(a * static_cast<float>(reinforceLevel + 1) + 1.0f);
    // The group 5 surcharge works on the already floored count: 21 becomes floor(31.5) = 31, or 41
    // becomes 82 on a server such as 30.
    if (Group() != 5) return n;
    if (Between(m, 26, 98)) return FloorToInt(static_cast<float>(n) * 2.0f);
    return FloorToInt(static_cast<float>(n) * 1.5f);
}

int32_t ItemInfo::GetNeedMaterialType2CountForReinforce() const {
    const int m = MainServer();
    float a = 1.0f;
    if (m == 1) {
        a = (IsRune() || IsWeapon()) ? 1.5f : 1.0f;
    } else if (IsRune()) {
        a = Between(m, 21, 25) ? 3.0f : (Between(m, 26, 98) ? 5.0f : 1.5f);
    } else if (IsWeapon()) {
        a = Between(m, 26, 98) ? 4.0f : 2.0f;
    }
    // Half of the scaled amount, and a quarter for anything but weapons. A weapon at level 9 on
    // server 10 gives 21 * 0.5 = 10.5, so 10.
    float d = (a * static_cast<float>(reinforceLevel + 1) + 1.0f) * 0.5f;
    if (!IsWeapon()) d = d * 0.5f;
    // Low levels could round down to nothing: armour at level 0 gives (1 + 1) * 0.25 = 0.5. The
    // minimum of 1 keeps the material required.
    const int n = std::max(1, FloorToInt(d));
    if (Group() != 5) return n;
    return FloorToInt(static_cast<float>(n) * 1.5f);
}

int32_t ItemInfo::GetNeedEssenceCountForReinforce() const {
    const float a = (IsRune() || IsWeapon()) ? 1.5f : 1.0f;
    const int32_t m = Quality() <= static_cast<int32_t>(eItemQuality::B) ? 1 : 2;
    // Rounds up, unlike the material counts. A quality A weapon at level 4 needs 1.5 * 10 + 2 =
    // 17, and 68 on a server such as 30.
    const int n = CeilToInt(a * static_cast<float>((reinforceLevel + 1) * m) + 2.0f);
    if (!Between(MainServer(), 26, 98)) return n;
    if (IsRune()) return n * 5;
    if (IsWeapon()) return n * 4;
    return n * 3;
}

eItemID ItemInfo::GetBlessingJewelItemID() const {
    // Both conditions must hold, so group 5 stays with the plain jewel at any level.
    if (Group() <= 4 && reinforceLevel >= 60) return eItemID::ReinforcedBlessingJewel;
    return eItemID::BlessingJewel;
}

int64_t ItemInfo::GetPriceForReinforce() const {
    // Level 0 costs 10000. Level 10 gives about 802446, which the integer division below cuts to
    // 802000.
    const int64_t p = Util::ToLong(engine::Mathf::Pow(static_cast<float>(reinforceLevel), 2.2f) * 5000.0f + 10000.0f);
    return p / 1000 * 1000;
}

float ItemInfo::GetSuccessRateForReinforce() const {
    // Extra loss per level for weapons, growing with quality. The S branches do not use it.
    const float w = IsWeapon() ? static_cast<float>(Quality()) * 0.01f + 0.02f : 0.0f;
    const int32_t r = reinforceLevel;
    const float R = static_cast<float>(r + 1);
    float b = 1.0f;
    float floorRate = 0.0f;
    switch (itemQuality) {
        // C multiplies by the current level, so the first attempt is certain, while B and A use
        // level + 1 and start below 1.
        case eItemQuality::C: b = 1.0f - (w + 0.03f) * static_cast<float>(r); floorRate = 0.05f; break;
        case eItemQuality::B: b = 1.0f - (w + 0.05f) * R; floorRate = 0.05f; break;
        case eItemQuality::A: b = 1.0f - (w + 0.1f) * R; floorRate = 0.05f; break;
        case eItemQuality::S:
            if (MainServer() == 1) {
                b = 1.0f - R * 0.05f;
                floorRate = 0.05f;
            } else if (Group() <= 4) {
                b = R * -0.02f + 1.0f;
                floorRate = 0.01f;
            } else if (IsArmor()) {
                b = 1.0f - R * 0.03f;
                floorRate = 0.03f;
            } else {
                b = R * -0.08f + 1.0f;
                floorRate = 0.01f;
            }
            break;
        default: return 1.0f;
    }
    // The linear formulas can reach zero or below at high levels, so the floor keeps a small
    // chance: A armour at level 9 computes about 0 and gets 0.05.
    if (b < floorRate) return floorRate;
    return std::min(b, 1.0f);
}

// Bonus points earned by earlier failures. C, B and A grow without a cap, while S gains 2 per
// failure up to a limit.
int32_t ItemInfo::GetFailedPlusPercentForReinforce() const {
    switch (itemQuality) {
        case eItemQuality::C: return failedCount * 5;
        case eItemQuality::B: return failedCount * 4;
        case eItemQuality::A: return failedCount * 3;
        case eItemQuality::S: {
            const int32_t v = 2 * failedCount;
            if (v < 0) return 0;
            int32_t cap = 10;
            if (Group() == 5) {
                const int32_t r = reinforceLevel;
                // In group 5 the cap shrinks as the level rises: 20 failures are worth 30 points
                // at level 29 but 20 at level 30.
                cap = r < 30 ? 30 : (r < 40 ? 20 : (r < 50 ? 15 : 10));
            }
            return std::min(v, cap);
        }
        default: return 0;
    }
}

// The sum is not limited to 100: a C item at level 0 with one failure returns 105. Passing true
// leaves out the failure bonus.
int32_t ItemInfo::GetSuccessPercentForReinforce(bool withOutFailedPlus) const {
    int32_t percent = FloorToInt(GetSuccessRateForReinforce() * 100.0f);
    if (!withOutFailedPlus) percent += GetFailedPlusPercentForReinforce();
    return percent;
}

// Checks no limit itself, so CanReinforce has to be asked before.
void ItemInfo::IncreaseReinforceLevel() { ++reinforceLevel; }
void ItemInfo::IncreaseFailedCount() { ++failedCount; }
// Raising the level does not clear the counter; without this call the failure bonus carries over
// to the next level.
void ItemInfo::ResetFailedCount() { failedCount = 0; }

// ---------------------------------------------------------------------------------------------- promotion

bool ItemInfo::CanPromote() const {
    // Runes qualify on their own, while hero equipment qualifies unless it is a jewel.
    const bool kind = (IsHeroEquipmentItem() && !IsJewel()) || IsRune();
    return kind && Quality() < static_cast<int32_t>(eItemQuality::S);
}

// Grows by 4 per quality step: quality number 1 needs 8.
int32_t ItemInfo::GetNeedMaterialCountForPromotion() const { return 4 * Quality() + 4; }

int64_t ItemInfo::GetPriceForPromotion() const {
    switch (itemQuality) {
        case eItemQuality::B: return 36000;
        case eItemQuality::A: return 90000;
        // Covers C, and also S, which CanPromote refuses anyway.
        default: return 3000;
    }
}

// ---------------------------------------------------------------------------------------------- synthesis

bool ItemInfo::CanCombination() const { return canCombination; }
int32_t ItemInfo::GetNeedMaterialCountForSynthesis() const { return Quality() + 1; }

int64_t ItemInfo::GetPriceForSynthesis() const {
    switch (itemQuality) {
        case eItemQuality::B: return 36000;
        case eItemQuality::A:
        // S shares the price of A here, whereas GetPriceForPromotion gives it the default.
        case eItemQuality::S: return 90000;
        default: return 3000;
    }
}

int32_t ItemInfo::GetCombinationPrice() const {
    switch (itemQuality) {
        case eItemQuality::B: return 60000;
        case eItemQuality::A: return 150000;
        case eItemQuality::S: return 360000;
        default: return 30000;
    }
}

// ---------------------------------------------------------------------------------------------- conversion

bool ItemInfo::CanConvert() const { return Quality() < static_cast<int32_t>(eItemQuality::S) && canConvert; }
int32_t ItemInfo::GetMaterialAmountForConvert() const { return GetMaterialAmountForConvert(itemQuality); }

// Depends on the quality passed in, not on the item's own, so other qualities can be queried. S
// needs nothing because CanConvert rejects it.
int32_t ItemInfo::GetMaterialAmountForConvert(eItemQuality quality) const {
    return quality == eItemQuality::S ? 0 : 10;
}

// Each step from C to A costs ten times more; S gives 0, in line with CanConvert.
int32_t ItemInfo::GetGoldAmountForConvert() const {
    switch (itemQuality) {
        case eItemQuality::C: return 5;
        case eItemQuality::B: return 50;
        case eItemQuality::A: return 500;
        default: return 0;
    }
}
