#pragma once
// The guild area of the world map. Only what the back key and the return from a guild battle ask of it
// so far: whether it is shown and on which tab.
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
};
