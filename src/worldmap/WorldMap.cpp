#include "worldmap/WorldMap.h"

#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "guild/WorldMapGuild.h"
#include "ui/MessageBoxManager.h"
#include "worldmap/NodeManager.h"

void WorldMap::Init() { NodeManager::Instance()->Init(MAP_WIDTH, MAP_HEIGHT, FOREST_MAP_COUNT, pivot.get()); }

void WorldMap::EnterGuild(int showTab) {
    if (!shown || !GameManager::IsInited() || currentMapMode == eWorldMapMode::Island || storageOpened) return;
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    WorldMapGuild::Show(showTab);
}
