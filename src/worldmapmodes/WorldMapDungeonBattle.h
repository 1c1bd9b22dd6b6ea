#pragma once
// What a world-map dungeon battle takes from the monster figure that started it: the dungeon being fought
// and the players chosen to fight it beside the player. The driver keeps its own copy, so the battle does
// not depend on the figure, a scene object, living on.
#include <memory>
#include <string>
#include <vector>

#include "worldmapmodes/WorldMapDungeonInfo.h"

class UserData;

struct WorldMapDungeonBattle {
    std::shared_ptr<WorldMapDungeonInfo> dungeonInfo;  // the player's own record, shared with the player state
    std::vector<std::shared_ptr<UserData>> startBattleFriendUserDataList;  // in the order they were chosen

    // The chosen players' nicknames joined by "," without spaces.
    std::string GetTeamMemberNickname() const;
};
