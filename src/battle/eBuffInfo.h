#pragma once
// The entries of the battle info panel.
#include "codec/Enum.h"

#define E_BUFF_INFO_LIST(X) X(PvPStamina, 0) X(GuildResearchRankPenalty, 1) X(AliveAllyCountPenalty, 2) X(EnemyHeroStatBuff, 3)
CODEC_ENUM(eBuffInfo, int, E_BUFF_INFO_LIST)
