/*
 * Carries one projectile from Init to its single end in DoDestroy. BattleUpdate waits out the
 * start delay, calls StartFire once, then hands each battle step to UpdateBullet or UpdateEffect,
 * depending on the prefab type in the record bi. Those move the projectile and bring hits to the
 * SetDamage overloads, which damage units and launch marks and finishing effects as new
 * projectiles through BulletManager. Two flags steer this: hitted stops further flight, while
 * ended_ blocks further updates and a second end. Init must run first, since nearly everything
 * reads bi.
 */
#include "combat/Bullet.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "combat/BulletManager.h"
#include "combat/EffectManager.h"
#include "combat/Unit.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/UtilNumber.h"
#include "engine/GameObject.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

GameManager* Game() { return GameManager::Instance(); }

float Dot(engine::Vector2 a, engine::Vector2 b) { return a.x * b.x + a.y * b.y; }

// A zero vector comes back as zero instead of dividing by zero; the arrival tests below rely on
// its dot product then being 0.
engine::Vector2 Normalized(engine::Vector2 v) {
    const float m = v.Magnitude();
    return m > 0 ? v * (1.0f / m) : engine::Vector2{};
}

// Compares the squared length, so anything shorter than about 0.00001 counts as zero. Init uses
// this to read a zero position in the record as "not given".
bool IsZero(engine::Vector2 v) { return Dot(v, v) < 1e-10f; }

bool Living(Unit* u) { return u && u->IsAlive(); }

}  // namespace

// Any prefab type other than Bullet takes the effect path, which has its own timers and its own
// way of hitting.
bool Bullet::IsSprite() const { return bi->gpt == eGamePrefabType::Bullet; }

void Bullet::SetCurPos(float x, float y, float z) {
    pos_ = {x, y};
    // Effects are held at z -5 whatever depth the caller passes. pos_ keeps only x and y, and all
    // distance tests work on it.
    if (bi && bi->gpt == eGamePrefabType::Effect) z = -5;
    if (engine::GameObject* go = gameObject()) go->transform().SetLocalPosition({x, y, z});
}

// Two goals are in play: bi->goalPos in the record and the member goalPos set at launch. A living
// target is followed, a dead one leaves the shot heading for the member goalPos, and without a
// target object the record's point is used. A FlyToDirection shot ignores the target altogether.
engine::Vector2 Bullet::GetTargetPos() const {
    if (bi->bulletType == eBulletType::FlyToDirection) return bi->targetPos;
    Unit* t = bi->target.get();
    if (!t) return bi->goalPos;
    if (t->curHP <= 0) return goalPos;
    return t->GetCurPos();
}

// Unlike GetTargetPos, this falls back to the member goalPos both for a dead target and for a
// missing one.
engine::Vector2 Bullet::GetGoalPos() const {
    Unit* t = bi->target.get();
    return Living(t) ? t->GetCurPos() : goalPos;
}

// ---- start

