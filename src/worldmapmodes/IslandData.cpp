#include "worldmapmodes/IslandData.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/UtilTime.h"
#include "engine/Time.h"
#include "player/UserData.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "worldmapmodes/WorldMapIsland.h"

IslandData::IslandData(UserData* owner) : owner_(owner) {
    for (int level = 1; level <= MAX_ISLAND_LEVEL; ++level) islandList.emplace_back(level);
}

void IslandData::Update() {
    if (!GameManager::inited) return;
    if (sumTime < static_cast<float>(UPDATE_TIME)) {
        sumTime += engine::Time::deltaTime();
    } else if (!requestedUpdate) {
        sumTime = 0.0f;
        UpdateIslandInfo();
        return;
    }
    // After the season's end it asks every 60 frames until a season that runs on is reported.
    if (engine::Time::frameCount() % 60 == 0 && IsFinishedSeason() && !requestedUpdate) UpdateIslandInfo();
}

void IslandData::UpdateIslandInfo() {
    requestedUpdate = true;
    sumTime = 0.0f;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetIslandInfo);
}

void IslandData::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::GetIslandInfo) return;
    IslandStorageData& storage = owner_->islandStorageData;
    const auto* reply = result == eServerResult::OK ? WWWRecord<IslandAllInfoClass>(data) : nullptr;
    if (!reply) {
        storage.SetCanGetResource(false);  // production waits for the next reply that comes
        requestedUpdate = false;
        return;
    }
    inited = true;
    islandAllInfo = *reply;
    // A new season refreshes the ticket counts by a heartbeat of its own.
    if (prevSeason != 0 && prevSeason != reply->season && GameManager::inited) SystemPopupManager::Instance()->CheckConnect(true);
    prevSeason = reply->season;
    const size_t n = std::min(reply->islandList.size(), islandList.size());
    for (size_t i = 0; i < n; ++i) {
        islandList[i].maximumUserCount = reply->islandList[i].maximumUserCount;
        islandList[i].currentUserCount = reply->islandList[i].currentUserCount;
        islandList[i].isMine = reply->islandList[i].isMine;
    }
    storage.Init();  // the first reply catches up the hours the game was closed
    storage.SetCanGetResource(true);
    WorldMapIsland::UpdateAll();
    requestedUpdate = false;
}

void IslandData::CheckUpdateSeason(int currentSeason) {
    if (!inited || currentSeason == prevSeason) return;
    owner_->userSaveData.participateIsland = false;
    UpdateIslandInfo();
}

void IslandData::UpdateIslandGoldAmount() {
    for (IslandInfo& island : islandList) island.UpdateGoldAmount();
}

IslandInfo* IslandData::GetIslandInfo(int level) {
    for (IslandInfo& island : islandList)
        if (island.level == level) return &island;
    return nullptr;
}

bool IslandData::IsFinishedSeason() const {
    return islandAllInfo && Util::GetDiffSec(islandAllInfo->seasonFinishDate, Util::Now()) < 0;
}

std::string IslandData::GetRemainTime() const {
    // A reply without a finish date reads as no date, as before the first reply.
    if (!GameManager::inited || !islandAllInfo || islandAllInfo->seasonFinishDate.empty()) return "-";
    const int64_t left = Util::GetDiffSec(islandAllInfo->seasonFinishDate, Util::Now());
    if (left < 0) return Locale::Text("종료");
    return Util::GetRemainTimeTwoUnitText(left);
}
