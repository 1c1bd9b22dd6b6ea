#pragma once
// The side of its pivot a tooltip window opens on.
#include "codec/Enum.h"

#define E_POS_DIRECTION_LIST(X) X(Auto, 0) X(Center, 1) X(Left, 2) X(Right, 3)
CODEC_ENUM(ePosDirection, int, E_POS_DIRECTION_LIST)
