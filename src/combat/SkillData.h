#pragma once
// One skill of a hero or a monster. Its definition (kind, icon, cool time, targets, damage factors, effect,
// duration, level limit, level-up list) is a row of the skill table, written into the record by the same
// routine that casts it: the first pass runs without a caster and only fills the definition, every later
// pass runs in battle with the casting unit, writes the definition again (server- and raid-dependent values
// are read anew) and casts. One routine per delivery kind serves every skill of that kind.
//
// Sections: record and cool-down cycle (SkillData.cpp), definitions and casts (SkillCast.cpp), levels,
// growth and costs (SkillGrowth.cpp), texts (SkillText.cpp).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "codec/Enum.h"
#include "combat/eBuffType.h"
#include "combat/eBulletType.h"
#include "combat/eDamageType.h"
#include "combat/eSkillEffectType.h"
#include "combat/eTargetingType.h"
#include "combat/eUnitID.h"
#include "combat/eUnitState.h"
#include "engine/Object.h"
#include "server/SaveRecords.h"

namespace widgets {
class Atlas;
}
class BulletInfo;
class Unit;
class UserCharacterInfo;

#define E_SKILL_TYPE_LIST(X) X(Active, 0) X(ActiveDebuff, 1) X(Passive, 2) X(Buff, 3) X(Debuff, 4) X(ActiveStand, 5)
CODEC_ENUM(eSkillType, int, E_SKILL_TYPE_LIST)

#define E_TARGET_TYPE_LIST(X) X(None, 0) X(Enemy, 1) X(Ally, 2) X(Self, 3)
CODEC_ENUM(eTargetType, int, E_TARGET_TYPE_LIST)

#define E_CONDITION_TO_USE_LIST(X) X(None, 0) X(BelowValue, 1)
CODEC_ENUM(eConditionToUse, int, E_CONDITION_TO_USE_LIST)

#define E_LEVEL_UP_INCREASE_TYPE_LIST(X)                                                                        \
    X(None, 0) X(StunDurationTimeIncrease, 1) X(DamageIncrease, 2) X(CoolTimeDecrease, 3)                       \
    X(TargetCountIncrease, 4) X(SkillDurationTimeIncrease, 5) X(AttackSpeedIncrease, 6) X(MaxHPIncrease, 7)     \
    X(DamageDecrease, 8) X(AttackDamageReduce, 9) X(HealAmountIncrease, 10) X(HealAmountPercentIncrease, 11)    \
    X(EnemyHitRateReduce, 12) X(HPReduceRate, 13) X(DamageReflectRate, 14) X(HPSteelRate, 15)                   \
    X(HitCriticalRateIncrease, 16) X(FixedDamage1Increase, 17) X(FixedDamage2Increase, 18)                      \
    X(MagicDamageIncreaseDurationTimeIncrease, 19) X(EnemyHasteDecreaseDurationTimeIncrease, 20)                \
    X(DefenceAndCoolTimeReduce, 21) X(AttackAndDefenceIncrease, 22)
CODEC_ENUM(eLevelUpIncreaseType, int, E_LEVEL_UP_INCREASE_TYPE_LIST)

// What one level raises, and how far.
struct LevelUpIncreaseInfo {
    eLevelUpIncreaseType increaseType = eLevelUpIncreaseType::None;
    float maxValue = 0;
};

class SkillData;
// The ready event: any number of subscribers, raised in subscription order. A subscriber is named by its
// owner so that a unit leaving the battle can take its handler off a hero skill that outlives it.
class SkillReadyEventHandler {
public:
    using Handler = std::function<void(SkillData*)>;
    void Subscribe(const void* owner, Handler handler);
    void Unsubscribe(const void* owner);
    void Raise(SkillData* skill);
    size_t Count() const { return handlers_.size(); }

private:
    std::vector<std::pair<const void*, Handler>> handlers_;
};

