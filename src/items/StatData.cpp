/*
 * Turns stat values into display text. The GetStatString overloads fetch a number from a hero, a
 * battle unit or an item, and Util::IsLongValueType decides whether it is read as a whole number
 * or as a percentage. The int64_t and float overloads of GetStatValueToString then format it, the
 * float one first passing it through GetStatValue for caps and conversions. No method changes the
 * StatData object, so the calls need no particular order.
 */
#include "items/StatData.h"

#include <algorithm>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UnitVocabulary.h"
#include "combat/Unit.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "server/WireEnums.h"

namespace {

std::string Colored(bool applyColor, const std::string& text) {
    return applyColor ? Format::Str("[00FF00]{0}[-]", text) : text;
}

// Picks the number of decimals: 5.25 gets two, 12.5 gets one, and a value below 0.009, negatives
// included, gets none. Critical damage is tested first, so it has none at any size.
int Decimals(eStatType statType, float v) {
    if (statType == eStatType::CriticalDamage) return 0;
    if (v < 0.009f) return 0;
    return v < 10.0f ? 2 : 1;
}

}  // namespace

// Factor -1 is a marker, compared exactly: it becomes 1 for whole-number stats but 0 for
// percentage stats. The increase level, factor and user info type affect only the All total; the
// other shares ignore them. The abb flag matters only to whole-number stats.
std::string StatData::GetStatString(eStatType statType, UserCharacterInfo& character,
                                    eCharacterStatType characterStatType, int increaseLevel, float factor,
                                    bool applyColor, bool abb, eUserInfoType userInfoType) const {
    const bool whole = Util::IsLongValueType(statType);
    switch (characterStatType) {
        case eCharacterStatType::All:
            if (whole)
                return GetStatValueToString(statType,
                                            character.GetTotalStatLongValue(statType, increaseLevel,
                                                                            factor == -1.0f ? 1.0f : factor, userInfoType),
                                            applyColor, abb);
            return GetStatValueToString(statType,
                                        character.GetTotalStatFloatValuePercent(
                                            statType, increaseLevel, factor == -1.0f ? 0.0f : factor, userInfoType),
                                        applyColor);
        case eCharacterStatType::HeroAbility:
            if (whole) return GetStatValueToString(statType, character.GetDefaultStatLongValue(statType), applyColor, abb);
            return GetStatValueToString(statType, character.GetDefaultStatFloatValue(statType), applyColor);
        case eCharacterStatType::Equipment:
            if (whole) return GetStatValueToString(statType, character.GetEquipItemStatLongValue(statType), applyColor, abb);
            return GetStatValueToString(statType, character.GetEquipItemStatFloatValue(statType), applyColor);
        case eCharacterStatType::Etc:
            if (whole) return GetStatValueToString(statType, character.GetEtcStatLongValue(statType), applyColor, abb);
            return GetStatValueToString(statType, character.GetEtcStatFloatValue(statType), applyColor);
    }
    return "";
}

std::string StatData::GetStatString(eStatType statType, Unit& unit, bool applyColor) const {
    if (Util::IsLongValueType(statType))
        return GetStatValueToString(statType, unit.GetStatLongValue(statType), applyColor, false);
    return GetStatValueToString(statType, unit.GetStatFloatValuePercent(statType), applyColor);
}

