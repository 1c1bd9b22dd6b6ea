/*
 * Works out a single hero's stats, battle power, skills and place in the formations. The four
 * whole-number stats grow from a graded base through levels, equipment and runes or the guild's
 * island bonus, and are then multiplied by grade and raised by potions and item abilities; the
 * other stats are sums of percentage points with a cap. Results depend on more than the hero: the
 * owner supplies runes and the saved formation, and the current game type decides which bonuses
 * count, so the same hero can give different numbers in different modes. The position values are
 * sort keys for the roster lists, where a smaller number comes first.
 */
#include "player/UserCharacterInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "combat/SkillData.h"
#include "core/UtilKeys.h"
#include "core/UtilNumber.h"
#include "engine/Math.h"
#include "engine/Settings.h"
#include "player/DataManager.h"
#include "player/UserCharacterData.h"
#include "player/UserData.h"
#include "worldmapmodes/WorldMapBasementDungeon.h"
#include "worldmapmodes/WorldMapDungeon.h"
#include "worldmapmodes/WorldMapInfinityDungeon.h"
#include "worldmapmodes/WorldMapMaterialDungeon.h"

namespace {

constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();

// A sum can overflow only when both operands have the same sign, so the sign of b tells which end
// to stop at.
int64_t AddSat(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kLongMax : kLongMin;
    return r;
}

// An overflowing product has no zero factor, so differing signs mean it went below the minimum and
// equal signs mean it went above the maximum.
int64_t MulSat(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? kLongMin : kLongMax;
    return r;
}

int Index(eStatType s) { return static_cast<int>(s); }

bool InRange(eStatType s) { return Index(s) >= 0 && Index(s) < UserCharacterInfo::STAT_COUNT; }

// The first four stats are whole numbers; the rest are fractions or percentages. SetDefaultStat
// draws the same line with i < 4, so the two have to agree.
bool IsLong(eStatType s) { return Index(s) >= 0 && Index(s) < 4; }

// Stat → the item special ability that raises it; None for Haste, Cooltime and CriticalDamage.
eItemSpecialAbility AbilityOf(eStatType s) {
    using A = eItemSpecialAbility;
    switch (s) {
        case eStatType::Attack: return A::AttackRateIncrease;
        case eStatType::Stamina: return A::StaminaRateIncrease;
        case eStatType::Defence: return A::PhysicsDefenceRateIncrease;
        case eStatType::MagicDefence: return A::MagicDefenceRateIncrease;
        case eStatType::Resist: return A::ResistRateIncrease;
        case eStatType::Evade: return A::EvadeRateIncrease;
        case eStatType::Critical: return A::CriticalRateIncrease;
        case eStatType::Hit: return A::HitRateIncrease;
        case eStatType::Tough: return A::ToughRateIncrease;
        case eStatType::DamageReduce: return A::PhysicsDamageReduceRateIncrease;
        case eStatType::MagicDamageReduce: return A::MagicDamageReduceRateIncrease;
        default: return A::None;
    }
}

// Clamps first, so a grade of 0 counts as 1 and a grade of 7 as 5. Grade 3 multiplies by 4.
int GradeFactor(int grade) {
    static constexpr int kFactor[] = {1, 2, 4, 6, 8};
    return kFactor[std::clamp(grade, 1, 5) - 1];
}

}  // namespace

// ---- stats

void UserCharacterInfo::SetDefaultStat(const std::array<float, STAT_COUNT>& baseStat) {
    for (int i = 0; i < STAT_COUNT; ++i) {
        const float g = static_cast<float>(baseStatGrade[i]);
        // Grade 5 gives the full base and lower grades a fifth per step: Attack grade 3 is 15 * 3
        // / 5 = 9. The other stats become fractions, where grade 5 is 0.01, or one percent.
        defaultStat[i] = i < 4 ? baseStat[i] * g / 5.0f : g / 5.0f * 0.01f;
    }
}

// A hero without an owner uses 1, which makes the silver factor exactly 1.
int UserCharacterInfo::LevelUpPower() const { return userData ? userData->GetLevelUpPower() : 1; }

