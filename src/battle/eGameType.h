#pragma once
// The game modes the driver runs; the save and the wire carry them by name.
#include "codec/Enum.h"

#define E_GAME_TYPE(X)                                                                                   \
    X(Stage, 0) X(PvP, 1) X(Dungeon, 2) X(WorldMapDungeon, 3) X(TestMatch, 4) X(GuildHeadHeroBattle, 5)         \
    X(GuildEliteBattle, 6) X(InfinityDungeon, 7) X(ResourcesIslandVSCom, 8) X(ResourcesIslandVsPlayer, 9)      \
    X(MaterialDungeon, 10) X(BasementDungeon, 11) X(Training, 12) X(Raid, 13)
CODEC_ENUM(eGameType, int, E_GAME_TYPE)
