#pragma once
// The beginner mission bar. Only what the player state asks of it so far: the mission in progress and
// marking it done.
#include "quests/eMissionID.h"

class MissionManager {
public:
    static inline eMissionID currentMissionID = eMissionID::Max;  // Max while no mission is to be done

    static eMissionID GetCurrentMissionID() { return currentMissionID; }
    static void SetCompleteCurrentMission(bool /*showToolTip*/) { currentMissionID = eMissionID::Max; }
};