float UserCharacterInfo::GetSilverLevelUpPower(int levelPower) {
    return engine::Mathf::Pow(static_cast<float>(levelPower), 1.2f);
}

// Starts from 1 and rises slowly: power 1 gives 1.02 and power 10 about 1.32.
float UserCharacterInfo::GetReinforceLevelUpPower(int levelPower) {
    return engine::Mathf::Pow(static_cast<float>(levelPower), 1.2f) * 0.02f + 1.0f;
}

// For display, rounded to a whole percent: power 2 gives about 2.297, shown as 230.
int UserCharacterInfo::GetSilverLevelUpPowerIncreasePercentage(int levelPower) {
    return static_cast<int>(std::nearbyint(GetSilverLevelUpPower(levelPower) * 100.0f));
}

int UserCharacterInfo::GetReinforceLevelUpPowerIncreasePercentage(int levelPower) {
    return static_cast<int>(std::nearbyint(GetReinforceLevelUpPower(levelPower) * 100.0f));
}

int64_t UserCharacterInfo::GetStatLevelLongValue(eStatType statType) const {
    if (!InRange(statType)) return 0;
    const int64_t l = statLevel.size() > static_cast<size_t>(Index(statType)) ? statLevel[Index(statType)] : 0;
    if (l == 0) return 0;
    // The first level gives 3 and the tenth 102. Level 0 returned earlier, since the formula would
    // give it 2.
    return l * l + 2;
}

// Also stores the result in statLongValue, so that field changes with each call for a valid stat.
int64_t UserCharacterInfo::GetDefaultStatLongValue(eStatType statType) {
    if (!InRange(statType)) return 0;
    const float d = defaultStat[Index(statType)];
    const float L = static_cast<float>(level);
    const float R = static_cast<float>(reinforceLevel);
    const int P = LevelUpPower();
    const float A = GetSilverLevelUpPower(P);
    const float B = GetReinforceLevelUpPower(P);
    const float S = static_cast<float>(GetStatLevelLongValue(statType));
    // With a base of 15, level 10, no reinforcement and power 1 this is 15 + 15 * 10 * 0.2 = 45,
    // and stat level 3 adds 3 * 3 + 2 = 11 for 56. Stat levels are added flat and are not scaled
    // by the base.
    const float value = d + (d * L * 0.2f * A + d * engine::Mathf::Pow(R, 1.2f) * B + S);
    statLongValue = Util::ToLong(value);
    return statLongValue;
}

// Island rules hold when the caller asks for them or when an island battle is the current game
// type, so even a Normal request follows them there.
bool UserCharacterInfo::InIslandTerms(eUserInfoType userInfoType) const {
    if (userInfoType == eUserInfoType::Island) return true;
    const eGameType mode = GameManager::Instance()->currentGameType;
    return mode == eGameType::ResourcesIslandVSCom || mode == eGameType::ResourcesIslandVsPlayer;
}

float UserCharacterInfo::PotionRate(eStatType statType) const {
    // The potions drunk at the start of the running battle, read from the window that started it; the
    // material and basement windows' potions are the player's own heroes' alone.
    switch (GameManager::Instance()->currentGameType) {
        case eGameType::WorldMapDungeon: return WorldMapDungeon::Instance()->GetCalcPotionStatPlusRate(statType);
        case eGameType::InfinityDungeon: return WorldMapInfinityDungeon::Instance()->GetCalcPotionStatPlusRate(statType);
        case eGameType::MaterialDungeon:
            return isMyHero ? WorldMapMaterialDungeon::Instance()->GetCalcPotionStatPlusRate(statType) : 0.0f;
        case eGameType::BasementDungeon:
            return isMyHero ? WorldMapBasementDungeon::Instance()->GetCalcPotionStatPlusRate(statType) : 0.0f;
        default: return 0.0f;
    }
}

