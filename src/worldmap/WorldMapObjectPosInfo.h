#pragma once
// One resource-object cell of the walk grid.
#include "engine/Math.h"

struct WorldMapObjectPosInfo {
    int mapIndex = 0;     // the screen
    int level = 0;        // how many object cells came before this one in scan order
    engine::Vector3 pos;  // world position of the cell
};
