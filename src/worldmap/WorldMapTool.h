#pragma once
// The world-map grid tool: reads the map screens' grid texts. Nothing to prepare until the screens exist.
class WorldMapTool {
public:
    static void Init() {}
};
