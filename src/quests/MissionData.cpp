#include "quests/MissionData.h"

#include "codec/Json.h"

std::string MissionData::ToJson() const {
    codec::Json list = codec::Json::array();
    for (const MissionInfoClass& mission : missionList) list.push_back(codec::ToJson(mission));
    return list.dump();
}

bool MissionData::SetData(const std::string& data) {
    if (data.empty()) return true;
    codec::Json list;
    if (!codec::ParseJson(data, list) || !list.is_array()) return false;
    std::vector<MissionInfoClass> loaded;
    for (const codec::Json& entry : list) {
        MissionInfoClass mission;
        if (!codec::FromJson(entry, mission, nullptr)) return false;
        loaded.push_back(mission);
    }
    missionList = std::move(loaded);
    return true;
}
