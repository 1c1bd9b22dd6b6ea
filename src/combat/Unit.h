#pragma once
// One fighter of a battle, hero or monster: a component of a pooled unit object that the roster spawns and
// steps once per fixed battle step. Its kinds (Melee, Mage, Range) decide the hit of a normal attack.
//
// Sections: start and step with the state machine (Unit.cpp), stats (UnitStats.cpp), damage and healing
// with the effects aimed at it (UnitDamage.cpp), death and stage rewards (UnitDeath.cpp).
//
// The attack clip's "attack" frame calls the hit, the clip's end finishes the attack: the animator is
// advanced inside the unit's own step, so every hit lands inside the roster step.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/eUnitLevelType.h"
#include "battle/eUnitTeam.h"
#include "combat/BulletInfo.h"
#include "combat/eCombatTextType.h"
#include "combat/eDamageType.h"
#include "combat/eEffectContainerType.h"
#include "combat/eSkillEffectType.h"
#include "combat/eSkillID.h"
#include "combat/eUnitID.h"
#include "combat/eUnitState.h"
#include "core/UnitVocabulary.h"
#include "engine/GameObject.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "items/eStatType.h"
#include "server/WireEnums.h"

namespace engine {
class GameObject;
class SpriteAnimator;
class SpriteRenderer;
class Transform;
}  // namespace engine
class HPBar;
class PoolingObjectInfo;
class SkillData;
class UserCharacterInfo;

class Unit : public engine::Behaviour {
public:
    static constexpr float ORG_SCALE = 1.2f;
    static constexpr float DEALY_FOR_AUTO_WALK = 0.6f;
    static constexpr float ENEMY_DEALY_FOR_AUTO_WALK = 0.6f;
    static constexpr float FOLLOW_DELAY = 0.5f;
    static constexpr int STATE_COUNT = static_cast<int>(eUnitState::MAX);

    // ---- who it is
    eUnitID unitID = eUnitID::HeroAssassinStart;
    eUnitTeam unitTeam = eUnitTeam::Ally;
    eUnitPosition unitPosition = eUnitPosition::None;
    eUnitLevelType unitLevelType = eUnitLevelType::Normal;
    UserCharacterInfo* characterInfo = nullptr;  // the hero record; none for monsters
    std::shared_ptr<PoolingObjectInfo> poi;      // the pooled object it lives on
    engine::Vector2 initPos;                     // start position, the home a melee unit returns to
    int hashCode = 0;                            // identity for the combat text

