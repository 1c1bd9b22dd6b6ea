#include "worldmap/WorldMapUI.h"

#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "ui/MessageBoxManager.h"
#include "worldmap/WorldMap.h"

void WorldMapUI::OnClick_Forge() {
    if (!GameManager::inited || MessageBoxManager::Instance()->IsActiveMessageBox() ||
        IsShow(eWorldMapMenu::Storage) || WorldMap::currentMapMode == eWorldMapMode::Island)
        return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::Smithy);
}