void Bullet::Init(BulletInfo::Ptr info) {
    bi = std::move(info);
    damagedUnit.clear();
    fired = hitted = playedBulletAni = false;
    // ended_ is true by default and cleared here, so BattleUpdate does nothing on an object that
    // has not been through Init or has already ended.
    ended_ = false;
    autoDestroyTime = 0;
    sumTimeForDelayFire = sumTimeForPlay = sumTime = sumTimeForCurve = 0;
    sumTimeForAutoDestroy = sumTimeForDestroy = delayDestroyTime = 0;
    pos_ = bi->initPos;

    Unit* t = bi->target.get();
    if (bi->bulletType == eBulletType::FlyToGoal || bi->bulletType == eBulletType::CurveToGoal) {
        // A goal given in the record wins over the target's position. This has to be read before
        // the last line of Init overwrites bi->goalPos.
        if (!IsZero(bi->goalPos)) goalPos = bi->goalPos;
        else if (t) goalPos = t->GetCurPos();
    } else if (bi->bulletType == eBulletType::DelayDamage) {
        SetCurPos(bi->initPos.x, bi->initPos.y, 0);
        // DoDestroy cancels the pending hit by this same name, so the two strings must stay equal.
        Invoke("SetDamage", bi->delayDamageTime, [this] { SetDamage(); });
        return;
    } else {
        goalPos = GetTargetPos();
    }
    firedPos = bi->initPos;

    if (IsSprite()) {
        animator = gameObject()->GetComponent<engine::SpriteAnimator>();
        sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
        if (engine::SpriteAnimator* a = animator.get()) {
            // In manual mode the clip moves on only through the Advance call in UpdateBullet,
            // which lets a battle pause freeze it. The completion callback captures this object,
            // so DoDestroy drops it before the object goes back to the pool.
            a->SetUpdateMode(engine::SpriteAnimator::UpdateMode::Manual);
            a->onFrameEvent = nullptr;
            a->onClipCompleted = [this] { OnClipCompleted(); };
        }
        // The sprite stays invisible during the start delay; StartFire turns it white when it
        // plays the clip.
        if (engine::SpriteRenderer* s = sprite.get()) s->color = engine::Color::clear();
        if (engine::GameObject* tr = trail.get()) tr->SetActive(bi->showTrail);
        gameObject()->transform().SetLocalScale({bi->bulletScale, bi->bulletScale, 1});
    }
    // Without a parent, a Direct shot appears at its goal and the others at the firing point. With
    // a parent the transform is left alone and only pos_ is taken from the parent's world
    // position, so that range tests have a centre.
    if (!bi->parentTransform) {
        if (bi->bulletType == eBulletType::Direct && !IsZero(goalPos)) SetCurPos(goalPos.x, goalPos.y, 0);
        else SetCurPos(firedPos.x, firedPos.y, 0);
    } else if (engine::GameObject* parent = bi->parentTransform.get()) {
        const engine::Vector3 p = parent->transform().position();
        pos_ = {p.x, p.y};
    }
    // Comes after the bulletScale step, so a given initScale replaces it.
    if (!(bi->initScale == engine::Vector3{})) gameObject()->transform().SetLocalScale(bi->initScale);
    if (bi->finishTime > 0) autoDestroyTime = bi->finishTime + 0.5f;
    if (!(bi->initRotate == engine::Vector3{})) gameObject()->transform().SetLocalEulerAngles(bi->initRotate);
    // Needs pos_ and goalPos to be settled already. Rotate resets the rotation, so it also
    // overrides initRotate, unless rotationOnFire makes it return at once.
    if (bi->canRotate) Rotate();
    // Remembers where the target stood at launch; GetTargetPos uses this point if the target
    // object is later gone.
    if (t) bi->goalPos = t->GetCurPos();
}

void Bullet::BattleUpdate() {
    if (ended_) return;
    const float dt = Game()->GetDeltaTime(true);
    if (!fired) {
        // The step that fills the delay does not fire yet. With a delay of 0.5 and steps of 0.25,
        // steps one and two add time, step three fires and step four is the first to move. A delay
        // of 0 fires on the first step.
        if (sumTimeForDelayFire < bi->startDelayTime) {
            sumTimeForDelayFire += dt;
            return;
        }
        StartFire();
        return;
    }
    // sumTime counts from firing, not from Init, so the start delay does not use up the life
    // limit.
    if (sumTime >= MAX_LIFE_TIME) {
        DoDestroy();
        return;
    }
    sumTime += dt;
    if (IsSprite()) UpdateBullet(dt);
    else UpdateEffect(dt);
}

