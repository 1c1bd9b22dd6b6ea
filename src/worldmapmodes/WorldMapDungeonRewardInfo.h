#pragma once
// One entry of a world-map dungeon's reward list: what may drop, how likely and how many.
#include "server/AssetInfoClass.h"

struct WorldMapDungeonRewardInfo {
    AssetInfoClass asset;  // the kind, item id and quality of the reward
    float dropRate = 1;    // chance in 0..1; 1 or more: always
    int minDropCount = 1;  // the amount range, both ends included
    int maxDropCount = 1;
};
