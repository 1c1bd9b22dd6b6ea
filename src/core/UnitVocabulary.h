#pragma once
// Unit, stat and item-quality vocabulary: what follows from a unit id (job, class, weapon and armour), the
// stats a job may train, the names and help texts of the stats and the marks of the quality grades.
// Words pass through Locale::Text; sprite names and colour codes do not.
#include <cstdint>
#include <string>

#include "codec/Enum.h"
#include "combat/eUnitID.h"
#include "items/ItemVocabulary.h"


#define EUNITJOB_LIST(X)                                                                                \
    X(WarriorTanker, 0) X(Knight, 1) X(WarriorDelaer, 2) X(Assassin, 3) X(Buffer, 4) X(Mage, 5) X(Healer, 6) \
    X(DarkMage, 7) X(Range, 8) X(Max, 9)
CODEC_ENUM(eUnitJob, int32_t, EUNITJOB_LIST)

#define EUNITCLASS_LIST(X) X(Melee, 0) X(Mage, 1) X(Range, 2)
CODEC_ENUM(eUnitClass, int32_t, EUNITCLASS_LIST)

namespace Util {

eUnitJob GetUnitJob(eUnitID unitID);
eUnitClass GetUnitClass(eUnitID unitID);

// Per-job words and icons; a job outside 0..8 gives the empty text (None for the two types).
std::string GetJobName(eUnitJob job);
std::string GetJobIcon(eUnitJob job);
eWeaponType GetWeaponType(eUnitJob job);
std::string GetWeaponIcon(eUnitJob job);
std::string GetAbilityWeaponIcon(eUnitJob job);
std::string GetWeaponString(eUnitJob job);
eArmorType GetArmorType(eUnitJob job);
std::string GetArmorIcon(eUnitJob job);
std::string GetArmorString(eUnitJob job);
std::string GetArmorTypeString(eArmorType armorType);

bool CanStatLevelUp(eUnitJob job, eStatType stat);
bool IsLongValueType(eStatType statType);  // Attack..MagicDefence are 64-bit whole numbers

std::string GetStatName(eStatType statType, bool combineAttack);
std::string GetStatName(eStatType statType, eUnitJob job);
std::string GetStatName(eStatType statType, eItemID itemID);
std::string GetStatNameInDetail(eStatType statType, eItemID itemID);
std::string GetStatDescription(eStatType stat);  // Max gives the battle power help

std::string GetItemQualityFrame(eItemQuality quality);
std::string GetItemQualityColorCode(eItemQuality itemQuality);
std::string GetItemQualityBBCode(eItemQuality itemQuality, const std::string& addString);

}  // namespace Util
