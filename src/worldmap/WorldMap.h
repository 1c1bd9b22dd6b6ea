#pragma once
// The world map. Only what the main menu, the device layer, the start-up, the town buttons and the return
// from a guild battle ask of it so far.
#include "engine/GameObject.h"
#include "worldmap/eWorldMapMode.h"

class WorldMap {
public:
    static constexpr int MAP_WIDTH = 175;        // walk-grid cells per row of a forest screen
    static constexpr int MAP_HEIGHT = 150;       // walk-grid rows per forest screen
    static constexpr int FOREST_MAP_COUNT = 6;   // forest screens, bottom to top
    // The walk grid's origin. None until the map's screens are placed: the grid then starts at the origin.
    static inline engine::Ref<engine::GameObject> pivot;
    // How far the forest map has been scrolled vertically since start-up; the map's drag moves it once
    // the screens exist.
    static inline float mapOffsetY = 0;
    static float GetMapOffsetY() { return mapOffsetY; }

    static inline bool shown = false;
    static inline eWorldMapMode currentMapMode = eWorldMapMode::Forest;  // the map on screen
    static inline bool storageOpened = false;  // the map's storage is open over it

    static void SetShow(bool show) { shown = show; }
    static bool IsShow() { return shown; }
    static void Invalidate() {}  // redraws the armies and backgrounds, once the map draws them
    static void Init();          // starts building the forest's walk grid over the next frames
    static inline int moveToMyArmyCount = 0;  // scrolls to the player's army asked for (rebirth)
    static void MoveToMyArmy() { ++moveToMyArmyCount; }
    // Opens the guild area on tab `showTab`, only when the map is shown, the game is initialised, the
    // island map is not on screen, no window is open and the storage is closed.
    static void EnterGuild(int showTab);
};
