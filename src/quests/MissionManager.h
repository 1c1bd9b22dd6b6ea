#pragma once
// The beginner mission bar. Only what the player state, the toasts and the main screen ask of it so far:
// the mission in progress, marking it done and whether any is left.
#include "quests/eMissionID.h"

class MissionManager {
public:
    static inline eMissionID currentMissionID = eMissionID::Max;  // Max while no mission is to be done

    static eMissionID GetCurrentMissionID() { return currentMissionID; }
    static void SetCompleteCurrentMission(bool /*showToolTip*/) { currentMissionID = eMissionID::Max; }
    static bool CompletedAllMission() { return currentMissionID == eMissionID::Max; }  // no mission is left
    static void ShowShowContent(bool /*show*/) {}
};
