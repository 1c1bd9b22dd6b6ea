#include "worldmap/NodeManager.h"

void NodeManager::StartBuild() {
    if (building) return;
    inited = false;
    fraction = 0;
    building = true;
    StartCoroutine(coBuild());
}

engine::Routine NodeManager::coBuild() {
    co_await engine::NextFrame{};
    fraction = 1;
    building = false;
    inited = true;
}
