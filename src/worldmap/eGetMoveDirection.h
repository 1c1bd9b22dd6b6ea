#pragma once
// The facing a walking NPC's clip is named after.
#include "codec/Enum.h"

#define E_GET_MOVE_DIRECTION_LIST(X) X(SE, 0) X(SW, 1) X(N, 2) X(S, 3)

CODEC_ENUM(eGetMoveDirection, int, E_GET_MOVE_DIRECTION_LIST)