class SkillData : public SkillDataClass {
public:
    static constexpr int MAX_LEVEL_WITHOUT_LIMIT = 600;  // level cap of a skill without a level limit
    static constexpr float COOL_TIME_RECOMPUTE_PERIOD = 0.5f;  // battle seconds between recomputations
    static constexpr int INTERRUPT_TEST_FRAMES = 20;           // the interrupt is tested on every 20th frame

    // ---- definition (written by every pass)
    int atlas = 1;          // 1: UIManager spellIcon1, 2: spellIcon2
    std::string icon;       // sprite name in the atlas
    eSkillType skillType = eSkillType::Active;
    float coolTime = 0;
    float lastCoolTime = 0;  // cached effective cool time
    float costFactor = 1.0f;
    float baseDamageFactor = 1.5f;
    int targetCount = 1;
    float damagePerTarget = 1;
    float increaseValueFactor = 0.005f;
    float affectRange = 0;
    float affectRangeDamageFactor = 0;
    float durationTime = 0;
    float penetrationDamageFactor = 0;  // shown in texts only
    eDamageType damageType = eDamageType::None;
    eSkillEffectType skillEffectType = eSkillEffectType::None;
    float skillEffectValue = 0;
    float skillEffectDurationTime = 0;
    eSkillEffectType skillEffectType2 = eSkillEffectType::None;
    float skillEffectValue2 = 0;
    eSkillEffectType finishSkillEffectType = eSkillEffectType::None;  // declared, never set or read
    float finishSkillEffectValue = 0;
    eBuffType buffType = eBuffType::None;
    eTargetType targetType = eTargetType::Enemy;
    eTargetingType targetingType = eTargetingType::NearestEnemy;
    int bulletCount = 0;
    int limitLevel = 0;  // highest level; 0: none
    std::vector<LevelUpIncreaseInfo> levelUpIncreaseInfoList;
    eConditionToUse conditionToUse = eConditionToUse::None;  // declared, never set or read
    std::shared_ptr<BulletInfo> bi;  // built by the last pass

    // ---- battle
    engine::Ref<Unit> caster;  // the unit that owns it in the running battle
    eUnitID unitID = eUnitID::HeroAssassinStart;  // the caster's, part of the auto-cast key
    float sumTime = 0;                             // cool-down progress
    bool readySkill = false;
    int skillIndex = 0;  // slot in the owner's skill list
    bool queueingSkillToUse = false;
    float sumTimeForUpdateCoolTime = 0;
    bool needToUpdateCoolTime = true;
    float baseCoolTime = 0;  // the caster's Cooltime stat as last read
    SkillReadyEventHandler skillReadyEvent;
    std::string str, str2;  // scratch texts of the text builders
    std::string key;        // cached auto-cast key
    UserCharacterInfo* hero = nullptr;  // the owning hero record; none for monster skills
    bool canUpdate = true;

    SkillData() = default;
    // A hero's skill: the definition is filled at once; the roster then puts it at its start level.
    SkillData(UserCharacterInfo* owner, eSkillID id, int index);
    // A monster's skill for its battle unit; the roster sets its level right after.
    SkillData(eSkillID id, Unit* owner, int index);

    // ---- passes and casting (SkillCast.cpp)
    void SetAndUseSkill(Unit* casterUnit);  // the definition pass (none) or one cast
    eBulletType GetSkillBulletType() const;
    void SetDefinition() { SetAndUseSkill(nullptr); }

    // ---- cool-down cycle
    void SetCaster(Unit* unit);
    Unit* GetCaster() const;
    void SetBaseCoolTime();
    void BattleUpdate();
    float GetCoolTime();
    float GetJustCoolTime();
    static float GetMinCoolTime() { return 10; }
    void SetReadySkill();
    bool IsReady() const { return readySkill; }
    float GetCoolTimeRatio();
    int GetRemainTime();
    void SetUseSkill();
    void ResetSkill();
    void SetQueueingSkillToUse(bool on) { queueingSkillToUse = on; }
    bool GetQueueingSkillToUse() const { return queueingSkillToUse; }

