#pragma once
// The guild area of the world map. Only what the back key asks of it so far.
class WorldMapGuild {
public:
    static inline bool isShow = false;
    static bool IsShow() { return isShow; }
    static void Hide() { isShow = false; }
};
