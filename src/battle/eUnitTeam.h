#pragma once
// The two sides of a battle.
#include "codec/Enum.h"

#define E_UNIT_TEAM_LIST(X) X(Ally, 0) X(Enemy, 1)
CODEC_ENUM(eUnitTeam, int, E_UNIT_TEAM_LIST)
