// Skill levels, the growth of damage, targets, durations and effect values with the total level, and the
// gold prices of raising and the refund of resetting a skill.
#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/SkillData.h"
#include "combat/Unit.h"
#include "core/UtilNumber.h"
#include "engine/Math.h"
#include "items/eItemSpecialAbility.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"

namespace {

using LT = eLevelUpIncreaseType;

// Adds without wrapping: the room is tested before the addition because signed overflow is
// undefined, and a sum that would not fit stays at the int64 maximum. A negative add is not
// guarded.
int64_t AddClamped(int64_t sum, int64_t add) {
    if (add > 0 && sum > std::numeric_limits<int64_t>::max() - add) return std::numeric_limits<int64_t>::max();
    return sum + add;
}

bool FirstMainServer() { return DataManager::settedMainServer == 1; }

// Types whose base and maximum are both held in percent; their grown value leaves
// GetLevelUpIncreaseTypeValue as a fraction.
bool IsPercentRule(LT t) {
    switch (t) {
        case LT::AttackSpeedIncrease:
        case LT::DamageDecrease:
        case LT::AttackDamageReduce:
        case LT::HealAmountPercentIncrease:
        case LT::EnemyHitRateReduce:
        case LT::HPReduceRate:
        case LT::DamageReflectRate:
        case LT::HitCriticalRateIncrease:
        case LT::DefenceAndCoolTimeReduce:
        case LT::AttackAndDefenceIncrease: return true;
        default: return false;
    }
}

// The increase type whose grown value an effect type takes; None: the effect keeps its defined value.
LT IncreaseTypeOf(eSkillEffectType e) {
    using E = eSkillEffectType;
    // An effect mapped here needs its increase type in the skill's level-up list. Without that
    // entry the maximum reads 0 and, for the percent rule, the grown value is 0 whatever
    // skillEffectValue holds.
    switch (e) {
        case E::Stun: return LT::StunDurationTimeIncrease;
        case E::ReduceDamage:
        case E::Gigantic: return LT::DamageDecrease;
        case E::AttackSpeedUp: return LT::AttackSpeedIncrease;
        case E::AttackDamageReduce: return LT::AttackDamageReduce;
        case E::Chilling: return LT::EnemyHasteDecreaseDurationTimeIncrease;
        case E::DotHeal: return LT::HealAmountPercentIncrease;
        case E::AllDamageHitRateReduce: return LT::EnemyHitRateReduce;
        case E::PoisonCloud: return LT::HPReduceRate;
        case E::DamageReflect: return LT::DamageReflectRate;
        case E::HPSteel: return LT::HPSteelRate;
        case E::HitCritical: return LT::HitCriticalRateIncrease;
        case E::FixedDamage1: return LT::FixedDamage1Increase;
        case E::MagicDamageRateIncrease: return LT::MagicDamageIncreaseDurationTimeIncrease;
        case E::DefenceAndCoolTimeReduce: return LT::DefenceAndCoolTimeReduce;
        case E::AttackAndDefenceIncrease: return LT::AttackAndDefenceIncrease;
        default: return LT::None;
    }
}

}  // namespace

// ---- levels

int SkillData::GetAdditionalSkillLevel() const {
    if (!hero) return 0;
    return hero->GetItemSpecialAbilityPercentage(eItemSpecialAbility::AllSkillLevelIncrease);
}

void SkillData::SetLevel(int newLevel) {
    if (newLevel == 0) return;
    const int cap = limitLevel == 0 ? MAX_LEVEL_WITHOUT_LIMIT : limitLevel;
    // Only the skill's own level is capped; the item bonus comes on top, so the total may pass the
    // limit. With limit 50, 70 becomes 50.
    level = std::clamp(newLevel, 0, cap);
    needToUpdateCoolTime = true;
}

bool SkillData::CanLevelUp(int increaseLevel) const {
    if (limitLevel == 0) return true;
    // The item bonus uses up room: at limit 50, level 45 and bonus 3, two more levels pass and
    // three do not. The sum is widened so that a huge increase cannot overflow int.
    return static_cast<int64_t>(level) + increaseLevel + GetAdditionalSkillLevel() <= limitLevel;
}

void SkillData::DoIncreaseLevel(int increaseLevel) {
    // A refusal is silent and no gold is taken here, so a caller that charges must ask CanLevelUp
    // first.
    if (!CanLevelUp(increaseLevel)) return;
    level += increaseLevel;
    needToUpdateCoolTime = true;
}

