#pragma once
// The main asset bar. Only the change report the data manager sends it so far.
#include <cstdint>

#include "player/eAssetType.h"

class AssetUI {
public:
    static void UpdateAsset(eAssetType /*asset*/, int64_t /*prevAmount*/, int64_t /*updateAmount*/) {}
};