    // ---- stats (monsters store them; heroes read their record)
    std::array<int64_t, 4> statLongValue{};
    std::array<float, 13> statFloatValue{};  // percent, cell = eStatType value - 4
    std::array<double, 14> buffFactorValue{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // never filled
    int diffLevel = 0;
    float prevCoolTime = 0;
    float baseAttackSpeed = 0, currentAttackSpeed = 0;
    int64_t maxHP = 0, curHP = 0;

    // ---- state
    eUnitState unitState = eUnitState::IDLE;
    eUnitState currentPlayState = eUnitState::NONE;
    float sumTimeForAttack = 0;  // battle seconds since the last attack ended
    bool readyToBattle = false;  // false until the spawn effect has ended
    engine::Ref<Unit> target;
    float velocity = 9;
    float defaultAttackRange = 1;
    float searchRange = 0;
    engine::Vector2 moveGoalPos;
    bool forceMove = false;
    bool isWalkable = false;
    engine::Vector2 lastPos;
    bool isLeader = false, needToFollow = false, canAutoWalk = false;
    float sumTimeForAutoWalk = 0, sumTimeForFollow = 0, sumTimeForCannotAttack = 0;

    // ---- skills and the effects aimed at the unit
    std::vector<std::shared_ptr<SkillData>> skillList;
    std::deque<std::shared_ptr<SkillData>> skillQueue;
    std::vector<std::shared_ptr<SkillData>> readySkillList;
    std::shared_ptr<SkillData> currentSkill;
    std::vector<BulletInfo::Ptr> bulletList;

    // ---- presentation
    engine::Ref<engine::GameObject> model, character;
    engine::Ref<engine::SpriteAnimator> animator;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SpriteRenderer> selectRing;
    engine::Ref<engine::GameObject> trail;
    engine::Ref<engine::GameObject> hpBarPos;
    engine::Vector3 orgHpBarPos;
    engine::Ref<HPBar> hpBar;
    engine::Ref<engine::GameObject> headEffectContainer, bodyEffectContainer;
    float orgScale = ORG_SCALE;
    engine::Color color = engine::Color::white();
    engine::Color orgColor = engine::Color::white();
    engine::Color chillingColor{0.6039216f, 0.72156864f, 1, 1};
    engine::Color damageColor{1, 0, 0, 1};
    float damageEffectTime1 = 0.05f, damageEffectTime2 = 0.03f, damageEffectTime = 0;
    engine::Color selectRingColor = engine::Color::white();
    std::array<float, STATE_COUNT> clipFPS{};
    std::string attackSound;  // a mage's shot sound
    BulletInfo::Ptr bi;       // a mage's shot template
    float effectScale = ORG_SCALE;

    // ---- virtual operations, in slot order
    virtual void Init();
    virtual void ProcessAttack() {}
    virtual void ProcessSkill1();
    virtual void ProcessSkill2();
    virtual void ProcessSkill3();
    virtual void OnFinishAttack();

    // ---- step and state machine
    void BattleUpdate();
    void SetCurState(eUnitState state);
    void PlayAni(eUnitState state);

    // ---- queries
    bool IsAlly() const { return unitTeam == eUnitTeam::Ally; }
    bool IsEnemy() const { return unitTeam == eUnitTeam::Enemy; }
    bool IsHero() const { return unitLevelType == eUnitLevelType::Hero; }
    bool IsRaidBoss() const { return unitID == eUnitID::Kensai; }
    bool IsRaid() const;
    bool IsMelee() const { return GetUnitClass() == eUnitClass::Melee; }
    bool IsMage() const { return GetUnitClass() == eUnitClass::Mage; }
    bool IsRange() const { return GetUnitClass() == eUnitClass::Range; }
    virtual eUnitClass GetUnitClass() const { return eUnitClass::Melee; }
    eUnitJob GetJob() const { return Util::GetUnitJob(unitID); }
    bool IsAlive() const { return curHP > 0; }
    bool IsDead() const { return curHP <= 0; }
    bool IsCompletedDead() const { return unitState == eUnitState::DEAD; }
    bool IsStageBoss() const;  // the stage boss of the current stage

    // ---- place, movement, targeting
    engine::Vector2 GetCurPos() const;
    engine::Vector2 GetHitPos() const { return GetCurPos(); }
    engine::Vector2 GetHeadPos() const;
    void SetCurPos(engine::Vector3 pos);
    void DoMove(engine::Vector2 pos, bool forceMove);
    void SetTarget(Unit* newTarget, bool force);
    bool IsTargetIsNull(bool searchTargetIsNull);
    Unit* GetEnemy();
    Unit* GetRandomTarget();
    float GetAttackRange() const { return defaultAttackRange; }
    bool IsTargetInAttackRange() const;
    bool CanAttack();
    bool CanUseSkill() const { return !skillQueue.empty() || currentSkill != nullptr; }
    void ResetAttackSumTime() { sumTimeForAttack = 0; }
    bool IsAtHome() const;

    // ---- scale and presentation
    void SetOrgScale(float s);
    void SetScale(float s);
    float GetScale() const;
    void SetEffectScale(float s);
    engine::Routine coUpdateScale(float duration, float toScale);
    void SetShow(bool show);
    void ShowSelected(bool show);
    void SetSelectRingColor(engine::Color c) { selectRingColor = c; }
    void SetDepth(int depth);
    bool IsFlip() const;
    void Picking();
    void StopProcess();
    engine::GameObject* GetEffectContainer(eEffectContainerType type) const;

    // ---- stats
    int64_t GetStatLongValue(eStatType stat);
    float GetStatFloatValue(eStatType stat);
    float GetStatFloatValuePercent(eStatType stat) { return GetStatFloatValue(stat) * 100; }
    void SetStatLongValue(eStatType stat, int64_t v) { statLongValue[static_cast<int>(stat)] = v; }
    void SetStatFloatValue(eStatType stat, float v);
    void SetStat(bool applyStorng);
    void SetBaseAttackSpeed();
    float GetBaseAttackSpeed();
    float GetAttackSpeed();
    float GetAttackSpeedFps();
    static int GetAliveCountPenaltyPercentage();
    static float GetStaminaBuffFactor();
    static int GetEnemyHeroStatBuffPercentage();
    static float GetMyAllyPenaltyRate();

    // ---- damage, healing and the effects aimed at the unit
    void SetDamage(Unit* attacker, eDamageType damageType, int64_t damage, eSkillEffectType skillEffectType,
                   float skillEffectValue, float ignoreArmorRate, float fixedDamageRate);
    void SetPureDamage(Unit* attacker, eDamageType damageType, int64_t damage);
    void SetPureDamage2(Unit* attacker, eDamageType damageType, int64_t damage);
    int64_t GetAttack();
    bool CanEvade(Unit* attacker);
    bool CanStun() const;
    bool IsStunNow();
    float GetDebuffDuration(float time, bool isStun);
    void AddBullet(const BulletInfo::Ptr& record) { bulletList.push_back(record); }
    void RemoveBullet(const BulletInfo* record);
    bool IsExistEffect(eSkillEffectType type) const;
    float GetEffectValue(eSkillEffectType type) const;
    void RemoveDebuff();
    engine::Routine coStartDotHeal(engine::Ref<Unit> caster, float healPercent, int duration);
    void SetHP(int64_t hp);
    void UpdateHp(int64_t increase);
    float GetHPRatio() const;
    bool IsMaxHp() const { return curHP == maxHP; }

    // ---- weapon enchant abilities (a hero's weapon; none for monsters)
    bool IsAbilitySplash() const;
    bool IsAbilityFrozen() const;
    bool IsAbilityPiercing() const;
    bool CanFireSplash() const;
    bool CanFireFrozen() const;
    bool CanFirePiercing() const;
    float GetWeaponAbilityValue() const;
    int GetWeaponAbilityPercentage() const;
    engine::Vector2 GetFirePos(eUnitState state) const;

    // ---- skills (UnitSkills.cpp)
    void SetSkillList();
    void AddSkill(eSkillID skillID, int level);
    int GetEnemySkillLevel() const;
    void AddNewSkill();
    void Skill_skillReadyEvent(SkillData* skill);
    void CastSkill(SkillData* skill);
    void SetUseSkill();
    void AddReadySkill(SkillData* skill);
    void RemoveReadySkill(SkillData* skill);
    void ClearReadySkill();
    void UpdateReadySkillList();

    // ---- death
    void ProcessDie(bool doReward);
    engine::Routine coProcessDie(bool doReward);
    void ProcessDieImmediately();
    void Remove();
    void DoReward();
    void DoDropItem();
    void DoRewardSilver();

protected:
    void OnAnimationEvent(const std::string& eventText);
    void OnAnimationCompleted();

private:
    void AdoptSkill(const std::shared_ptr<SkillData>& skill);  // a hero record's skill joins the list
    std::shared_ptr<SkillData> Owned(SkillData* skill) const;  // the list's shared handle of a skill
    void SubscribeReady(SkillData& skill);
    void UnsubscribeSkills();
    void DoIdle();
    void DoMoveStep();
    void DoReturn();
    void DoAttack();
    void DoUseSkill();
    void DoFlip();
    void UpdateHitFlash(float dt);
    engine::Routine coSpawnEffect();
    void RefreshHPBar(bool show);
    bool IsInvincibleTo(bool physical) const;  // an invincibility effect blocks hits of that kind
    void TakePureLoss(int64_t loss);           // HP down by a loss already capped at the HP left
    // The hit's number over the unit; not for world-map dungeon teammates' heroes that are not the player's.
    void ShowHitText(const Unit* attacker, eCombatTextType textType, eDamageType damageType, int64_t shown);
    int HeroWeaponAbility() const;  // the weapon's eItemAbility value; 0 without one
    bool removed_ = false;
};
