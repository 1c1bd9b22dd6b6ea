/*
 * Runs the hourly production of the player's island and keeps the boxes it makes. Update drives it
 * once Init has run: it sends the connection checks and looks for due hours every 60 frames.
 * CheckAddResource finds the due hours and AddResource turns each into a box and moves the clock.
 * A failed check switches production off, and a successful season reply switches it on again.
 */
#include "worldmapmodes/IslandStorageData.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "core/UtilTime.h"
#include "engine/Time.h"
#include "player/TimedBoxes.h"
#include "player/UserData.h"
#include "server/WWWManager.h"
#include "worldmapmodes/WorldMapIsland.h"

void IslandStorageData::Update() {
    if (!GameManager::inited || !inited) return;
    const MyIslandInfoClass* mine = GetMyIslandInfo();
    // While production is off this also stops the connection checks, so it's the season request
    // that brings it back.
    if (!mine || !mine->hasDomination || !owner_->IsParticipantIslandNow() || !canGetResource) return;
    if (sumTime < CHECK_CONNECT_TIME) {
        sumTime += engine::Time::deltaTime();
    } else {
        sumTime = 0.0f;
        WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
    }
    if (engine::Time::frameCount() % 60 == 0) CheckAddResource();
}

void IslandStorageData::Init() {
    if (inited) return;
    // Must be set before CheckAddResource, which does nothing without it. Later season replies
    // call Init again and return above.
    inited = true;
    canGetResource = true;
    CheckAddResource();
}

void IslandStorageData::CheckAddResource() {
    if (!inited || owner_->userSaveData.islandLastGetItemTime.empty()) return;
    const MyIslandInfoClass* mine = GetMyIslandInfo();
    // The last moment that may still produce: the end of the occupation if one is given, otherwise
    // now while the island is held.
    std::string limit;
    if (mine && !mine->finishedDominationTime.empty())
        limit = mine->finishedDominationTime;
    else if (owner_->IsDominationIslanddNow())
        limit = Util::Now();
    else
        return;
    const std::string now = Util::Now();
    // With the stamp at 10:00, now 13:30 and the occupation running, this makes the hours 11:00,
    // 12:00 and 13:00 and stops at 14:00. Had the occupation ended at 12:20, it would stop after
    // 12:00. An hour that falls exactly on the limit still counts.
    for (std::string next = GetNextTime(); Util::GetDiffSec(next, limit) <= 0 && Util::GetDiffSec(next, now) <= 0;
         next = GetNextTime())
        AddResource(next);
}

void IslandStorageData::AddResource(const std::string& getTime) {
    const MyIslandInfoClass* mine = GetMyIslandInfo();
    const IslandInfo* island = mine ? owner_->islandData.GetIslandInfo(mine->islandLevel) : nullptr;
    if (island && static_cast<int>(storageInfoList.size()) < owner_->GetIslandStorageMaxRowCount()) {
        auto box = std::make_shared<IslandStorageInfoClass>();
        box->season = owner_->islandData.GetCurrentSeason();
        box->islandLevel = mine->islandLevel;
        box->remainTime = Util::GetAddDayTime(KEEP_DAYS);
        box->assets = island->GetItemList();
        storageInfoList.push_back(std::move(box));
        WorldMapIsland::SetShowStorageNew();
    }
    // Moving the stamp in every case is also what ends the loop in CheckAddResource, which derives
    // its next hour from it.
    owner_->userSaveData.islandLastGetItemTime = getTime;  // a full storage spends the hour all the same
}

std::string IslandStorageData::GetNextTime() const {
    const std::string& last = owner_->userSaveData.islandLastGetItemTime;
    return last.empty() ? std::string() : Util::GetAddHourTime(last, 1);
}

std::string IslandStorageData::GetRemainTime() const {
    if (!GameManager::inited || !inited) return "";
    // Tested first, so a full storage says so even while production is off.
    if (static_cast<int>(storageInfoList.size()) >= owner_->GetIslandStorageMaxRowCount()) return "Full";
    if (!canGetResource || !owner_->IsParticipantIslandNow()) return "";
    const int64_t left = Util::GetDiffSec(GetNextTime(), Util::Now());
    // Below zero the hour is already due but its box hasn't been made yet.
    return left < 0 ? "-" : Util::GetRemainTimeInfoShortText(left);
}

const MyIslandInfoClass* IslandStorageData::GetMyIslandInfo() const { return owner_->islandData.GetMyIslandInfo(); }

std::vector<IslandStorageData::Box> IslandStorageData::GetMyStorageList() const {
    return std::vector<Box>(storageInfoList.rbegin(), storageInfoList.rend());
}

void IslandStorageData::RemoveItem(const Box& item) {
    storageInfoList.erase(std::remove(storageInfoList.begin(), storageInfoList.end(), item), storageInfoList.end());
}

void IslandStorageData::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::JustCheckConnect) return;
    if (result != eServerResult::OK)
        canGetResource = false;
    else if (!canGetResource)
        owner_->islandData.UpdateIslandInfo();
    // Counts the next 30 s from the answer, not from the sending.
    sumTime = 0.0f;
}

std::string IslandStorageData::ToJson() const { return codec::ToJsonText(storageInfoList); }

bool IslandStorageData::SetData(std::string_view data, std::string* error) {
    return ReadTimedBoxes(data, storageInfoList, "_islandStorageData: remainTime", error);
}
