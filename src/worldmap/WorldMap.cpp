#include "worldmap/WorldMap.h"

#include "worldmap/NodeManager.h"

void WorldMap::Init() { NodeManager::Instance()->StartBuild(); }
