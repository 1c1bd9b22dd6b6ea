#pragma once
// One resource island of the season: what the server last said of it (capacity, holders, whether the
// player is one) and the hourly produce of its level, built in code. From server group 5 on the gold is
// halved at construction; the guild's island bonus raises it once a run.
#include <vector>

#include "server/AssetInfoClass.h"
#include "server/IslandRecords.h"
#include "worldmapmodes/IslandItemInfo.h"

class IslandInfo : public IslandInfoClass {
public:
    int level = 0;                        // 1..6
    std::vector<IslandItemInfo> itemList;  // silver, gold, then the items, in table order

    IslandInfo() = default;  // an empty produce list
    explicit IslandInfo(int islandLevel);

    // Every gold entry once by the player's guild bonus: amount + bonus × amount in single precision, to
    // the nearest whole number (halves to even).
    void UpdateGoldAmount();
    void UpdateGoldAmount(float bonus);
    // The produce as a fresh list of reward entries (items in their catalogue quality), for one box.
    std::vector<AssetInfoClass> GetItemList() const;
};
