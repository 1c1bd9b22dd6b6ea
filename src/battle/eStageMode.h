#pragma once
// The three stage ladders; the save carries the one being climbed by name.
#include "codec/Enum.h"

#define E_STAGE_MODE(X) X(Forest, 0) X(IceKingdom, 1) X(Hellfire, 2)
CODEC_ENUM(eStageMode, int, E_STAGE_MODE)
