#pragma once
// Whether a mark on a unit is a buff or a debuff (a new mark of the same effect replaces the old one).
#include "codec/Enum.h"

#define E_BUFF_TYPE_LIST(X) X(None, 0) X(Buff, 1) X(Debuff, 2)
CODEC_ENUM(eBuffType, int, E_BUFF_TYPE_LIST)