void Bullet::StartFire() {
    fired = true;
    Unit* t = bi->target.get();
    switch (bi->skillEffectType) {
        case eSkillEffectType::Clean:
            if (t) t->RemoveDebuff();
            break;
        case eSkillEffectType::BloodLust:
        case eSkillEffectType::Gigantic:
            // These coroutines run on the target unit, not on this object, so the
            // StopAllCoroutines in DoDestroy does not cut them short.
            if (t) t->StartCoroutine(t->coUpdateScale(bi->finishTime, bi->skillEffectType == eSkillEffectType::Gigantic ? 0.2f : 0.1f));
            break;
        case eSkillEffectType::DotHeal:
            // The duration is rounded up to whole seconds: a finishTime of 2.5 heals for 3.
            if (t)
                t->StartCoroutine(t->coStartDotHeal(bi->attacker, bi->skillEffectValue,
                                                    static_cast<int>(std::ceil(bi->finishTime))));
            break;
        case eSkillEffectType::Blessing:
        case eSkillEffectType::PoisonCloud:
        case eSkillEffectType::HellGate:
        // This coroutine belongs to the projectile itself, so the area stops ticking as soon as
        // DoDestroy runs.
        case eSkillEffectType::BloodArea: StartCoroutine(coGroundArea()); break;
        default:
            if (IsSprite()) {
                if (engine::SpriteRenderer* s = sprite.get()) s->color = engine::Color::white();
                if (engine::SpriteAnimator* a = animator.get()) a->Play(bi->ani);
            }
            break;
    }
}

// ---- sprite projectiles

void Bullet::UpdateBullet(float dt) {
    if (hitted) return;
    if (engine::SpriteAnimator* a = animator.get()) {
        // The clip advances by engine time while flight uses the battle step dt. A clip that
        // completes in here reaches OnClipCompleted, which may end the projectile, hence the check
        // that follows.
        a->Advance(Game()->IsPause() ? 0 : engine::Time::deltaTime());
        if (ended_ || hitted) return;
    }
    if (bi->realTimeRotate) Rotate();
    if (bi->finishTime > 0) {
        if (bi->destroyWhenTargetDead) {
            Unit* a = bi->attacker.get();
            Unit* t = bi->target.get();
            // A shot whose target reference is empty is judged by its attacker alone. The test
            // applies only to records with a finishTime above 0.
            if (!Living(a) || (bi->target && !Living(t))) {
                DoDestroy();
                return;
            }
        }
        if (sumTimeForPlay < autoDestroyTime) {
            const bool before = sumTimeForPlay < bi->finishTime;
            sumTimeForPlay += dt;
            if (before && sumTimeForPlay >= bi->finishTime && !hitted) {
                if (Unit* t = bi->target.get()) {
                    SetDamage(t, bi->attacker.get(), bi->damageType, bi->damage, bi->fixedDamage);
                    HitAround(t, false);
                }
                hitted = true;
            }
        }
        if (sumTimeForPlay >= autoDestroyTime) {
            DoDestroy();
            return;
        }
    }
    switch (bi->bulletType) {
        case eBulletType::FlyToGoal:
            // Once the shot has arrived it stays in place while its finishing clip plays; moving
            // on would count as arriving again.
            if (playedBulletAni) break;
            if (MoveToGoal(dt, 0.0f)) SetDamageByBullet();
            break;
        case eBulletType::FlyToDirection:
            if (!playedBulletAni) FlyLine(dt, false);
            break;
        case eBulletType::CurveToGoal: CurveStep(dt); break;
        default: break;
    }
}

// Moves towards the aim point; true once within 0.1 of the goal (or past the aim point, snapped to it).
bool Bullet::MoveToGoal(float dt, float passedDot) {
    const engine::Vector2 goal = GetGoalPos();
    if ((goal - pos_).Magnitude() <= 0.1f) return true;
    const engine::Vector2 aim = GetTargetPos();
    const engine::Vector2 dir = Normalized(aim - pos_);
    engine::Vector2 next = pos_ + dir * (bi->velocity * dt);
    // Detects overshoot. From x = 0 with the aim at 1, velocity 20 and a step of 0.1, next is 2;
    // the aim then lies behind, the dot product is -1, and the shot snaps to the goal. Landing
    // exactly on the aim gives 0, which also counts.
    if (Dot(Normalized(aim - next), dir) <= passedDot) next = goal;
    SetCurPos(next.x, next.y, 0);
    return (goal - pos_).Magnitude() <= 0.1f;
}

