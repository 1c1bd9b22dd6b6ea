#pragma once
// Puts the player's beginner missions where a test needs them: every mission before `mission` done, the
// rest in progress, and a mission bar (made when the scene has none) that has read them, with the guide
// arrow hidden again. Max: every mission done, as for a player past the beginner ladder.
#include "engine/GameObject.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"

namespace testsupport {

inline void SetCurrentMission(eMissionID mission) {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    bool before = true;
    for (MissionInfo& m : user->missionData.missionList) {
        if (m.missionID == mission) before = false;
        m.completed = m.getReward = before;
    }
    if (!MissionManager::Current()) engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    MissionManager::UpdateInfo();
    SelectArrow::DoHide();
}

}  // namespace testsupport
