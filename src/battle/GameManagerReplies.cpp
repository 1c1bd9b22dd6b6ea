// The game driver as the receiver of its modes' server requests: the PvP win report, the island capture
// and the basement dungeon's next opponent. Replies of other types change nothing.
#include <string>

#include "battle/GameManager.h"
#include "battlemenu/PvPInfoUI.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilTime.h"
#include "engine/Random.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/IslandRecords.h"
#include "server/SystemPopupManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"

namespace {

constexpr const char* FORCE_SAVE = "ForceSave";

UserData* User() { return DataManager::Instance()->userData.get(); }

}  // namespace

void GameManager::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    const bool ok = result == eServerResult::OK;
    switch (apiType) {
        case eServerAPIType::SendPvPWin:
            if (ok) {
                if (UserData* user = User()) user->userSaveData.UpdateMyPvPInfo();
            } else {
                SystemPopupManager::Instance()->Show(eSystemPopupType::RetryConnectToServer, "", "", "", "", "");
            }
            return;
        case eServerAPIType::RequestIslandDomination:
        case eServerAPIType::SendIslandBattleWin: {
            if (!TakeIslandCaptureReply()) return;  // an answer after the capture's time-out is dropped
            PvPInfoUI::ShowResult(ePvPType::Max, battleResult);
            UserData* user = User();
            MessageBoxManager* boxes = MessageBoxManager::Instance();
            const auto* reply = WWWRecord<IslandDominationResultClass>(data);
            if (!ok || !reply) {
                if (user) user->IncreaseIslandTicket(eIslandTicketType::Battle, usedPurchasedTicket, 1);
                boxes->Show(this, eMessageBoxType::SimpleOK,
                            Locale::Text("다른 유저에 의해 이미 점령되어 더 이상 점령할 수 없습니다."));
            } else {
                std::string message = Format::Str(Locale::Text("자원섬 {0} 레벨 점령에 성공했습니다."), islandLevel);
                if (reply->appliedFreeShield) {
                    message = Format::Str(Locale::Text("자원섬 {0} 레벨 점령에 성공했으며, 이번 시즌 첫 점령 성공으로 "
                                                       "무료 쉴드 12시간이 적용 됩니다."),
                                          islandLevel);
                    if (user) user->AddShieldTime(ISLAND_FREE_SHIELD_HOURS);
                }
                boxes->Show(this, eMessageBoxType::SimpleOK, message);
                if (user) user->userSaveData.islandLastGetItemTime = Util::Now();
                Invoke(FORCE_SAVE, ISLAND_SAVE_DELAY, [this] { ForceSave(); });
            }
            if (user) user->islandData.UpdateIslandInfo();
            return;
        }
        case eServerAPIType::RequestBasementDungeonEnemy: {
            const auto* reply = ok ? WWWRecord<SearchPvPResultClass>(data) : nullptr;
            if (reply) {
                nextOpponentData = *reply;
                isLoadedNextOpponent = true;
                return;
            }
            Toast::Show(eToastType::WorldMapMessage, eToastMessage::OccurError, Toast::DEFAULT_TIME);
            // A reply that comes after the run was left finishes nothing: the ladder has no basement result.
            if (currentGameType == eGameType::BasementDungeon)
                FinishModeBattle(eGameType::BasementDungeon, eBattleResult::Lose);
            // Two times in three the day's entry is given back.
            if (engine::Random::Range(0, 3) != 0)
                if (UserData* user = User()) user->userSaveData.dailyBasementDungeonDate.clear();
            isLoadedNextOpponent = true;
            return;
        }
        default: return;  // the guild battle win report and the event feed among them
    }
}
