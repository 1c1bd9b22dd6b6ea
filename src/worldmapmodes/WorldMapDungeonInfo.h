#pragma once
// A world-map dungeon. Only what its battle's spawn and its bosses' stats ask of it so far: its level
// and its units in spawn order.
#include <vector>

#include "combat/eUnitID.h"

class WorldMapDungeonInfo {
public:
    int level = 1;
    std::vector<eUnitID> unitList;
};
