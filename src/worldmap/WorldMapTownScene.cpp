/*
 * Gathers the template registration of the five town windows into one call; it keeps no state and
 * leaves the work to each window class.
 */
#include "worldmap/WorldMapTownScene.h"

#include "worldmap/AddIceKingdomMiner.h"
#include "worldmap/AlchemistCamp.h"
#include "worldmap/GetIceKingdomMine.h"
#include "worldmap/IceKingdomMineWindow.h"
#include "worldmap/MaterialTempStorage.h"

void WorldMapTownScene::RegisterTemplates() {
    IceKingdomMineWindow::RegisterTemplate();
    AddIceKingdomMiner::RegisterTemplate();
    GetIceKingdomMine::RegisterTemplate();
    AlchemistCamp::RegisterTemplate();
    MaterialTempStorage::RegisterTemplate();
}
