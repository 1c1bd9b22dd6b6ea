/*
 * Numbers the kinds of skill effect in one X-macro list and passes it to CODEC_ENUM; zero is None,
 * so a zeroed value means no effect.
 */
#pragma once
// The buff and debuff kinds that skills hand to projectiles and that units carry.
#include "codec/Enum.h"

// These are consecutive numbers, not bit flags: Stun | InvincibleAll gives 3, which is
// InvinciblePhysics, so several effects need several values.
#define E_SKILL_EFFECT_TYPE_LIST(X)                                                                      \
    X(None, 0) X(Stun, 1) X(InvincibleAll, 2) X(InvinciblePhysics, 3) X(InvincibleMagic, 4)               \
    X(ReduceDamage, 5) X(AttackSpeedUp, 6) X(AttackDamageReduce, 7) X(Chilling, 8) X(Clean, 9)            \
    X(BloodLust, 10) X(DotHeal, 11) X(Blessing, 12) X(AllDamageHitRateReduce, 13) X(PoisonCloud, 14)      \
    X(DamageReflect, 15) X(RageOfBlood, 16) X(Gigantic, 17) X(HPSteel, 18) X(LastHit, 19)                 \
    X(HitCritical, 20) X(IgnoreArmor, 21) X(FixedDamage1, 22) X(HitRateReduce, 23) X(ToughRateReduce, 24) \
    X(HealEffectRateReduce, 25) X(Stun2, 26) X(MagicDamageRateIncrease, 27) X(DefenceAndCoolTimeReduce, 28) \
    X(InterruptSkillCasting, 29) X(AttackAndDefenceIncrease, 30) X(FirseHorse, 31) X(HellGate, 32)        \
    X(BloodArea, 33)
CODEC_ENUM(eSkillEffectType, int, E_SKILL_EFFECT_TYPE_LIST)
