#pragma once
// A world-map dungeon monster on the map. Only what its battle asks of it so far: the dungeon being
// fought and the players chosen to fight it (the player's friends, in the order they were chosen).
#include <memory>
#include <string>
#include <vector>

#include "worldmapmodes/WorldMapDungeonInfo.h"

class UserData;

class WorldMapUnit {
public:
    std::shared_ptr<WorldMapDungeonInfo> dungeonInfo;
    std::vector<std::shared_ptr<UserData>> startBattleFriendUserDataList;

    // The chosen players' nicknames joined by "," without spaces.
    std::string GetTeamMemberNickname() const;
};
