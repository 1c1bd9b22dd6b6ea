#pragma once
// The main asset bar. Only what the data manager and the overlay ask of it so far.
#include <cstdint>

#include "player/eAssetType.h"

class AssetUI {
public:
    static void Init() {}
    static void UpdateAsset(eAssetType /*asset*/, int64_t /*prevAmount*/, int64_t /*updateAmount*/) {}
};
