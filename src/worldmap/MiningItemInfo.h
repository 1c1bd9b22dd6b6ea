#pragma once
// One entry of a region mine's material table: the item (one of it) and the share shown to the player.
#include "server/AssetInfoClass.h"

struct MiningItemInfo {
    AssetInfoClass asset;
    int dropPercentage = 0;

    MiningItemInfo(eItemID itemID, eItemQuality quality, int percentage) : dropPercentage(percentage) {
        asset.assetType = eAssetType::Item;
        asset.itemID = itemID;
        asset.itemQuility = quality;
    }
};
