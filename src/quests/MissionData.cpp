#include "quests/MissionData.h"

std::string MissionData::ToJson() const {
    codec::Json list = codec::Json::array();
    for (const MissionInfoClass& mission : missionList) list.push_back(codec::ToJson(mission));
    return list.dump();
}

void MissionData::SetData(const std::string& data) {
    if (data.empty()) return;
    const codec::Json list = codec::Json::parse(data, nullptr, false);
    if (!list.is_array()) return;
    std::vector<MissionInfoClass> loaded;
    for (const codec::Json& entry : list) {
        MissionInfoClass mission;
        if (!codec::FromJson(entry, mission, nullptr)) return;
        loaded.push_back(mission);
    }
    missionList = std::move(loaded);
}
