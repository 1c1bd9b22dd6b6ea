#pragma once
// The thirteen world-map dungeons, levels 1 to 13 in order, and their save part: a JSON array of the
// records' wire base (wins, last win, next exchange) in level order. The table members are rebuilt by
// the constructors at every start; the map positions come from the walk grid at every start.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "worldmapmodes/WorldMapDungeonInfo.h"

class WorldMapDungeonData {
public:
    static constexpr int DUNGEON_COUNT = 13;

    std::vector<std::shared_ptr<WorldMapDungeonInfo>> dungeonList;  // index = level − 1

    WorldMapDungeonData();

    // The localised name of the monster standing for that level's dungeon; "" for a level not in the list.
    std::string GetRepresentationUnitName(int dungeonLevel) const;
    // The walk grid's k-th dungeon cell (bottom-up) is dungeon k's place; an index not in the list is ignored.
    void SetPos(int index, engine::Vector3 pos);

    std::string ToJson() const;
    // Element i gives record i its wins and times, then its first exchange is scheduled if due. "" changes
    // nothing; a text that is not such an array, or holds a time that does not read, changes nothing and
    // answers false with the reason in *error.
    bool SetData(std::string_view data, std::string* error = nullptr);
};