// Flies straight: the direction is worked out on the first step if the record has none, then kept
// in the record. Piercing effects end when more than 20 units from the attacker's present position
// or when the attacker is gone; sprites instead stop testing for hits at maxFlyDistance from the
// firing point.
void Bullet::FlyLine(float dt, bool endFarFromAttacker) {
    if (IsZero(bi->flyDirection)) bi->flyDirection = Normalized(GetTargetPos() - pos_);
    const engine::Vector2 next = pos_ + bi->flyDirection * (bi->velocity * dt);
    SetCurPos(next.x, next.y, 0);
    if (endFarFromAttacker) {
        Unit* a = bi->attacker.get();
        if (!a || (a->GetCurPos() - pos_).Magnitude() > 20) {
            hitted = true;
            DoDestroy();
            return;
        }
    } else if ((pos_ - firedPos).Magnitude() >= bi->maxFlyDistance) {
        return;
    }
    Unit* attacker = bi->attacker.get();
    if (!attacker) return;
    for (Unit* u : UnitManager::Instance()->GetEnemies(attacker)) {
        if ((u->GetHitPos() - pos_).Magnitude() >= bi->affectRange) continue;
        // The shot can overlap the same unit for many steps; damagedUnit limits each unit to one
        // hit per flight.
        const bool already = std::any_of(damagedUnit.begin(), damagedUnit.end(), [u](const engine::Ref<Unit>& r) { return r.get() == u; });
        if (already) continue;
        damagedUnit.emplace_back(u);
        SetDamage(u, attacker, bi->damageType, bi->damage, bi->fixedDamage);
        if (ended_) return;
    }
}

void Bullet::CurveStep(float dt) {
    sumTimeForCurve = std::clamp(sumTimeForCurve + dt, 0.0f, bi->timeToGoal);
    const float t = std::min(1.0f, sumTimeForCurve / bi->timeToGoal * Game()->GetGameSpeed());
    const engine::Vector2 p0 = firedPos, p2 = GetTargetPos();
    const engine::Vector2 u = Normalized(p2 - p0);
    float h = bi->curveHeight;
    if (Unit* a = bi->attacker.get(); a && a->GetCurPos().y < p2.y) h += 1;
    // The control point lies 1/2.7 of the way along the line and is raised by h. From (0,0) to
    // (5.4,0) with height 2 and the attacker level with the goal, it is (2,2). Shooting at a
    // higher goal adds 1 to the height.
    const engine::Vector2 p1 = p0 + u * ((p2 - p0).Magnitude() / 2.7f) + engine::Vector2{0, h};
    const engine::Vector2 next = Util::Bezier(t, p0, p1, p2);
    // The heading runs from the old position to the next one, so it must be taken before
    // SetCurPos. The factor turns radians into degrees.
    const float angle = std::atan2(next.y - pos_.y, next.x - pos_.x) * 57.29578f;
    gameObject()->transform().SetLocalEulerAngles({0, 0, angle - bi->initAngle});
    SetCurPos(next.x, next.y, 0);
    if (sumTimeForCurve >= bi->timeToGoal) {
        if (IsSprite()) SetDamageByBullet();
        else {
            hitted = true;
            SetDamage();
            DoDestroy();
        }
    }
}

void Bullet::OnClipCompleted() {
    // For a Direct shot the end of the clip is the moment of the hit. With a finishAni, the call
    // made when the finishing clip completes finds playedBulletAni set and ends the projectile.
    if (bi->bulletType == eBulletType::Direct || !bi->finishAni.empty()) SetDamageByBullet();
}

