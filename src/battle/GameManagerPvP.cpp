// The game driver's PvP match and test match: the player's heroes against another player's, no reward
// drop. A PvP match takes its ticket once both sides stand and reports a win to the server; a test match
// reports nothing.
#include <string>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "battlemenu/PvPInfoUI.h"
#include "battlemenu/PvPMenu.h"
#include "engine/Random.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "server/PvPRequests.h"
#include "server/WWWManager.h"
#include "ui/UIManager.h"

namespace {

const char* const kPvPBackgrounds[] = {"infinitydungeonbg1", "infinitydungeonbg8", "infinitydungeonbg11"};

// Both PvP-like modes go back to the battle menu's PvP tab, the field emptied.
constexpr GameManager::ReturnRow kReturnToPvPTab{true, false, eMainManu::PvP, 1};

}  // namespace

// ---- PvP

void GameManager::StartPvP(ePvPType type, const SearchPvPResultClass& opponent) {
    UIManager::Instance()->ShowTopRightMenu(false);
    pvpType = type;
    pvp = opponent;
    EnterMode(eGameType::PvP);
    FadeOutToMode();
    sumtimeForBattle = 0;
}

engine::Routine GameManager::coStartPvP() {
    // The caller cleared the damage meter and locked the main menu.
    return coStartVersusPlayer({kPvPBackgrounds[engine::Random::Range(0, 3)], eBGTheme::RockArea, "PvP", false, true});
}

engine::Routine GameManager::coStartVersusPlayer(VersusStart start) {
    SetModeScene(start.texture, start.theme, start.label);
    PvPInfoUI::Show();
    co_await engine::NextFrame{};

    UnitManager* roster = UnitManager::Instance();
    roster->CreateHero(eUnitTeam::Ally);
    roster->CreateHero(eUnitTeam::Enemy);  // from the other player's data the caller set
    FadeInMode();
    if (start.showMeter) ShowModeDamageMeter(eGameType::PvP, 1);
    ShowBattleInfoPanel({eBuffInfo::PvPStamina});
    sumtimeForBattle = 0;
    co_await engine::NextFrame{};

    pause = false;
    if (start.takeTicket) {
        DataManager* data = DataManager::Instance();
        data->UpdateAsset(eAssetType::PvPTicket, -1);
        data->ForceSaveData(false, false, false);
    }
    co_await engine::NextFrame{};
}

void GameManager::HoldBattle(eBattleResult result) {
    stopBattle = true;
    finishedBattle = true;
    pause = true;
    battleResult = result;
}

void GameManager::FinishPvP(eBattleResult result) {
    HoldBattle(result);
    PvPMenu::SetButtonEnable(true);
    PvPInfoUI::ShowResult(pvpType, result);
    if (pvpType == ePvPType::BeginnerDaily && MissionManager::GetCurrentMissionID() == eMissionID::BeginnerPvP) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
    DataManager* data = DataManager::Instance();
    if (result == eBattleResult::Lose) {
        if (UserData* user = data->userData.get()) user->userSaveData.UpdateMyPvPInfo();
        return;
    }
    data->IncreaseArchivementCount(eArchivementID::NormalPvPWin, 1);
    RequestSendPvPWinClass report;
    report.userID = DataManager::GetUserID();
    report.pvpNo = pvp.pvpNo;
    // A failed report is sent once more by the request layer (per match number) and opens the retry popup.
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SendPvPWin, report.ToJson());
    if (UserData* user = data->userData.get()) user->dailyQuestData.IncreaseCount(eDailyQuestID::WinPvPBattle, 1);
}

void GameManager::DoFinishPvP() { FadeOutOfMode(); }

// Also the test match's finish.
engine::Routine GameManager::coFinishPvP() {
    ReturnToLadder(kReturnToPvPTab);
    PvPInfoUI::Hide();
    co_await engine::NextFrame{};
}

// ---- test match

void GameManager::StartTestMatch() {
    UIManager::Instance()->ShowTopRightMenu(false);
    EnterMode(eGameType::TestMatch);
    FadeOutToMode();
    sumtimeForBattle = 0;
}

engine::Routine GameManager::coStartTestMatch() {
    return coStartVersusPlayer({"pvpbg1", eBGTheme::RockArea, "Test Match", true, false});
}

void GameManager::FinishTestMatch(eBattleResult result) {
    HoldBattle(result);
    PvPMenu::SetButtonEnable(true);
    PvPInfoUI::ShowResult(ePvPType::Max, result);
}

void GameManager::DoFinishTestMatch() { FadeOutOfMode(); }
