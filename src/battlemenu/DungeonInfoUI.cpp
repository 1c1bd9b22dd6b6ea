#include "battlemenu/DungeonInfoUI.h"

#include "battle/GameManager.h"

void DungeonInfoUI::Show(eBattleResult result, const std::vector<AssetInfoClass>& rewardItemlist, bool justShowIt) {
    isShow = true;
    justShow = justShowIt;
    battleResult = result;
    rewardCells = rewardItemlist;
    CancelInvoke(AUTO_CLOSE);
    Invoke(AUTO_CLOSE, AUTO_CLOSE_SECONDS, [] { DoExit(); });
}

void DungeonInfoUI::OnTouch() { CancelInvoke(AUTO_CLOSE); }

void DungeonInfoUI::DoExit() {
    if (!isShow) return;  // the timer and a touch of the exit can both come
    isShow = false;
    DungeonInfoUI* window = Instance();
    window->CancelInvoke(AUTO_CLOSE);
    if (window->justShow) return;
    GameManager* game = GameManager::Instance();
    switch (game->GetCurrentGameType()) {
        case eGameType::Dungeon: game->DoFinishDungeon(); break;
        case eGameType::InfinityDungeon: game->DoFinishInfinityDungeon(); break;
        case eGameType::Training: game->FinishTraining(); break;
        case eGameType::Raid: game->DoFinishRaid(); break;
        default: game->DoFinishWorldMapDungeon(); break;
    }
}
