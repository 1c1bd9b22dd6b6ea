#include "worldmap/WorldMap.h"

#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "guild/WorldMapGuild.h"
#include "ui/MessageBoxManager.h"
#include "worldmap/NodeManager.h"

void WorldMap::Init() { NodeManager::Instance()->StartBuild(); }

void WorldMap::EnterGuild(int showTab) {
    if (!shown || !GameManager::IsInited() || currentMapMode == eWorldMapMode::Island || storageOpened) return;
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    WorldMapGuild::Show(showTab);
}
