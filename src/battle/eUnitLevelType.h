#pragma once
// What a unit is on the field: a monster's rank, a hero, or one of the bosses of the game modes.
#include "codec/Enum.h"

#define E_UNIT_LEVEL_TYPE_LIST(X)                                                                        \
    X(Normal, 0) X(Elite, 1) X(StageBoss, 2) X(DungeonBoss, 3) X(InfinityDungeonBoss, 4) X(Hero, 5)   \
    X(WorldMapDungeonBoss, 6) X(WorldBoss, 7) X(MaterialEnemy, 8) X(RaidBoss, 9)
CODEC_ENUM(eUnitLevelType, int, E_UNIT_LEVEL_TYPE_LIST)
