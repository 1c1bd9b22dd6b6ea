/*
 * Lists the beginner missions once as name and number pairs, from which the enum is generated.
 */
#pragma once
// The beginner missions, in ladder order; Max is no mission.
#include "codec/Enum.h"

// A mission inserted in the middle shifts the numbers of those after it; Max, 23, equals the count
// of missions 0 to 22.
#define E_MISSION_ID_LIST(X)                                                                              \
    X(QuestOpen, 0) X(SetQuestAuto, 1) X(HeroLevelUp, 2) X(AutoEquipItem, 3) X(RuneEquip, 4) X(ItemExtract, 5) \
    X(ItemReinforce, 6) X(StageClear, 7) X(Rebirth, 8) X(HeroReinforce, 9) X(HeroSkillLevelUp, 10)             \
    X(HeroPromote, 11) X(HeroPurchase, 12) X(HeroFormation, 13) X(ReQuestOpen, 14) X(ReSetQuestAuto, 15)      \
    X(HeroAutoLevelUp, 16) X(DungeonClear, 17) X(ArtifactPurchase, 18) X(ArtifactAllocate, 19)                \
    X(FreeGameSpeedUse, 20) X(BeginnerPvP, 21) X(MissionAllClear, 22) X(Max, 23)
CODEC_ENUM(eMissionID, int, E_MISSION_ID_LIST)
