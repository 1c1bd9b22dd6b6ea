#pragma once
// Stat kinds. Attack..MagicDefence are held as 64-bit whole numbers, the rest as float percentages.
#include <cstdint>

#include "codec/Enum.h"

#define ESTATTYPE_LIST(X)                                                                              \
    X(Attack, 0) X(Stamina, 1) X(Defence, 2) X(MagicDefence, 3) X(Resist, 4) X(Evade, 5) X(Critical, 6) \
    X(Haste, 7) X(Cooltime, 8) X(CriticalDamage, 9) X(Hit, 10) X(Tough, 11) X(DamageReduce, 12)         \
    X(MagicDamageReduce, 13) X(Max, 14)
CODEC_ENUM(eStatType, int32_t, ESTATTYPE_LIST)