void Bullet::SetDamageByBullet() {
    if (!IsSprite() || ended_) return;
    // Timed sprites other than curve shots get their damage from the finishTime check in
    // UpdateBullet, so arriving or completing a clip must not hit a second time.
    if (!(bi->bulletType == eBulletType::CurveToGoal || bi->finishTime <= 0)) return;
    if (!bi->finishAni.empty()) {
        if (engine::SpriteAnimator* a = animator.get()) a->Play(bi->finishAni);
        if (playedBulletAni) {
            DoDestroy();
            return;
        }
    }
    if (Unit* t = bi->target.get()) {
        SetDamage(t, bi->attacker.get(), bi->damageType, bi->damage, bi->fixedDamage);
        HitAround(t, false);
        if (bi->finishEffect) BulletManager::Instance()->CreateBullet(bi->finishEffect->GetBulletInfo());
    }
    // hitted is left false here on purpose of the clip: UpdateBullet stops advancing the animation
    // once hitted is set, and the finishing clip would then never complete.
    playedBulletAni = true;
    if (bi->finishAni.empty()) DoDestroy();
}

// Every living unit of the target's team other than the target, strictly within the area, takes its share.
void Bullet::HitAround(Unit* target, bool withFixed) {
    // A range of 0 means a single-target hit. Otherwise neighbours take a scaled share: damage 200
    // with a factor of 0.5 gives 100. Fixed damage is scaled the same way, but only for effects,
    // since sprite hits pass withFixed as false.
    if (bi->affectRange <= 0) return;
    Unit* attacker = bi->attacker.get();
    for (Unit* u : UnitManager::Instance()->GetInRangeSameTeamUnit(target, bi->affectRange)) {
        SetDamage(u, attacker, bi->damageType, GetTotalDamage(u, bi->affectRangeDamageFactor),
                  withFixed ? bi->fixedDamage * bi->affectRangeDamageFactor : 0);
    }
}

// ---- effect projectiles

void Bullet::UpdateEffect(float dt) {
    // Both end timers come before the hitted check, because an effect that has already hit still
    // has to stay visible for a while and then end.
    if (autoDestroyTime > 0) {
        sumTimeForAutoDestroy += dt;
        if (sumTimeForAutoDestroy >= autoDestroyTime) {
            DoDestroy();
            return;
        }
    }
    if (delayDestroyTime > 0) {
        sumTimeForDestroy += dt;
        if (sumTimeForDestroy >= delayDestroyTime) {
            DoDestroy();
            return;
        }
    }
    if (hitted) return;
    if (bi->rotationOnFire) {
        engine::Vector3 e = gameObject()->transform().localEulerAngles();
        // One full turn takes 0.2 seconds of battle time; a step of 0.05 adds 90 degrees.
        e.z += dt / 0.2f * 360;
        gameObject()->transform().SetLocalEulerAngles(e);
    }
    switch (bi->bulletType) {
        case eBulletType::Direct:
            hitted = true;
            // With destroyAfterEffect the hit is left to RunJustFinishEffect, which DoDestroy
            // calls at the end of the effect's life.
            if (!bi->justEffect && !bi->destroyAfterEffect) SetDamage();
            if (delayDestroyTime == 0 && !ended_) delayDestroyTime = bi->finishTime > 0 ? bi->finishTime + 0.5f : 2;
            break;
        case eBulletType::FlyToGoal: {
            const engine::Vector2 aim = GetTargetPos();
            bi->flyDirection = Normalized(aim - pos_);
            const engine::Vector2 next = pos_ + bi->flyDirection * (bi->velocity * dt);
            SetCurPos(next.x, next.y, 0);
            // A straight overshoot gives a dot product near -1. An exact landing gives a zero
            // vector and a dot product of 0, so it needs the separate IsZero test.
            if (Dot(Normalized(aim - next), bi->flyDirection) <= -0.95f || IsZero(aim - next)) {
                // Snapping comes before the damage because MarkAround searches for units around
                // pos_.
                SetCurPos(aim.x, aim.y, 0);
                hitted = true;
                SetDamage();
                DoDestroy();
            }
            break;
        }
        // Only piercing effects travel in this mode; others stay where they are until a timer ends
        // them.
        case eBulletType::FlyToDirection:
            if (bi->isPiercing) FlyLine(dt, true);
            break;
        case eBulletType::CurveToGoal: CurveStep(dt); break;
        default: break;
    }
}