    // ---- auto-cast preference, states, sound, looks
    const std::string& GetKey();
    bool IsAuto();
    void SetAuto(bool on);
    eUnitState GetCastingSkillState() const;
    eUnitState GetSkillState() const;
    void PlaySkillSound() const;
    widgets::Atlas* GetAtlas() const;
    const std::string& GetIcon() const { return icon; }
    eSkillType GetSkillType() const { return skillType; }
    eTargetingType GetTargetingType() const { return targetingType; }

    // ---- levels, growth and costs (SkillGrowth.cpp)
    int GetCurrentSkillLevel() const { return level; }
    int GetAdditionalSkillLevel() const;  // the owner's AllSkillLevelIncrease; 0 without owner
    int GetTotalSkillLevel() const { return level + GetAdditionalSkillLevel(); }
    void SetLevel(int newLevel);  // clamped to 0..limit (0..600 without limit); 0 changes nothing
    bool CanLevelUp(int increaseLevel) const;
    void DoIncreaseLevel(int increaseLevel);
    void Reset();  // level 1, or 0 for a passive skill
    bool IsExistLevelUpIncreaseType(eLevelUpIncreaseType type) const;
    float GetLevelUpIncreaseTypeMaxValue(eLevelUpIncreaseType type) const;
    float GetLevelUpIncreaseTypeValue(eLevelUpIncreaseType type) const;
    float GetSkillEffectValue() const { return GetSkillEffectValue(skillEffectType); }
    float GetSkillEffectValue(eSkillEffectType type) const;
    float GetDamageFactor() const;
    int64_t GetDamage() const;
    int GetDamagePercent(int unused = 0) const;
    float GetDurationTime() const;
    int GetTargetCount() const;
    int GetMaxTargetCount() const;
    int GetLevelPerIncreaseTargetCount() const;
    int64_t GetCost(int forLevel) const;           // gold price of reaching that level
    int64_t GetLevelUpCost(int n) const;           // price of the next n levels
    int64_t GetRefundAmount(int upToLevel) const;  // gold paid for levels 2..upToLevel (0: the current)
    int64_t GetTotalCost() const;                  // levels 1 .. level - 1
    int64_t GetTotalCost(int n) const;             // levels level .. level + n - 1

    // ---- texts (SkillText.cpp)
    std::string GetSkillName() const;
    std::string GetShortSkillDescription();
    std::string GetSkillDescription(int increaseLevel = 0);
    std::string GetToolTipSkillDescription(int increaseLevel = 0);
    std::string GetSkillTypeString() const;
    std::string GetLevelString() const;
    std::string GetCoolTimeString();
    std::string GetTargetString() const;
    std::string GetTargetTypeString() const;
    std::string GetTargetingTypeString() const;
    std::string GetDamageString() const;
    std::string GetDurationTimeString() const;
    std::string GetSkillDurationTimeString() const;
    std::string GetPenetrationDamageString() const;
    std::string GetDamageTypeString() const;
    std::string GetMaxLevelString() const;
    std::string GetAffectRangeString() const;
    std::string GetDamageInRangeString() const;
    std::string GetSkillEffectString(eSkillEffectType type);
    std::string GetSkillEffectTypeString(eSkillEffectType type) const;
    std::string GetSkillEffectDurationTimeString() const;
    std::string GetAdditionEffectString();
    std::string GetWhenLevelUpString();
    std::string GetWhenLevelUpTypeString(const LevelUpIncreaseInfo& info) const;
    bool IsPenetrationSkill() const { return GetSkillBulletType() == eBulletType::FlyToDirection; }

private:
    void Defaults();
    void SetAndUseSkillDirect(Unit* c);
    void SetAndUseSkillFlyToGoal(Unit* c);
    void SetAndUseSkillFlyToDirection(Unit* c);
    void SetAndUseSkillDelayDirect(Unit* c);
    void SetAndUseSkillBullet(Unit* c);
    bool WriteDefinition();  // the id's row and its server- and raid-dependent values; false: no row
};
