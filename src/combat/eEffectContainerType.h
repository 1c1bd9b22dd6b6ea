#pragma once
// Where on a unit an effect sits.
#include "codec/Enum.h"

#define E_EFFECT_CONTAINER_TYPE_LIST(X) X(Head, 0) X(Body, 1)
CODEC_ENUM(eEffectContainerType, int, E_EFFECT_CONTAINER_TYPE_LIST)
