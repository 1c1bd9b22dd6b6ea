/*
 * Gathers the template registration of the dungeon and island windows into one call, with each
 * class registering its own factory. The order of the calls carries no data from one to the next.
 */
#include "worldmapmodes/WorldMapDungeonScene.h"

#include "worldmapmodes/IslandBattleFormation.h"
#include "worldmapmodes/IslandBattleLog.h"
#include "worldmapmodes/IslandTempStorage.h"
#include "worldmapmodes/NeedIslandParticipantTicket.h"
#include "worldmapmodes/SelectPotionUI.h"
#include "worldmapmodes/TipDetailInfo.h"
#include "worldmapmodes/WorldMapBasementDungeon.h"
#include "worldmapmodes/WorldMapDungeon.h"
#include "worldmapmodes/WorldMapInfinityDungeon.h"
#include "worldmapmodes/WorldMapItemConvertProgress.h"
#include "worldmapmodes/WorldMapItemSelect.h"
#include "worldmapmodes/WorldMapMaterialDungeon.h"
#include "worldmapmodes/WorldMapIsland.h"
#include "worldmapmodes/WorldMapIslandInformation.h"

void WorldMapDungeonScene::RegisterTemplates() {
    SelectPotionUI::RegisterTemplate();
    WorldMapDungeon::RegisterTemplate();
    WorldMapItemSelect::RegisterTemplate();
    WorldMapItemConvertProgress::RegisterTemplate();
    WorldMapInfinityDungeon::RegisterTemplate();
    WorldMapMaterialDungeon::RegisterTemplate();
    WorldMapBasementDungeon::RegisterTemplate();
    NeedIslandParticipantTicket::RegisterTemplate();
    TipDetailInfo::RegisterTemplate();
    // Needed although the cloud is no window: the island screen asks the object pool for clouds by
    // this template's name, and its CreateCloud adds nothing when the pool returns no object.
    WorldMapIslandCloudItem::RegisterTemplate();
    WorldMapIslandInformation::RegisterTemplate();
    IslandTempStorage::RegisterTemplate();
    IslandBattleFormation::RegisterTemplate();
    IslandBattleLog::RegisterTemplate();
}
