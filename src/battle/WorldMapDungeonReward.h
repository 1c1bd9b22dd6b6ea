#pragma once
// What a won world-map dungeon pays: its reward list judged in two passes over one shuffled order. The
// first pass takes at most one of the entries below rate 1; the second takes every entry of rate 1 or
// more that passes the same test. The list's last entry stays last in the shuffle.
#include <vector>

#include "server/AssetInfoClass.h"
#include "worldmapmodes/WorldMapDungeonRewardInfo.h"

class WorldMapDungeonReward {
public:
    // The list with every entry but the last shuffled (each position swapped with one drawn from it to the
    // end), the last put back at the end.
    static std::vector<WorldMapDungeonRewardInfo> ShuffleExceptLast(std::vector<WorldMapDungeonRewardInfo> list);
    // An entry drops on a draw `a` (0..100) when ceil(rate × 100 + bonus) ≥ a, in single precision; the
    // bonus is in percentage points.
    static bool Drops(float dropRate, float bonus, int a);
    // Both passes over the shuffled list; each dropped entry with an amount drawn from its range, in the
    // order they dropped.
    static std::vector<AssetInfoClass> Roll(const std::vector<WorldMapDungeonRewardInfo>& rewardList, float bonus);
};
