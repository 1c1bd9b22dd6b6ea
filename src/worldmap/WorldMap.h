#pragma once
// The world map. Only what the main menu, the device layer and the start-up ask of it so far.
class WorldMap {
public:
    static inline bool shown = false;

    static void SetShow(bool show) { shown = show; }
    static bool IsShow() { return shown; }
    static void Invalidate() {}  // redraws the armies and backgrounds, once the map draws them
    static void Init();          // prepares the map and starts building its walk grid
};
