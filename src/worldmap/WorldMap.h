#pragma once
// The world map. Only what the main menu asks of it so far: showing and hiding it.
class WorldMap {
public:
    static inline bool shown = false;

    static void SetShow(bool show) { shown = show; }
    static bool IsShow() { return shown; }
};