// Each rate applies to the total reached so far, so the order of the steps changes the result.
// With 100 from base and equipment, 20 from runes and grade 3 the total is 120 * 4 = 480; a potion
// rate of 0.5 makes it 720 and an ability rate of 0.25 makes it 900. Percentage stats give 0 here.
int64_t UserCharacterInfo::GetTotalStatLongValue(eStatType statType, int, float, eUserInfoType userInfoType) {
    if (!IsLong(statType)) return 0;
    int64_t v = AddSat(GetDefaultStatLongValue(statType), GetEquipItemStatLongValue(statType));
    // On island terms runes do not count at all; just Attack and Defence get something in their
    // place.
    if (!InIslandTerms(userInfoType)) {
        if (userData) v = AddSat(v, userData->userRuneInventoryData.GetStatLongValue(statType));
    } else if (statType == eStatType::Attack || statType == eStatType::Defence) {
        // The guild's island bonus is the player's own, also for an opponent's heroes.
        if (const UserData* mine = DataManager::Instance()->userData.get()) {
            const UserGuildInfo& guild = mine->userGuildData.guildInfo;
            const float bonus = statType == eStatType::Attack ? guild.GetIslandHeroAttackIncrease()
                                                              : guild.GetIslandHeroDefenceIncrease();
            v = AddSat(v, Util::ToLong(bonus * static_cast<float>(v)));
        }
    }
    v = MulSat(v, GradeFactor(grade));
    // Until the game manager is set up the result stops at the grade multiplier.
    if (!GameManager::inited) {
        statLongValue = v;
        return v;
    }
    const float potion = PotionRate(statType);
    if (potion != 0.0f) v = AddSat(v, Util::ToLong(potion * static_cast<float>(v)));
    v = AddSat(v, Util::ToLong(GetItemSpecialAbilityValueRate(statType) * static_cast<float>(v)));
    // Overwrites what GetDefaultStatLongValue stored at the start, so the field ends up with the
    // full total.
    statLongValue = v;
    return v;
}

float UserCharacterInfo::GetStatLevelFloatValue(eStatType statType) const {
    if (!InRange(statType) || statLevel.size() <= static_cast<size_t>(Index(statType))) return 0.0f;
    // One thousandth per level, so level 20 adds 0.02, or two percentage points, up to the fixed
    // maximum.
    const float bonus = static_cast<float>(statLevel[Index(statType)]) * 0.001f;
    return std::clamp(bonus, 0.0f, MAX_FLOAT_STAT_LEVEL_UP_VALUE);
}

float UserCharacterInfo::GetDefaultStatFloatValue(eStatType statType) const {
    if (!InRange(statType)) return 0.0f;
    return defaultStat[Index(statType)] + GetStatLevelFloatValue(statType);
}

float UserCharacterInfo::GetDefaultStatFloatValuePercentage(eStatType statType) const {
    return GetDefaultStatFloatValue(statType) * 100.0f;
}

// Unlike the whole-number total, this one is a plain sum in percentage points, with no grade
// multiplier. A base of 0.01 with stat level 20 gives 3 points, and 4 from equipment and 1 from
// runes make 8.
float UserCharacterInfo::GetTotalStatFloatValuePercent(eStatType statType, int, float, eUserInfoType userInfoType) {
    if (!InRange(statType) || IsLong(statType)) return 0.0f;
    float p = GetDefaultStatFloatValue(statType) * 100.0f + GetEquipItemStatFloatValue(statType);
    if (!InIslandTerms(userInfoType) && userData) p += userData->userRuneInventoryData.GetStatFloatValue(statType);
    if (GameManager::inited) {
        p += PotionRate(statType);
        // The ability rate is a fraction, so it is scaled back to points before it is added.
        p += GetItemSpecialAbilityValueRate(statType) * 100.0f;
    }
    const float limit = DataManager::GetLimitSkillValuePercent(statType);
    if (!(p > 0.0f)) p = 0.0f;  // NaN counts as nothing
    // The cap comes last, so no mix of bonuses gets past the stat's limit.
    if (p > limit) p = limit;
    statFloatValue = p;
    return p;
}

// The same total as a fraction: 8 percent becomes 0.08.
float UserCharacterInfo::GetTotalStatFloatValue(eStatType statType, int increaseLevel, float factor) {
    return GetTotalStatFloatValuePercent(statType, increaseLevel, factor, eUserInfoType::Normal) * 0.01f;
}

