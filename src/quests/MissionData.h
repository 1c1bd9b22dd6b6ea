#pragma once
// The beginner missions in ladder order, one at a time: the current mission is the first one not done.
// FreeGameSpeedUse is not in the list above server group 2, so every rule here works on list positions,
// the save part (_missionData) included.
#include <string>
#include <vector>

#include "quests/MissionInfo.h"

class MissionData {
public:
    std::vector<MissionInfo> missionList;  // by ladder position

    MissionData();  // every mission in progress; reads the server group once

    // The first mission not done, or null. MissionAllClear is never current: reaching it marks it done
    // (its reward is not paid).
    MissionInfo* GetCurrentMission();
    MissionInfo* Find(eMissionID id);  // null when the list has no such mission
    // Every mission completed; each one not yet claimed mails its rewards, titled with its title, and is
    // then claimed.
    void PassAllMission();

    std::string ToJson() const;  // [{completed, getReward}, ...] by position
    // Element i sets position i; extra elements are ignored and positions without one stay in progress.
    // An empty text changes nothing; a text that is not an array of mission records changes nothing and
    // gives false.
    bool SetData(const std::string& data);

private:
    // Where the last Find met its mission: the side notices ask for the current one every frame. Only a
    // hint, checked against the id each time, so a list rebuilt or reordered finds by the scan.
    std::size_t findHint_ = 0;
};
