#pragma once
// How a figure drawn by the world map's unit camera (an NPC, a dungeon monster) keeps its place on the
// forest map, which the UI camera draws and the player scrolls: the figure remembers where it stood and
// where the map was on screen then, and stands as far from that place as the map has moved since.
// Without a scene camera a point's screen position is the point itself.
#include "engine/Math.h"

class WorldMap;

struct MapFigureAnchor {
    engine::Vector3 initPos;       // the figure's world position at the last anchoring
    engine::Vector3 orgMapScrPos;  // the map's screen position then
    engine::Vector3 zeroPos;       // the unit camera's world point of the screen origin
    engine::Vector3 scrPos;        // scratch

    // The first anchoring: the map's screen position is taken with the map lifted by the screen frame's
    // extra height, then the map is put back.
    void Init(engine::Vector3 position);
    void Renew(engine::Vector3 position);  // anchored anew where the figure now stands
    engine::Vector3 Follow();              // where the figure stands for the map's scroll now

    // The scene's world map, found once and then held by its weak reference (the figures ask every frame).
    static WorldMap* Map();
    static engine::Vector3 GetUIPosToUnitPos(engine::Vector3 uiWorldPos);    // z 0
    static engine::Vector3 GetUnitPosToUIPos(engine::Vector3 unitWorldPos);  // z 0
    // The unit camera's world point of a screen point (a touch), z 0.
    static engine::Vector3 ScreenToUnitPos(engine::Vector3 screenPos);
    // How far right of the screen's centre a figure at that unit-camera point stands, in interface units
    // (the UI root's virtual screen; one unit a pixel without a root).
    static float GetInterfaceX(engine::Vector3 unitWorldPos);
    // Whether a figure at that unit-camera point lies in the visible part of the map.
    static bool IsInsideMap(engine::Vector3 unitWorldPos);
};
