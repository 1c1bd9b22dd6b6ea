#pragma once
// The game's three scenes. Each builder places what the scene holds; the launch view lives in Start.
#include "codec/Json.h"

#define E_SCENE(X) X(Start, 0) X(Game, 1) X(Bridge, 2)
CODEC_ENUM(eSCENE, int, E_SCENE)

namespace Scenes {
// Registers the builders of every scene with the engine; safe to call more than once.
void RegisterAll();
}
