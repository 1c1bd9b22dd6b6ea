#include "battlemenu/DungeonInfoUI.h"

#include "battle/GameManager.h"

void DungeonInfoUI::Show(eBattleResult result, const std::vector<AssetInfoClass>& rewards, bool onlyShow) {
    isShow = true;
    justShow = onlyShow;
    battleResult = result;
    rewardItemlist = rewards;
    touched = false;
    DungeonInfoUI* view = Instance();
    view->StartCoroutine(view->coAutoClose(++showCount));
}

void DungeonInfoUI::Touch() {
    if (isShow) touched = true;
}

engine::Routine DungeonInfoUI::coAutoClose(uint64_t shown) {
    co_await engine::WaitForSeconds{AUTO_CLOSE_SECONDS};
    if (isShow && !touched && shown == showCount) DoExit();
}

void DungeonInfoUI::DoExit() {
    if (!isShow) return;
    isShow = false;
    if (justShow) return;
    GameManager* game = GameManager::Instance();
    (void)game;  // MERGE: route by game type once the closing operations exist
}
