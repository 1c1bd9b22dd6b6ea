#include "worldmap/WorldMapHellfire.h"

#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "ui/MessageBoxManager.h"
#include "worldmap/WorldMap.h"
#include "itemui/StorageUI.h"

bool WorldMapHellfire::CanTouch() {
    return GameManager::inited && !MessageBoxManager::Instance()->IsActiveMessageBox() &&
           WorldMap::currentMapMode == eWorldMapMode::Hellfire && !StorageUI::Instance()->IsShow();
}

void WorldMapHellfire::OnClick_Forge() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::Smithy);
}

void WorldMapHellfire::OnClick_Enchantress() {
    if (!CanTouch()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::Enchantress);
}
