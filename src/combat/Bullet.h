#pragma once
// The behaviour of one live projectile, mark or ground area on a pooled object: start delay, flight by
// its travel type, hit test, damage and area damage, the finishing effects, the mark it leaves on what it
// damages, the ground areas' ticks, and its end (exactly once). Every timer runs on the battle step.
#include <memory>
#include <vector>

#include "combat/BulletInfo.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class SpriteAnimator;
class SpriteRenderer;
}  // namespace engine
class PoolingObjectInfo;
class Unit;

class Bullet : public engine::Behaviour {
public:
    static constexpr float MAX_LIFE_TIME = 30;  // battle seconds a fired projectile lives at most

    BulletInfo::Ptr bi;
    engine::Ref<engine::GameObject> trail;
    bool hitted = false;
    engine::Vector2 firedPos;
    float autoDestroyTime = 0;
    std::vector<engine::Ref<Unit>> damagedUnit;
    bool playedBulletAni = false;
    engine::Ref<engine::SpriteAnimator> animator;
    engine::Ref<engine::SpriteRenderer> sprite;
    bool fired = false;
    engine::Vector2 goalPos;
    std::shared_ptr<PoolingObjectInfo> poi;
    float sumTimeForDelayFire = 0, sumTimeForPlay = 0, sumTime = 0, sumTimeForCurve = 0;
    float sumTimeForAutoDestroy = 0, sumTimeForDestroy = 0, delayDestroyTime = 0;

    void Init(BulletInfo::Ptr info);
    void BattleUpdate();
    void StartFire();
    void DoDestroy();
    bool IsEnded() const { return ended_; }

    void SetDamage();  // the hit: by sprite or by effect
    void SetDamage(Unit* target, Unit* attacker, eDamageType damageType, int64_t damage, float fixedDamage);
    int64_t GetTotalDamage(Unit* target, float affectRangeDamageFactor) const;
    engine::Vector2 GetTargetPos() const;
    engine::Vector2 GetGoalPos() const;
    engine::Vector2 GetCurPos() const { return pos_; }
    void SetCurPos(float x, float y, float z);
    void Rotate();
    void PlaySound();

private:
    bool IsSprite() const;
    void UpdateBullet(float dt);
    void UpdateEffect(float dt);
    bool MoveToGoal(float dt, float passedDot);  // true when it passed or reached the aim point
    void FlyLine(float dt, bool endFarFromAttacker);
    void CurveStep(float dt);
    void SetDamageByBullet();
    void SetDamageByEffect();
    void HitAround(Unit* target, bool withFixed);
    void RunFinishEffect(engine::Vector2 pos);
    void RunJustFinishEffect(engine::Vector2 pos);
    void RunAfterDamageEffect(Unit* target);
    void ShowEffectAt(const std::shared_ptr<Effect>& effect, engine::Vector2 pos);
    void MarkAround(eEffectType mark, eSkillEffectType carried, bool stunDuration);
    void OnClipCompleted();
    engine::Routine coGroundArea();

    engine::Vector2 pos_;
    bool ended_ = true;
};