void Bullet::SetDamageByEffect() {
    Unit* attacker = bi->attacker.get();
    Unit* t = bi->target.get();
    // With no target, the attacker's enemies around the record's goal take the area share, without
    // fixed damage. With a target, its neighbours take the share and the target itself takes full
    // damage plus the fixed part.
    if (!t) {
        if (bi->affectRange > 0 && attacker) {
            for (Unit* u : UnitManager::Instance()->GetInRangeEnemyTeamUnit(attacker, bi->goalPos, bi->affectRange))
                SetDamage(u, attacker, bi->damageType, GetTotalDamage(u, bi->affectRangeDamageFactor), 0);
        }
        RunFinishEffect(bi->goalPos);
        return;
    }
    HitAround(t, true);
    SetDamage(t, attacker, bi->damageType, GetTotalDamage(t, 1), bi->fixedDamage);
    RunFinishEffect(t->GetCurPos());
}

void Bullet::SetDamage() {
    if (IsSprite()) SetDamageByBullet();
    else SetDamageByEffect();
}

// Flight, arrival and area hits all come through here, so neighbours receive the after-damage mark
// as well. Ground area ticks call the units directly and leave no mark.
void Bullet::SetDamage(Unit* target, Unit* attacker, eDamageType damageType, int64_t damage, float fixedDamage) {
    if (!target) return;
    target->SetDamage(attacker, damageType, damage, bi->skillEffectType, bi->skillEffectValue, bi->ignoreArmorRate, fixedDamage);
    RunAfterDamageEffect(target);
}

int64_t Bullet::GetTotalDamage(Unit* /*target*/, float factor) const {
    return Util::ToLong(static_cast<float>(bi->damage) * factor);
}

// ---- finishing effects and marks

void Bullet::ShowEffectAt(const std::shared_ptr<Effect>& effect, engine::Vector2 pos) {
    BulletInfo::Ptr show = effect->GetBulletInfo();
    show->bulletType = eBulletType::Direct;
    show->justEffect = true;
    // Init places a Direct effect at goalPos, or at initPos when goalPos is zero; setting both
    // gives the same spot either way.
    show->initPos = pos;
    show->goalPos = pos;
    BulletManager::Instance()->CreateBullet(show);
}

void Bullet::MarkAround(eEffectType mark, eSkillEffectType carried, bool stunDuration) {
    Unit* t = bi->target.get();
    if (!t) return;
    std::shared_ptr<Effect> effect = EffectManager::GetEffect(mark);
    for (Unit* u : UnitManager::Instance()->GetInRangeSameTeamUnit(t->unitTeam, pos_, bi->affectRange)) {
        // This gate holds for interrupt marks as well as stuns. The search is by team around pos_,
        // so the target gets no special treatment.
        if (!u->CanStun()) continue;
        BulletInfo::Ptr m = effect->GetBulletInfo();
        m->bulletType = eBulletType::Direct;
        m->justEffect = true;
        m->skillEffectType = carried;
        // finishSkillEffectValue serves as the mark's duration in seconds. With stunDuration it
        // first passes through the unit's own GetDebuffDuration, and the mark sits on the unit's
        // head container.
        m->finishTime = stunDuration ? u->GetDebuffDuration(bi->finishSkillEffectValue, true) : bi->finishSkillEffectValue;
        m->attacker = bi->attacker;
        m->target = u;
        m->parentTransform = u->GetEffectContainer(stunDuration ? eEffectContainerType::Head : effect->containerType);
        BulletManager::Instance()->CreateBullet(m);
    }
}

void Bullet::RunFinishEffect(engine::Vector2 pos) {
    // Such records get their finishing effect from RunJustFinishEffect instead, so it is not shown
    // twice.
    if (bi->destroyAfterEffect) return;
    if (!bi->finishAni.empty()) {
        if (engine::SpriteAnimator* a = animator.get()) a->Play(bi->finishAni);
        SetDamageByBullet();
    }
    if (bi->justEffect || ended_) return;
    if (bi->finishEffect) {
        // Interrupts and stuns appear as marks on the affected units rather than as one effect at
        // pos.
        if (bi->finishSkillEffectType == eSkillEffectType::InterruptSkillCasting)
            MarkAround(bi->finishEffect->effectType, eSkillEffectType::InterruptSkillCasting, false);
        else if (bi->finishSkillEffectType == eSkillEffectType::Stun)
            MarkAround(eEffectType::StunEffect, eSkillEffectType::Stun, true);
        else
            ShowEffectAt(bi->finishEffect, pos);
    } else if (bi->finishBulletInfo) {
        BulletManager::Instance()->CreateBullet(bi->finishBulletInfo);
    }
}

