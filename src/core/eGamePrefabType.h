#pragma once
// Template groups; a member name is the folder of its templates' paths ("Prefabs/{group}/{name}").
#include "codec/Enum.h"

#define E_GAME_PREFAB_TYPE_LIST(X) X(Unit, 0) X(Bullet, 1) X(CombatText, 2) X(Effect, 3) X(UI, 4)
CODEC_ENUM(eGamePrefabType, int, E_GAME_PREFAB_TYPE_LIST)