int64_t UserCharacterInfo::GetTotalBattlePower(eUserInfoType userInfoType) {
    int64_t sum = 0;
    // The sum saturates like the stats themselves. Each stat also overwrites statLongValue, which
    // is left holding MagicDefence.
    for (eStatType s : {eStatType::Attack, eStatType::Stamina, eStatType::Defence, eStatType::MagicDefence})
        sum = AddSat(sum, GetTotalStatLongValue(s, 0, 0.0f, userInfoType));
    return sum;
}

// ---- item special abilities

int UserCharacterInfo::GetItemSpecialAbilityPercentage(eItemSpecialAbility ability) const {
    int sum = 0;
    for (const ItemInfo::Ptr& item : GetCharacterItemList())
        if (item) sum += item->GetItemSpecialAbilityValuePercentage(ability);
    return sum;
}

float UserCharacterInfo::GetItemSpecialAbilityRate(eItemSpecialAbility ability) const {
    return static_cast<float>(GetItemSpecialAbilityPercentage(ability)) * 0.01f;
}

float UserCharacterInfo::GetItemSpecialAbilityValueRate(eStatType statType) const {
    const eItemSpecialAbility ability = AbilityOf(statType);
    if (ability == eItemSpecialAbility::None) return 0.0f;
    return GetItemSpecialAbilityRate(ability);
}

// ---- names, grade, skills

eUnitJob UserCharacterInfo::GetJob() {
    // Max marks a job not looked up yet. unitID must be final before the first call, because the
    // answer is kept from then on.
    if (unitJob == eUnitJob::Max) unitJob = Util::GetUnitJob(unitID);
    return unitJob;
}

std::string UserCharacterInfo::GetJobName() {
    if (jobName.empty()) jobName = Util::GetJobName(GetJob());
    return jobName;
}

