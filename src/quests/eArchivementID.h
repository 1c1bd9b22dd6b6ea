/*
 * Lists the normal achievements once as name and number pairs, from which the enum is generated.
 */
#pragma once
// The normal achievements; the value is also the index in the achievement list.
#include "codec/Enum.h"

// The numbers must stay without gaps, since they serve as list indices: entries run from 0 to 19,
// so Max, 20, is also their count.
#define E_ARCHIVEMENT_ID_LIST(X)                                                                           \
    X(ClearStage, 0) X(RebirthCount, 1) X(TeamMember, 2) X(ArtifactList, 3) X(RebirthPoint, 4)               \
    X(NormalPvPWin, 5) X(SeasonPvPWin, 6) X(BeginnerPvPWin, 7) X(ExpertPvPWin, 8) X(ClearDungeon, 9)         \
    X(ClearBossStage, 10) X(IntermediatePvPWin, 11) X(IceKingdomClearBossStage, 12) X(HellClearBossStage, 13) \
    X(IslandOccupation, 14) X(IncreaseLimitReinforceLevel, 15) X(ReinforceCQuality, 16)                     \
    X(ReinforceBQuality, 17) X(ReinforceAQuality, 18) X(ReinforceSQuality, 19) X(Max, 20)
CODEC_ENUM(eArchivementID, int, E_ARCHIVEMENT_ID_LIST)
