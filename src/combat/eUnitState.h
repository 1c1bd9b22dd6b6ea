#pragma once
// The states of a battle unit; a value also indexes the unit's per-state clip frame rates.
#include "codec/Enum.h"

#define E_UNIT_STATE_LIST(X)                                                                             \
    X(NONE, 0) X(IDLE, 1) X(PAUSE, 2) X(MOVE, 3) X(RETURN, 4) X(ATTACK, 5) X(ATTACKING, 6) X(DIE, 7)      \
    X(DEAD, 8) X(WAIT, 9) X(SKILL, 10) X(SKILL1, 11) X(CASTING_SKILL1, 12) X(SKILL2, 13)                 \
    X(CASTING_SKILL2, 14) X(SKILL3, 15) X(CASTING_SKILL3, 16) X(MAX, 17)
CODEC_ENUM(eUnitState, int, E_UNIT_STATE_LIST)
