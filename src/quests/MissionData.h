#pragma once
// The beginner missions' save part: one entry per mission, in ladder order.
#include <string>
#include <vector>

#include "server/SaveRecords.h"

class MissionData {
public:
    std::vector<MissionInfoClass> missionList;

    std::string ToJson() const;
    void SetData(const std::string& data);  // an empty or unreadable text changes nothing
};
