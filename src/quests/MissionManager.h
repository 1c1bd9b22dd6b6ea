#pragma once
// The beginner mission bar. Only what the player state, the toasts, the main screen and the main menu ask of
// it so far: the mission in progress, marking it done, whether any is left and refreshing the bar.
#include "quests/eMissionID.h"

class MissionManager {
public:
    static inline eMissionID currentMissionID = eMissionID::Max;  // Max while no mission is to be done

    static eMissionID GetCurrentMissionID() { return currentMissionID; }
    static void SetCompleteCurrentMission(bool /*showToolTip*/) { currentMissionID = eMissionID::Max; }
    static bool CompletedAllMission() { return currentMissionID == eMissionID::Max; }  // no mission is left
    static void ShowShowContent(bool /*show*/) {}
    static inline int updateCount = 0;  // times the bar was refreshed
    static void UpdateInfo() { ++updateCount; }
};
