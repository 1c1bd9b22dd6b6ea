#include "Lines.h"

#include <cstdio>

#include "codec/Json.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionInfo.h"
#include "quests/MissionManager.h"
#include "scenes/HeadlessRun.h"

namespace {

std::string Clock() {
    const int s = static_cast<int>(engine::Time::timeAsDouble());
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return text;
}

// The current beginner mission as its bar shows it, with its place among them: "mission 8 of 23: 20 스테이지
// 클리어하기 (done)"; the mission's name where the device's language has no title for it.
std::string MissionPart() {
    const MissionInfo* mission = MissionManager::GetCurrentMission();
    if (!mission) return MissionManager::Current() ? "missions done" : "";
    const std::string title = mission->GetTitle().empty() ? std::string(codec::EnumName(mission->missionID)) : mission->GetTitle();
    return "mission " + std::to_string(static_cast<int>(mission->missionID) + 1) + " of " +
           std::to_string(static_cast<int>(eMissionID::Max)) + ": " + title + (mission->IsClaimable() ? " (done)" : "");
}

}  // namespace

std::string ProgressLine(const HeadlessRun* run, const std::string& what) {
    // Built piece by piece: GCC 12 misreads "[" + std::string as an overlapping copy.
    std::string line = "[";
    line += Clock();
    line += "] ";
    line += what;
    const UserData* user = DataManager::Instance()->userData.get();
    if (!run || !run->loaded() || !user || user->initLoadUserDataResult != eLoadingDataResult::Done) return line;
    if (what == "loaded the game")
        line += ": account " + std::to_string(user->GetUserNo()) + " on main server " +
                std::to_string(DataManager::settedMainServer) + ", last saved before this run: " +
                (user->beforeLastSaveTime.empty() ? std::string("never") : user->beforeLastSaveTime);
    for (const std::string& part : {run->LadderLine(), MissionPart(), run->PlayerLine()})
        if (!part.empty()) line += " | " + part;
    return line;
}