void SkillData::Reset() { level = skillType == eSkillType::Passive ? 0 : 1; }

// ---- the level-up list and grown values

bool SkillData::IsExistLevelUpIncreaseType(eLevelUpIncreaseType type) const {
    return std::any_of(levelUpIncreaseInfoList.begin(), levelUpIncreaseInfoList.end(),
                       [type](const LevelUpIncreaseInfo& i) { return i.increaseType == type; });
}

float SkillData::GetLevelUpIncreaseTypeMaxValue(eLevelUpIncreaseType type) const {
    // The first entry of a type wins, and 0 also means that the type is not listed.
    for (const LevelUpIncreaseInfo& i : levelUpIncreaseInfoList)
        if (i.increaseType == type) return i.maxValue;
    return 0;
}

float SkillData::GetLevelUpIncreaseTypeValue(eLevelUpIncreaseType type) const {
    const float L = static_cast<float>(GetTotalSkillLevel());
    const float max = GetLevelUpIncreaseTypeMaxValue(type);
    const float limit = static_cast<float>(limitLevel);
    auto nonNegative = [](float v) { return v < 0 ? 0.0f : v; };
    // Moves from the base towards the maximum by (L - 1) / limit. Base 10, maximum 50, limit 100:
    // L = 51 gives 30, returned as 0.3. L = 100 gives 49.6, so only an item bonus reaches the full
    // maximum.
    if (IsPercentRule(type)) {
        // Every skill of the percent rule has a level limit; without one the value stays at its base.
        const float v = limitLevel == 0 ? skillEffectValue : skillEffectValue + (L - 1) / limit * (max - skillEffectValue);
        return nonNegative(std::min(v, max) * 0.01f);
    }
    switch (type) {
        case LT::DamageIncrease:
        case LT::CoolTimeDecrease:
        case LT::TargetCountIncrease:
        case LT::MaxHPIncrease:
        case LT::HealAmountIncrease:
        case LT::HPSteelRate:
        case LT::FixedDamage2Increase: {
            // With a limit the result keeps the unit of the base; there is no division by 100 as
            // in the percent rule.
            if (limitLevel != 0) {
                const float v = skillEffectValue + (L - 1) / limit * (max - skillEffectValue);
                return nonNegative(std::min(v, max));
            }
            // Here the base is a fraction and the maximum a percentage: base 0.05 at L = 101 gives
            // 0.15, and a maximum of 30 caps it at 0.3.
            const float v = skillEffectValue + (L - 1) * 0.001f;
            if (max == 0) return v;  // unclamped, even below 0
            return nonNegative(std::min(v, max * 0.01f));
        }
        // The result is in seconds and starts from a fixed 2, not from skillEffectValue; a maximum
        // of 5 is reached at L = 301.
        case LT::StunDurationTimeIncrease: return nonNegative(std::min(2 + (L - 1) * 0.01f, max));
        case LT::FixedDamage1Increase: return nonNegative(std::min(skillEffectValue + (L - 1) * 0.0001f, max * 0.01f));
        case LT::MagicDamageIncreaseDurationTimeIncrease: return nonNegative(std::min(3 + (L - 1) * 0.04f, max));
        case LT::EnemyHasteDecreaseDurationTimeIncrease: return nonNegative(std::min(3 + (L - 1) * 0.01f, max));
        default: return 0;
    }
}

float SkillData::GetSkillEffectValue(eSkillEffectType type) const {
    const LT increase = IncreaseTypeOf(type);
    // Growth starts from skillEffectValue even when the type asked for is the second effect.
    if (increase != LT::None) return GetLevelUpIncreaseTypeValue(increase);
    return type == skillEffectType ? skillEffectValue : skillEffectValue2;
}

float SkillData::GetDamageFactor() const {
    const int L = GetTotalSkillLevel();
    if (L == 0) return 0;
    if (!IsExistLevelUpIncreaseType(LT::DamageIncrease) && !IsExistLevelUpIncreaseType(LT::HealAmountIncrease))
        return baseDamageFactor;
    // Other servers grow at half the step: base 1.5 and increase 0.005 at total level 101 give 2.0
    // on server 1 and 1.75 elsewhere.
    const float step = FirstMainServer() ? increaseValueFactor : increaseValueFactor * 0.5f;
    return baseDamageFactor + step * static_cast<float>(L - 1);
}

