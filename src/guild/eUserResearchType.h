#pragma once
// The guild's member researches: hero stat bonuses in stage battles and in the dungeons.
#include "codec/Enum.h"

#define E_USER_RESEARCH_TYPE_LIST(X)                                                                          \
    X(StageDefence, 0) X(StageMDefence, 1) X(StageVitality, 2) X(StageAttack, 3) X(DungeonDefence, 4)          \
    X(DungeonMDefence, 5) X(DungeonVitality, 6) X(DungeonAttack, 7)
CODEC_ENUM(eUserResearchType, int, E_USER_RESEARCH_TYPE_LIST)