std::string StatData::GetStatString(eStatType statType, const ItemInfo& item, eStatValueCalcType statValueCalcType,
                                    bool applyColor) const {
    // Percentage stats leave here, so statValueCalcType matters only to whole-number stats.
    if (!Util::IsLongValueType(statType)) return GetStatValueToString(statType, item.GetStatFloatValue(statType), applyColor);
    if (item.IsUnsetRaidItem() && (statType == eStatType::Attack || statType == eStatType::Stamina)) {
        // Worked out on a copy with a stat list of its own, so that showing the range changes neither the
        // item nor the catalogue template it shares its lines with.
        auto probe = item.ShallowCopy(true);
        // The low end comes from 1, the high end from 50 for attack or 80 for stamina. Both ends
        // use the same probe, so low must be read before the second SetStatPower call.
        probe->SetStatPower(statType, 0, 1);
        const int64_t low = probe->GetStatLongValue(statType, statValueCalcType);
        probe->SetStatPower(statType, 0, statType == eStatType::Attack ? 50 : 80);
        const int64_t high = probe->GetStatLongValue(statType, statValueCalcType);
        return Format::Str("{0}({1}~{2})", Locale::Text("랜덤"), ExtensionMethods::ToNumberFormat(low),
                           ExtensionMethods::ToNumberFormat(high));
    }
    return GetStatValueToString(statType, item.GetStatLongValue(statType, statValueCalcType), applyColor, false);
}

std::string StatData::GetStatValueToString(eStatType /*statType*/, int64_t statValue, bool applyColor, bool abb) const {
    // The integer division drops the remainder: 123999 becomes 123 with the letter a, while 100000
    // is under the threshold and is written in full. Negative values are not shortened.
    if (abb && statValue >= 100001) {
        return Colored(applyColor, ExtensionMethods::ToNumberFormat(statValue / 1000) + "a");
    }
    return Colored(applyColor, ExtensionMethods::ToNumberFormat(statValue));
}

std::string StatData::GetStatValueToString(eStatType statType, float statValue, bool applyColor) const {
    // The decimals follow the raw value, not the converted one. A haste of 25 asks for one decimal
    // even when the seconds it turns into are below 10.
    const int decimals = Decimals(statType, statValue);
    const float shown = GetStatValue(statType, statValue);
    // Haste reads as seconds. The coloured form puts the raw percentage first, with a minus sign,
    // and the seconds in brackets; the plain form gives the seconds alone.
    if (statType == eStatType::Haste) {
        if (applyColor)
            return Format::Str("[00FF00]-{0}%({1}{2})[-]", ExtensionMethods::ToFormat(statValue, 2),
                               ExtensionMethods::ToDecimalPointFormat(shown, decimals), Locale::Text("초"));
        return Format::Str("{0}{1}", ExtensionMethods::ToFormat(shown, 2), Locale::Text("초"));
    }
    const std::string number = ExtensionMethods::ToDecimalPointFormat(shown, decimals);
    return Colored(applyColor, Format::Str(statType == eStatType::Cooltime ? "-{0}%" : "{0}%", number));
}

std::string StatData::GetEquipStatValueToString(eStatType /*statType*/, int64_t statValue, bool applyColor) const {
    return Colored(applyColor, ExtensionMethods::ToNumberFormat(statValue));
}

// The first group is held between 0 and the limit DataManager gives for that stat. Critical damage
// is a bonus on top of 200, so 30 reads as 230. Types not listed pass through unchanged.
float StatData::GetStatValue(eStatType statType, float statValue) const {
    switch (statType) {
        case eStatType::Resist:
        case eStatType::Evade:
        case eStatType::Critical:
        case eStatType::Cooltime:
        case eStatType::DamageReduce:
            if (statValue < 0.0f) return 0.0f;
            return std::min(statValue, DataManager::GetLimitSkillValuePercent(statType));
        case eStatType::Haste: {
            const float d = DataManager::GetDefaultValue(eStatType::Haste);
            // The percentage shortens the default time: with a default of 2 and a haste of 25 this
            // gives 2 - 2 * 25 * 0.01 = 1.5. The limit is a lower bound here, and a negative haste
            // falls back to the default instead of lengthening the time.
            const float a = d - d * statValue * 0.01f;
            if (a < DataManager::GetLimitValue(eStatType::Haste)) return DataManager::GetLimitValue(eStatType::Haste);
            if (a > d) return d;
            return a;
        }
        case eStatType::CriticalDamage: return statValue + 200.0f;
        default: return statValue;
    }
}
