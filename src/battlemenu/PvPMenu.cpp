#include "battlemenu/PvPMenu.h"

#include "battle/GameManager.h"
#include "player/DataManager.h"
#include "server/PvPRecords.h"
#include "server/PvPRequests.h"
#include "server/WWWManager.h"
#include "ui/Toast.h"

void PvPMenu::SearchPvP(ePvPType pvpType) {
    if (!buttonEnabled || DataManager::Instance()->GetAssetAmount(eAssetType::PvPTicket) <= 0) return;
    SetButtonEnable(false);
    searchingType = pvpType;
    RequestSearchPvPClass request;
    request.userID = DataManager::GetUserID();
    request.pvpType = pvpType;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SearchPvP, request.ToJson());
}

void PvPMenu::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::SearchPvP) return;
    const auto* found = result == eServerResult::OK ? WWWRecord<SearchPvPResultClass>(data) : nullptr;
    if (!found || found->pvpNo <= 0) {
        // Nobody to fight (match number 0) or no answer: the row can be tried again.
        SetButtonEnable(true);
        Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, Toast::DEFAULT_TIME);
        return;
    }
    DataManager::Instance()->SetOtherUserData(found->opponent);
    GameManager* game = GameManager::Instance();
    game->StartPvP(searchingType, *found);
    game->ShowModeDamageMeter(eGameType::PvP, 1);
}