// Runs from DoDestroy when ended_ is already true. For an effect, the SetDamage call still deals
// the damage, and the RunFinishEffect behind it returns at once because destroyAfterEffect is set.
// For a sprite, SetDamage does nothing by then.
void Bullet::RunJustFinishEffect(engine::Vector2 pos) {
    if (!bi->destroyAfterEffect) return;
    if (bi->finishEffect) {
        ShowEffectAt(bi->finishEffect, pos);
        PlaySound();
        if (bi->finishSkillEffectType == eSkillEffectType::Stun) MarkAround(eEffectType::StunEffect, eSkillEffectType::Stun, false);
        SetDamage();
    } else if (bi->finishBulletInfo) {
        BulletManager::Instance()->CreateBullet(bi->finishBulletInfo);
    }
}

void Bullet::RunAfterDamageEffect(Unit* target) {
    const auto& after = bi->afterDamageEffect;
    if (!after || !target) return;
    std::shared_ptr<Effect> effect = EffectManager::GetEffect(after->effectType);
    BulletInfo::Ptr m = effect->GetBulletInfo();
    m->bulletType = eBulletType::Direct;
    // As a show-only effect the mark deals no damage of its own, so it does not set off further
    // marks.
    m->justEffect = true;
    m->skillType = after->skillType;
    m->skillEffectType = after->skillEffectType;
    m->skillEffectValue = after->skillEffectValue;
    // The flag tells GetDebuffDuration whether to treat the time as a stun; a stun effect counts
    // only when the skill is a debuff or active debuff.
    const bool stun = (after->skillType == eSkillType::Debuff || after->skillType == eSkillType::ActiveDebuff) &&
                      (after->skillEffectType == eSkillEffectType::Stun || after->skillEffectType == eSkillEffectType::Stun2);
    m->finishTime = target->GetDebuffDuration(after->skillEffectDurationTime, stun);
    m->attacker = bi->attacker;
    m->target = target;
    m->parentTransform = target->GetEffectContainer(effect->containerType);
    BulletManager::Instance()->CreateBullet(m);
}

// ---- ground areas

