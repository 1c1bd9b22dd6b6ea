/*
 * Clears a node's search marks and applies the map's current scroll.
 */
#include "worldmap/Node.h"

#include "worldmap/WorldMap.h"

void Node::Reset() {
    parent = nullptr;
    isOpened = false;
    isClosed = false;
    G = 0;
    H = 0;
}

// A kept result goes stale once the map scrolls.
engine::Vector3 Node::GetWorldPos() const { return GetWorldPosAt(WorldMap::GetMapOffsetY()); }
