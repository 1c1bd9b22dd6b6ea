#pragma once
// One beginner mission: its saved state (completed, reward claimed) and, from the mission table, its id,
// title and rewards. In progress while not completed, claimable when completed and not claimed, done
// when both; a mission never goes back.
#include <string>
#include <vector>

#include "quests/eMissionID.h"
#include "server/AssetInfoClass.h"
#include "server/SaveRecords.h"

class MissionInfo : public MissionInfoClass {
public:
    eMissionID missionID = eMissionID::Max;
    std::string title;                     // localised
    std::vector<AssetInfoClass> rewardList;  // in table order

    explicit MissionInfo(eMissionID id);  // title and rewards from the table

    const std::string& GetTitle() const { return title; }
    const std::vector<AssetInfoClass>& GetReward() const { return rewardList; }
    eMissionID GetMissionID() const { return missionID; }
    bool IsInProgress() const { return !completed; }
    bool IsClaimable() const { return completed && !getReward; }
    bool IsDone() const { return completed && getReward; }
};
