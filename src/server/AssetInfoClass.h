#pragma once
// One reward entry: a currency amount or a reward kind (an item, a boost, a hero ...). Used for rewards,
// prices, mail contents, storages and server replies everywhere.
#include <cstdint>

#include "codec/Record.h"
#include "items/eItemID.h"
#include "items/eItemQuality.h"
#include "items/eItemSpecialAbility.h"
#include "player/eAssetType.h"

struct AssetInfoClass {
    eAssetType assetType{};                      // a currency (below Max) or a reward kind
    int64_t amount{1};                           // how much: count of the currency, items or boosts
    eItemID itemID{};                            // the item, for assetType Item
    eItemQuality itemQuility{};                  // the item's quality (the wire name is spelled so)
    int reinforce{0};                            // the item's reinforce level
    int randomSeed{0};                           // first seed of the item's random rolls
    int randomSeed2{0};                          // second seed
    eItemSpecialAbility itemSpecialAbility{};    // the item's special ability

    AssetInfoClass Clone() const { return *this; }

    CODEC_RECORD(AssetInfoClass, assetType, amount, itemID, itemQuility, reinforce, randomSeed, randomSeed2,
                 itemSpecialAbility)
};