std::string UserCharacterInfo::GetPortrait() const {
    std::string name(codec::EnumName(unitID));
    // GrandKnight becomes grandknight. The cast to unsigned char is needed because tolower is
    // undefined for negative values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

int UserCharacterInfo::GetGrade() const { return std::clamp(grade, 1, MAX_HERO_GRADE); }

// Grades 1 and 2 have three skills, 3 and 4 have four, and 5 and up have all five. The reference
// is to the hero's own list, so it must not outlive the hero.
const std::vector<UserCharacterInfo::SkillPtr>& UserCharacterInfo::GetSkillList() const {
    const int g = GetGrade();
    if (g <= 2) return skillDataList2;
    if (g <= 4) return skillDataList1;
    return heroSkillList;
}

int UserCharacterInfo::GetStatLevel(eStatType statType) const {
    if (!InRange(statType) || statLevel.size() <= static_cast<size_t>(Index(statType))) return 0;
    return statLevel[Index(statType)];
}

bool UserCharacterInfo::IsMine() const {
    // The null check matters when nobody is logged in: two null pointers would otherwise compare
    // equal.
    return userData != nullptr && userData == DataManager::Instance()->userData.get();
}

// ---- formation positions

namespace {
bool Placed(eUnitPosition p) { return p != eUnitPosition::None; }
int Cell(eUnitPosition p) { return static_cast<int>(p); }
}  // namespace

// -1 means the formation saved as in use, or 0 without an owner. An index other than 1, 2 or 3
// falls back to the main formation.
eUnitPosition UserCharacterInfo::GetUnitPosition(int teamFormationIndex) const {
    const int f = teamFormationIndex == -1 ? (userData ? userData->userSaveData.teamFormatinoIndex : 0) : teamFormationIndex;
    switch (f) {
        case 1: return stagePosition;
        case 2: return pvpPosition;
        case 3: return islandPosition;
        default: return allPosition;
    }
}

eUnitPosition UserCharacterInfo::GetPosition(int formationIndex) const {
    // Stricter than GetUnitPosition: -1 and other outside values give no cell instead of being
    // resolved.
    if (formationIndex < 0 || formationIndex > 3) return eUnitPosition::None;
    return GetUnitPosition(formationIndex);
}

// Heroes in the asked formation rank by cell, then free ones at 99, then those placed elsewhere at
// 999, 9999 or 99999. For formation 0, a hero with just a stage cell gets 999 and one with just a
// pvp cell gets 9999.
int UserCharacterInfo::GetPositionValue(int teamformationIndex) const {
    const int saved = userData ? userData->userSaveData.teamFormatinoIndex : 0;
    int f = teamformationIndex == -1 ? saved : teamformationIndex;
    if (f == 3) {
        if (Placed(islandPosition)) return Cell(islandPosition);
        const eUnitPosition inUse = saved == 1 ? stagePosition : saved == 2 ? pvpPosition : allPosition;
        // When filling the island, free heroes come before those busy in the formation in use.
        return Placed(inUse) ? 999 : 99;
    }
    if (f != 1 && f != 2) f = 0;
    const eUnitPosition own = f == 1 ? stagePosition : f == 2 ? pvpPosition : allPosition;
    const eUnitPosition first = f == 0 ? stagePosition : allPosition;
    const eUnitPosition second = f == 2 ? stagePosition : pvpPosition;
    if (Placed(own)) return Cell(own);
    if (Placed(first)) return 999;
    if (Placed(second)) return 9999;
    if (Placed(islandPosition)) return 99999;
    return 99;
}

int UserCharacterInfo::GetPositionValueEx(int teamformationIndex) const {
    const int f = teamformationIndex == -1 ? (userData ? userData->userSaveData.teamFormatinoIndex : 0) : teamformationIndex;
    if (f == 1) {
        if (Placed(stagePosition)) return Cell(stagePosition);
        if (Placed(allPosition)) return 9999;
        if (Placed(pvpPosition)) return 99999;
        return 99;
    }
    if (f == 2) {
        if (Placed(pvpPosition)) return Cell(pvpPosition);
        if (Placed(allPosition)) return 9999;
        if (Placed(stagePosition)) return 99999;
        if (Placed(islandPosition)) return 999;
        return 99;
    }
    if (Placed(allPosition)) return Cell(allPosition);
    if (Placed(stagePosition)) return 9999;
    if (Placed(pvpPosition)) return 99999;
    if (Placed(islandPosition)) return 999;
    return 99;
}

// Ranks like the others but adds the unit number, which orders heroes within a band.
int UserCharacterInfo::GetPositionValueForCharacterInventory() const {
    const int c = userData ? userData->userSaveData.teamFormatinoIndex : 0;
    const bool takingPart = userData && userData->IsParticipantIslandNow();
    const eUnitPosition own = c == 1 ? stagePosition : c == 2 ? pvpPosition : allPosition;
    const eUnitPosition first = c == 1 || c == 2 ? allPosition : stagePosition;
    const eUnitPosition second = c == 2 ? stagePosition : pvpPosition;
    const int id = static_cast<int>(unitID);
    if (Placed(own)) return Cell(own);
    // Island participation changes the bands: an island-only hero with unit number 12 gets 12 +
    // 999999 = 1000011 while taking part and 12 + 999 = 1011 otherwise.
    if (takingPart) {
        if (Placed(first)) return id + 999;
        if (Placed(second)) return id + 9999;
        if (Placed(islandPosition)) return id + 999999;
        return id + 99999;
    }
    if (Placed(first)) return id + 9999;
    if (Placed(second)) return id + 99999;
    if (Placed(islandPosition)) return id + 999;
    return id + 999999;
}

// The server key is part of the name, so a choice stored under one key is not read under another.
std::string UserCharacterInfo::GetSelectedRaidHeroKey() { return "PersonalHeroList" + Util::GetServerKey(); }

bool UserCharacterInfo::IsSelectedRaidHero() const {
    const std::string text = engine::Settings::GetString(GetSelectedRaidHeroKey());
    if (text.empty()) return false;
    std::vector<eUnitID> chosen;
    // Text that cannot be parsed counts as no choice, just like an empty setting. The setting is
    // read and parsed afresh on each call.
    if (!codec::FromJsonText(text, chosen)) return false;
    return std::find(chosen.begin(), chosen.end(), unitID) != chosen.end();
}
