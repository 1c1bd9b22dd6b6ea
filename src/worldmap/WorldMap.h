#pragma once
// The world map. Only what the main menu, the device layer, the start-up, the town buttons and the return
// from a guild battle ask of it so far.
#include "worldmap/eWorldMapMode.h"

class WorldMap {
public:
    static inline bool shown = false;
    static inline eWorldMapMode currentMapMode = eWorldMapMode::Forest;  // the map on screen
    static inline bool storageOpened = false;  // the map's storage is open over it

    static void SetShow(bool show) { shown = show; }
    static bool IsShow() { return shown; }
    static void Invalidate() {}  // redraws the armies and backgrounds, once the map draws them
    static void Init();          // prepares the map and starts building its walk grid
    static inline int moveToMyArmyCount = 0;  // scrolls to the player's army asked for (rebirth)
    static void MoveToMyArmy() { ++moveToMyArmyCount; }
    // Opens the guild area on tab `showTab`, only when the map is shown, the game is initialised, the
    // island map is not on screen, no window is open and the storage is closed.
    static void EnterGuild(int showTab);
};
