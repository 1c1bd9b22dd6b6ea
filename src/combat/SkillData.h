#pragma once
// One skill of a hero: what the hero roster and the hero growth rules need of it so far (its id, level,
// slot, kind, level limit and level-up price). The battle definition and casting are added with the
// combat units.
#include <cstdint>

#include "codec/Json.h"
#include "combat/eTargetingType.h"
#include "combat/eUnitState.h"
#include "server/SaveRecords.h"

class Unit;
class UserCharacterInfo;

#define E_SKILL_TYPE_LIST(X) X(Active, 0) X(ActiveDebuff, 1) X(Passive, 2) X(Buff, 3) X(Debuff, 4) X(ActiveStand, 5)
CODEC_ENUM(eSkillType, int, E_SKILL_TYPE_LIST)

class SkillData : public SkillDataClass {
public:
    static constexpr int MAX_LEVEL_WITHOUT_LIMIT = 600;  // level cap of a skill without a level limit

    eSkillType skillType = eSkillType::Active;
    float costFactor = 1.0f;  // multiplier of the level-up price
    int limitLevel = 0;       // highest level; 0: none
    int skillIndex = 0;       // slot in the owner's skill list
    UserCharacterInfo* hero = nullptr;  // the owning hero record; none for monster skills
    eTargetingType targetingType = eTargetingType::NearestEnemy;

    SkillData() = default;
    // A hero's skill: the definition is filled at once; the level stays 0 until a saved level is applied.
    SkillData(UserCharacterInfo* owner, eSkillID id, int index);

    // Writes the id's definition into the record (values that depend on the server group are read anew).
    void SetDefinition();

    int GetCurrentSkillLevel() const { return level; }
    int GetAdditionalSkillLevel() const;  // the owner's AllSkillLevelIncrease; 0 without owner
    int GetTotalSkillLevel() const { return level + GetAdditionalSkillLevel(); }
    eSkillType GetSkillType() const { return skillType; }
    eTargetingType GetTargetingType() const { return targetingType; }

    // ---- in battle (the casting routines come with the skills; a unit's skill lists stay empty until then)
    // The casting state and the animation state of the skill's slot: 0, 1 or any other.
    eUnitState GetCastingSkillState() const;
    eUnitState GetSkillState() const;
    void SetAndUseSkill(Unit* caster);  // casts the skill from the caster
    void BattleUpdate() {}              // the skill's cool-down step

    void SetLevel(int newLevel);  // clamped to 0..limit (0..600 without limit); 0 changes nothing
    bool CanLevelUp(int increaseLevel) const;
    void DoIncreaseLevel(int increaseLevel);
    void Reset();  // level 1, or 0 for a passive skill

    int64_t GetCost(int forLevel) const;          // gold price of reaching that level
    int64_t GetLevelUpCost(int n) const;          // price of the next n levels
    int64_t GetRefundAmount(int upToLevel) const;  // gold paid for levels 2..upToLevel (0: the current)
    int64_t GetTotalCost() const;                 // levels 1 .. level - 1
    int64_t GetTotalCost(int n) const;            // levels level .. level + n - 1
};
