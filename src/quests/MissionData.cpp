/*
 * Keeps the beginner missions as an ordered list and derives progress from it: the current mission
 * is found by scanning past the done ones, so no separate position is saved. Passing and loading
 * change the two flags of the entries, and SetData reads back by position what ToJson wrote.
 */
#include "quests/MissionData.h"

#include "quests/SavedList.h"
#include "core/UtilReward.h"
#include "player/DataManager.h"

MissionData::MissionData() {
    const bool withFreeSpeed = DataManager::GetServerGroup() <= 2;
    for (int i = 0; i < static_cast<int>(eMissionID::Max); ++i) {
        const auto id = static_cast<eMissionID>(i);
        if (id == eMissionID::FreeGameSpeedUse && !withFreeSpeed) continue;
        missionList.emplace_back(id);
    }
}

MissionInfo* MissionData::GetCurrentMission() {
    for (MissionInfo& mission : missionList) {
        if (mission.IsDone()) continue;
        // This lookup can therefore change saved state. With both flags set, the next call passes
        // over the entry and ends at the null below.
        if (mission.missionID == eMissionID::MissionAllClear) {
            mission.completed = true;
            mission.getReward = true;
            return nullptr;
        }
        return &mission;
    }
    return nullptr;
}

MissionInfo* MissionData::Find(eMissionID id) {
    if (findHint_ < missionList.size() && missionList[findHint_].missionID == id) return &missionList[findHint_];
    for (std::size_t i = 0; i < missionList.size(); ++i) {
        if (missionList[i].missionID != id) continue;
        findHint_ = i;
        return &missionList[i];
    }
    return nullptr;
}

void MissionData::PassAllMission() {
    for (MissionInfo& mission : missionList) {
        mission.completed = true;
        // Skipping claimed missions keeps their rewards from being sent twice; a mission completed
        // earlier but not claimed still gets its mail.
        if (mission.getReward) continue;
        Util::SendMail(mission.GetTitle(), mission.GetReward());
        mission.getReward = true;
    }
}

std::string MissionData::ToJson() const { return SavedList::Write<MissionInfoClass>(missionList); }

bool MissionData::SetData(const std::string& data) {
    if (data.empty()) return true;
    std::vector<MissionInfoClass> loaded;
    // Reading into a separate list leaves the missions untouched when the text is refused halfway.
    if (!SavedList::Read(data, missionList.size(), loaded)) return false;
    for (size_t i = 0; i < loaded.size(); ++i) {
        missionList[i].completed = loaded[i].completed;
        missionList[i].getReward = loaded[i].getReward;
    }
    return true;
}
