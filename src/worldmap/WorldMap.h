#pragma once
// The world map. Only what the main menu, the device layer, the start-up and the town buttons ask of it so far.
#include "worldmap/eWorldMapMode.h"

class WorldMap {
public:
    static inline bool shown = false;
    static inline eWorldMapMode currentMapMode = eWorldMapMode::Forest;  // the map on screen

    static void SetShow(bool show) { shown = show; }
    static bool IsShow() { return shown; }
    static void Invalidate() {}  // redraws the armies and backgrounds, once the map draws them
    static void MoveToMyArmy() {}  // scrolls to the player's army, once the map scrolls
    static void Init();          // prepares the map and starts building its walk grid
    static inline int moveToMyArmyCount = 0;  // scrolls to the player's army asked for (rebirth)
    static void MoveToMyArmy() { ++moveToMyArmyCount; }
};
