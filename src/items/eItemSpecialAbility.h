#pragma once
// Special abilities that a raid item can roll; the value of the roll is kept in the item's second seed.
#include <cstdint>

#include "codec/Enum.h"

#define EITEMSPECIALABILITY_LIST(X)                                                                  \
    X(None, 0) X(AllSkillLevelIncrease, 1) X(HPRecoveryWhenDamaged, 2) X(GoldIncreaseWhenStageClear, 3) \
    X(StaminaRateIncrease, 4) X(PhysicsDefenceRateIncrease, 5) X(MagicDefenceRateIncrease, 6)         \
    X(EvadeRateIncrease, 7) X(ResistRateIncrease, 8) X(HitRateIncrease, 9) X(ToughRateIncrease, 10)   \
    X(PhysicsDamageReduceRateIncrease, 11) X(MagicDamageReduceRateIncrease, 12)                       \
    X(IgnoreTargetArmor, 13) X(HPRecoveryWhenAttack, 14) X(AttackRateIncrease, 15)                    \
    X(CriticalRateIncrease, 16)
CODEC_ENUM(eItemSpecialAbility, int32_t, EITEMSPECIALABILITY_LIST)
