#pragma once
// The guild area of the world map. Only what the back key, the return from a guild battle and the guild
// data ask of it so far: whether it is shown, on which tab, and the guild data's requests for the allied
// armies (kept until the area is built).
class WorldMapGuild {
public:
    static inline bool isShow = false;
    static inline int showTab = 0;

    static bool IsShow() { return isShow; }
    static void Show(int tab) {
        isShow = true;
        showTab = tab;
    }
    static void Hide() { isShow = false; }
    static inline int allyDataRequests = 0;
    static void GetAllyData() { ++allyDataRequests; }
};
