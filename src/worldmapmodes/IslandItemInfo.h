#pragma once
// One entry of an island level's hourly produce: silver, gold or a catalogue item, and how many an hour.
#include "items/eItemID.h"
#include "player/eAssetType.h"

struct IslandItemInfo {
    eAssetType assetType{};  // Silver, Gold or Item
    eItemID itemID{};        // for Item
    int amount = 0;          // units an hour
};
