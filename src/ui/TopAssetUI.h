#pragma once
// The top asset bar. Only what the data manager and the window stack ask of it so far: refreshes, and
// showing it while windows are open.
#include "player/eAssetType.h"

class TopAssetUI {
public:
    static inline bool isShow = false;

    static void Init() {}
    static void Show() { isShow = true; }
    static void Hide() { isShow = false; }
    static void UpdateAsset(eAssetType /*asset*/) {}
};
