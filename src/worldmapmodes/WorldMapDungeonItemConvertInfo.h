#pragma once
// One row of a world-map dungeon's equipment exchange: an S-quality item of the player's (either of two
// ids where a second is listed) given up for one of the dungeon's own reward items.
#include <optional>

#include "server/AssetInfoClass.h"

struct WorldMapDungeonItemConvertInfo {
    AssetInfoClass needItem;                  // the item given up, quality S
    std::optional<AssetInfoClass> needItem2;  // a second accepted item, quality S
    AssetInfoClass resultItem;                // the entry of the matching reward row
};
