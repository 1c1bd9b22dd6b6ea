#pragma once
// The game's three scenes, by the names the engine loads them under.
#include "codec/Enum.h"

#define E_SCENE(X) X(Start, 0) X(Game, 1) X(Bridge, 2)
CODEC_ENUM(eSCENE, int, E_SCENE)
