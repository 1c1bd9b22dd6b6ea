#pragma once
// Reply of RequestOtherStageUser and RequestResetOtherStageUser: the other players shown on the world map.
// The list can be renewed once a day, counted from loadedStageUserDataTime on the server clock.
#include <string>
#include <vector>

#include "codec/Record.h"
#include "server/PvPRecords.h"

struct ArmyUserDataClass {
    std::string loadedStageUserDataTime;
    std::vector<ArmyUserInfoClass> armyUserList;
    static constexpr int ONE_DAY_SEC = 86400;
    
    int GetRemainSec() const;         // seconds until the list may be renewed, 0 when it may
    std::string GetRemainTime() const;  // "{0}h", "{0}m" or "{0}s" of what remains, else "23h"
    float GetRemainProgress() const;
    bool CanUpdate() const;           // nothing remains
    

    std::string ToJson() const;
    CODEC_RECORD(ArmyUserDataClass, loadedStageUserDataTime, armyUserList)
};
