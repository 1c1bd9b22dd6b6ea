#pragma once
// The mine view of the world map. Only what the back key asks of it so far.
class WorldMapMine {
public:
    static inline bool isShow = false;
    static bool IsShow() { return isShow; }
    static void Hide() { isShow = false; }
};
