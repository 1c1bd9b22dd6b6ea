#pragma once
// What a hit does to its unit.
#include "codec/Enum.h"

#define E_DAMAGE_TYPE_LIST(X) X(None, 0) X(PhysicsDamage, 1) X(MagicDamage, 2) X(Heal, 3)
CODEC_ENUM(eDamageType, int, E_DAMAGE_TYPE_LIST)
