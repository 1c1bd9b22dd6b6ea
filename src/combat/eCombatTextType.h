#pragma once
// The kinds of floating combat number.
#include "codec/Enum.h"

#define E_COMBAT_TEXT_TYPE_LIST(X) X(NormalDamage, 0) X(CriticalDamage, 1) X(Evade, 2) X(Heal, 3)
CODEC_ENUM(eCombatTextType, int, E_COMBAT_TEXT_TYPE_LIST)
