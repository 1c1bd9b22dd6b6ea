#include "worldmapmodes/IslandData.h"

#include "server/WWWManager.h"

void IslandData::UpdateIslandInfo() {
    requestedUpdate = true;
    sumTimeForUpdate = 0.0f;
    WWWManager::Instance()->CallServerAPI(nullptr, eServerAPIType::GetIslandInfo);
}