int64_t SkillData::GetDamage() const {
    Unit* c = caster.get();
    if (!c) return 0;
    return Util::ToLong(static_cast<float>(c->GetAttack()) * GetDamageFactor() * damagePerTarget);
}

// Truncated, not rounded: a factor of 1.507 shows as 150.
int SkillData::GetDamagePercent(int /*unused*/) const { return static_cast<int>(GetDamageFactor() * 100); }

float SkillData::GetDurationTime() const {
    if (!IsExistLevelUpIncreaseType(LT::SkillDurationTimeIncrease)) return durationTime;
    const float step = skillID == eSkillID::Blind ? 0.014f : skillID == eSkillID::GodShield ? 0.0121f : 0.01f;
    // Blind with a base of 5 seconds lasts 5 + 100 * 0.014 = 6.4 seconds at total level 101,
    // before the cap.
    const float d = durationTime + static_cast<float>(GetTotalSkillLevel() - 1) * step;
    return std::min(d < 0 ? 0.0f : d, GetLevelUpIncreaseTypeMaxValue(LT::SkillDurationTimeIncrease));
}

int SkillData::GetTargetCount() const {
    if (!IsExistLevelUpIncreaseType(LT::TargetCountIncrease)) return targetCount;
    const int M = GetMaxTargetCount();
    const int L = GetTotalSkillLevel();
    int extra;
    // Also keeps the division below from a zero or negative divisor.
    if (M <= targetCount) {
        extra = 0;
    } else if (limitLevel != 0) {
        // Levels per extra target, kept fractional. Limit 100, base 1 and maximum 5 give 25, so
        // total level 50 adds two targets.
        const float per = static_cast<float>(limitLevel) / static_cast<float>(M - targetCount);
        extra = static_cast<int>(std::floor(static_cast<float>(L) / per));
    } else {
        extra = L / 100;
    }
    // Holds the count at M when an item bonus lifts the total level past the limit. M must not be
    // negative, as std::clamp requires.
    return std::clamp(targetCount + extra, 0, M);
}

int SkillData::GetMaxTargetCount() const {
    return static_cast<int>(GetLevelUpIncreaseTypeMaxValue(LT::TargetCountIncrease));
}

int SkillData::GetLevelPerIncreaseTargetCount() const {
    if (!IsExistLevelUpIncreaseType(LT::TargetCountIncrease)) return 0;
    if (limitLevel == 0) return 100;
    if (GetMaxTargetCount() <= targetCount) return 0;
    const float per = static_cast<float>(limitLevel) / static_cast<float>(GetMaxTargetCount() - targetCount);
    // Rounded for display; GetTargetCount steps by the unrounded value.
    return static_cast<int>(std::nearbyint(per));
}

// ---- prices

int64_t SkillData::GetCost(int forLevel) const {
    // The server sets both exponent and multiplier: level 10 with cost factor 1 costs about 796 on
    // server 1 and 5000 elsewhere.
    const bool firstServer = FirstMainServer();
    const float p = firstServer ? 1.3f : 1.5f;
    const float k = firstServer ? 2.0f : 5.0f;
    const float price = engine::Mathf::Pow(10.0f * static_cast<float>(forLevel), p) * costFactor * k;
    return Util::ToLong(price);
}

int64_t SkillData::GetLevelUpCost(int n) const {
    int64_t sum = 0;
    // Starts at the level after the current one: level 10 and n = 3 add the prices of 11, 12 and
    // 13.
    for (int i = 1; i <= n; ++i) sum = AddClamped(sum, GetCost(level + i));
    return sum;
}

int64_t SkillData::GetRefundAmount(int upToLevel) const {
    const int top = upToLevel == 0 ? level : upToLevel;
    int64_t sum = 0;
    // Level 1 is never refunded: from level 4 the prices of 4, 3 and 2 are summed, and from level
    // 1 the result is 0.
    for (int l = top; l >= 2; --l) sum = AddClamped(sum, GetCost(l));
    return sum;
}

int64_t SkillData::GetTotalCost() const {
    int64_t sum = 0;
    for (int l = 1; l < level; ++l) sum = AddClamped(sum, GetCost(l));
    return sum;
}

int64_t SkillData::GetTotalCost(int n) const {
    int64_t sum = 0;
    // Starts at the current level, one lower than GetLevelUpCost does.
    for (int i = 0; i < n; ++i) sum = AddClamped(sum, GetCost(level + i));
    return sum;
}
