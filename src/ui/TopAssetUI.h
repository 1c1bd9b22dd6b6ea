#pragma once
// The top asset bar. Only the refresh the data manager asks for so far.
#include "player/eAssetType.h"

class TopAssetUI {
public:
    static void UpdateAsset(eAssetType /*asset*/) {}
};