engine::Routine Bullet::coGroundArea() {
    const eSkillEffectType kind = bi->skillEffectType;
    const bool poison = kind == eSkillEffectType::PoisonCloud;
    const float period = poison ? bi->tickTimeToDamage : 1.0f;
    // A poison cloud ticks three times, tickTimeToDamage apart. The other areas tick once a second
    // for the whole seconds of finishTime, so 4.8 gives 4 ticks.
    const int ticks = poison ? 3 : static_cast<int>(bi->finishTime);
    if (kind == eSkillEffectType::HellGate || kind == eSkillEffectType::BloodArea)
        gameObject()->transform().SetLocalScale({bi->affectRange, bi->affectRange, bi->affectRange});
    float timer = 0;
    int done = 0;
    while (done < ticks) {
        co_await engine::NextFrame{};
        // The timer is capped and then restarted from 0, so a frame gives at most one tick and any
        // overshoot is dropped. With a period of 1 and steps of 0.3, the tick comes on the fourth
        // frame.
        timer = std::min(timer + Game()->GetDeltaTime(true), period);
        if (timer < period) continue;
        timer = 0;
        ++done;
        // The references are read again on each tick because either unit may be gone by then. A
        // tick that lacks the unit it needs still counts as done.
        Unit* attacker = bi->attacker.get();
        Unit* target = bi->target.get();
        UnitManager* roster = UnitManager::Instance();
        switch (kind) {
            // Here skillEffectValue is a fraction of current health: 0.1 on a unit with 500 takes
            // 50. The victims are the team opposite the attacker, while the HellGate and BloodArea
            // cases go by the target's team.
            case eSkillEffectType::PoisonCloud:
                if (!attacker) break;
                for (Unit* u : roster->GetRangeInUnit(pos_, bi->affectRange, attacker->IsAlly() ? eUnitTeam::Enemy : eUnitTeam::Ally))
                    u->SetPureDamage(attacker, eDamageType::MagicDamage,
                                     Util::ToLong(bi->skillEffectValue * static_cast<float>(u->curHP)));
                break;
            case eSkillEffectType::Blessing:
                if (!attacker) break;
                for (Unit* u : roster->GetRangeInUnit(pos_, bi->affectRange, attacker->unitTeam))
                    u->SetDamage(attacker, eDamageType::Heal, Util::ToLong(bi->skillEffectValue * static_cast<float>(u->maxHP)),
                                 eSkillEffectType::None, 0, 1, 0);
                break;
            case eSkillEffectType::HellGate:
                if (!target) break;
                for (Unit* u : roster->GetRangeInUnit(pos_, bi->affectRange, target->unitTeam))
                    u->SetDamage(attacker, bi->damageType, bi->damage, bi->skillEffectType, bi->skillEffectValue,
                                 bi->ignoreArmorRate, 0);
                break;
            default:  // BloodArea
                if (!target) break;
                for (Unit* u : roster->GetRangeInUnit(pos_, bi->affectRange, target->unitTeam)) {
                    // Here the value is a percentage: 5 on a unit with 400 health gives 20. The
                    // amount is fixed before the damage, and the attacker is healed by that same
                    // amount for each unit hit.
                    const int64_t amount = Util::ToLong(bi->skillEffectValue * static_cast<float>(u->curHP) * 0.01f);
                    u->SetPureDamage2(attacker, bi->damageType, amount);
                    if (attacker) attacker->SetDamage(attacker, eDamageType::Heal, amount, eSkillEffectType::None, 0, 1, 0);
                }
                break;
        }
    }
}

// ---- turning, sound and the end

void Bullet::Rotate() {
    // A spinning effect has its angle driven by UpdateEffect, so aiming must not reset it.
    if (bi->rotationOnFire) return;
    engine::Transform& t = gameObject()->transform();
    t.SetLocalRotation(engine::Quaternion::identity());
    const engine::Vector2 aim = GetTargetPos() - pos_;
    const float a = std::atan2(aim.y, aim.x) * 57.29578f;
    // initAngle is the direction the artwork faces unturned: with 90, a shot aimed straight up
    // gets angle 0 and one aimed right gets -90. A positive initAngleY tilts around the x axis
    // instead and leaves initAngle out.
    if (bi->initAngleY > 0) t.SetLocalEulerAngles({-a, bi->initAngleY, 0});
    else t.SetLocalEulerAngles({0, 0, a - bi->initAngle});
}

void Bullet::PlaySound() {
    if (!bi->hitSound.empty()) SoundManager::Instance()->PlaySound(bi->hitSound);
}

void Bullet::DoDestroy() {
    if (ended_) return;
    // Set before anything else, because the finishing effects below can lead back to the damage
    // code and from there to DoDestroy.
    ended_ = true;
    hitted = true;
    CancelInvoke("SetDamage");
    StopAllCoroutines();
    // Uses the goal fixed at launch, not the target's present position. It must run while bi is
    // still in use by this projectile, so before the return to the pool.
    RunJustFinishEffect(goalPos);
    BulletManager::Instance()->RemoveBullet(this);
    if (engine::SpriteAnimator* a = animator.get()) a->onClipCompleted = nullptr;
    // Moved out first, so the object no longer holds its pool record when the pool gets it back.
    // Without a record, nothing is returned.
    std::shared_ptr<PoolingObjectInfo> pooled = std::move(poi);
    if (pooled) PoolingManager::Instance()->ReturnInPooling(pooled);
}
