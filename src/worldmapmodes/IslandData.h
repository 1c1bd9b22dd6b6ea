#pragma once
// The resource-island season as the phone holds it (not saved): the six islands with their hourly
// produce, and the server's last word on the season (its number and end, the holders per island, the
// player's own island). It asks again every 180 s of unpaused play, every 60 frames once the season has
// ended, after the load and whenever the heartbeat names another season. Its replies start and resume
// the island storage's production.
#include <optional>
#include <string>
#include <vector>

#include "server/IslandRecords.h"
#include "server/iWWWResult.h"
#include "worldmapmodes/IslandInfo.h"

class UserData;

class IslandData : public iWWWResult {
public:
    static constexpr int UPDATE_TIME = 180;     // seconds between two season requests
    static constexpr int MAX_ISLAND_LEVEL = 6;

    std::vector<IslandInfo> islandList;             // levels 1..6 in order
    float sumTime = 0.0f;                           // towards the next season request
    std::optional<IslandAllInfoClass> islandAllInfo;  // the last successful reply
    bool requestedUpdate = false;                   // a season request is on its way
    int prevSeason = 0;                             // the season of the last reply
    bool inited = false;                            // a reply has arrived

    explicit IslandData(UserData* owner);
    IslandData(const IslandData&) = delete;
    IslandData& operator=(const IslandData&) = delete;

    void Update();  // one unpaused fixed step
    void UpdateIslandInfo();  // asks the server for the season now
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    // The heartbeat's season number: another one than the last reply's ends the player's participation
    // and asks again. Nothing before the first reply.
    void CheckUpdateSeason(int currentSeason);
    void UpdateIslandGoldAmount();  // the guild bonus, once a run

    const IslandAllInfoClass* GetIslandAllInfo() const { return islandAllInfo ? &*islandAllInfo : nullptr; }
    IslandInfo* GetIslandInfo(int level);  // none for a level not in the list
    bool IsFinishedSeason() const;          // false before the first reply
    std::string GetRemainTime() const;      // the time left in the season
    int GetCurrentSeason() const { return islandAllInfo ? islandAllInfo->season : 0; }
    bool HasMyIsland() const { return islandAllInfo && islandAllInfo->myIslandInfo.hasDomination; }
    const MyIslandInfoClass* GetMyIslandInfo() const { return islandAllInfo ? &islandAllInfo->myIslandInfo : nullptr; }

private:
    UserData* owner_;  // the player state this season belongs to
};
