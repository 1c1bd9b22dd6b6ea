#pragma once
// A world-map dungeon. Only what its battle asks of it so far: its level, its units in spawn order, its
// reward list and the clear count and time a win records.
#include <string>
#include <vector>

#include "combat/eUnitID.h"
#include "worldmapmodes/WorldMapDungeonRewardInfo.h"

class WorldMapDungeonInfo {
public:
    int level = 1;
    std::vector<eUnitID> unitList;
    std::vector<WorldMapDungeonRewardInfo> worldMapDungeonRewardList;
    int clearedCount = 0;
    std::string lastClearedTime;  // empty until the first clear

    // A won battle: one clear more, now. Whether item conversion opens is the dungeon windows' rule and
    // is checked there when they come.
    void SetCleared();
};
