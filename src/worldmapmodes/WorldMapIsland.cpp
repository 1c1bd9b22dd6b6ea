#include "worldmapmodes/WorldMapIsland.h"

#include "ui/MessageBoxManager.h"

void WorldMapIsland::CancelParticipant() {
    MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::NeedIslandParticipantTicket);
}
