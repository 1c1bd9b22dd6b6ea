#include "worldmapmodes/WorldMapIsland.h"

#include "core/Locale.h"
#include "core/UtilTime.h"
#include "engine/GameObject.h"
#include "heroes/CharacterInventoryList.h"
#include "heroes/HeroInfoUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"

void WorldMapIsland::CancelParticipant() {
    MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::NeedIslandParticipantTicket);
}

void WorldMapIsland::DoSetParticipant(bool participant, bool usedPurchasedTicket) {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    user->userSaveData.participateIsland = participant;
    if (!participant) {
        user->ConsumeIslandTicket(eIslandTicketType::Participant, usedPurchasedTicket);
        user->userSaveData.islandLastGetItemTime = Util::Now();  // nothing is produced for the time before
    }
    Toast::Show(eToastType::WorldMapMessage,
                Locale::Text(participant ? "자원섬 점령전에 참가되었습니다." : "자원섬 점령전에 참가 취소 되었습니다."), 0, 2.3f);
    user->islandData.UpdateIslandInfo();
    // Island heroes become locked or free.
    if (auto* inventory = engine::FindObjectOfType<CharacterInventoryList>(true)) inventory->UpdateInfo();
    if (HeroInfoUI* heroes = HeroInfoUI::Live()) heroes->UpdateHeroList();
    UpdateAll();
}
