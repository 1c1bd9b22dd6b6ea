#include "battlemenu/PvPInfoUI.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "player/DataManager.h"
#include "player/UserData.h"

void PvPInfoUI::JustShow() {
    isShow = true;
    showResult = false;
    buttonText = Locale::Text("확인");
}

void PvPInfoUI::Show() {
    JustShow();
    GameManager* game = GameManager::Instance();
    showOpponent = game->GetCurrentGameType() != eGameType::ResourcesIslandVSCom;
    opponentNickname.clear();
    opponentUserNo = 0;
    // Guild battles and the material dungeon show the opposing guild once the guild windows exist.
    if (const UserData* other = DataManager::Instance()->otherUserData.get()) {
        opponentNickname = other->userSaveData.nickName;
        opponentUserNo = other->GetUserNo();
    }
}

void PvPInfoUI::ShowResult(ePvPType pvpType, eBattleResult battleResult) {
    isShow = true;
    showResult = true;
    resultPvPType = pvpType;
    result = battleResult;
}

void PvPInfoUI::ShowResult(eBattleResult battleResult) { ShowResult(ePvPType::Max, battleResult); }

void PvPInfoUI::Hide() {
    isShow = false;
    showOpponent = false;
    showResult = false;
}

void PvPInfoUI::DoExit() {
    // Only the result is left: the opponent panel of a running battle has no exit.
    if (!showResult) return;
    Hide();
    GameManager* game = GameManager::Instance();
    switch (game->GetCurrentGameType()) {
        case eGameType::PvP: game->DoFinishPvP(); break;
        case eGameType::MaterialDungeon: game->DoFinishMaterialDungeon(); break;
        case eGameType::Training: game->FinishTraining(); break;
        default: game->DoFinishGuildBattle(); break;  // the guild battles, the test match and the islands
    }
}
