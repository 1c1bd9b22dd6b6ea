#pragma once
// Whom a skill aims at.
#include "codec/Enum.h"

#define E_TARGETING_TYPE_LIST(X) X(NearestEnemy, 0) X(RandomEnemy, 1) X(MinHPRatioAlly, 2) X(Self, 3) X(ReandomAlly, 4)
CODEC_ENUM(eTargetingType, int, E_TARGETING_TYPE_LIST)
