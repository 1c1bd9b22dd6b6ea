#pragma once
// StatData: every stat a window shows, of a hero or of an item, as text: whole-number stats with optional
// shortening, percentage stats with the game's caps and the special readings of haste, cooldown and
// critical damage, optionally coloured green.
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "items/ItemVocabulary.h"

class ItemInfo;
class Unit;
class UserCharacterInfo;
enum class eUserInfoType : int;

class StatData : public Singleton<StatData> {
public:
    // A hero's stat of one share (All: the total, factor -1 reading as the stat's neutral factor); the
    // empty text for a share outside All..Etc.
    std::string GetStatString(eStatType statType, UserCharacterInfo& character, eCharacterStatType characterStatType,
                              int increaseLevel, float factor, bool applyColor, bool abb,
                              eUserInfoType userInfoType) const;
    // A battle unit's current stat.
    std::string GetStatString(eStatType statType, Unit& unit, bool applyColor) const;
    // An item's stat. An unrolled raid item shows the range of its attack or stamina roll.
    std::string GetStatString(eStatType statType, const ItemInfo& item, eStatValueCalcType statValueCalcType,
                              bool applyColor) const;
    // A whole-number value; with abb, values from 100001 on are shown in thousands with the letter a.
    std::string GetStatValueToString(eStatType statType, int64_t statValue, bool applyColor, bool abb) const;
    // A percentage value after caps and conversions.
    std::string GetStatValueToString(eStatType statType, float statValue, bool applyColor) const;
    std::string GetEquipStatValueToString(eStatType statType, int64_t statValue, bool applyColor) const;
    // The value a percentage stat shows.
    float GetStatValue(eStatType statType, float statValue) const;
};
