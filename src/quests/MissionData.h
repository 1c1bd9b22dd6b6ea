#pragma once
// The beginner missions' save part: one entry per mission, in ladder order.
#include <string>
#include <vector>

#include "server/SaveRecords.h"

class MissionData {
public:
    std::vector<MissionInfoClass> missionList;

    std::string ToJson() const;
    // An empty text changes nothing and is fine; an unreadable one changes nothing and gives false.
    bool SetData(const std::string& data);
};
