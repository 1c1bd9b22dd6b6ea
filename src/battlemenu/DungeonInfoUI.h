#pragma once
// The dungeon result window: the win or lose result with one reward cell per reward; it closes by itself
// after 5 s unless touched, and its exit hands back to the driver's closing operation of the running game
// type. Only the state the driver and the back key need so far; the cells' layout comes with the battle menu.
#include <vector>

#include "battle/eGameType.h"
#include "core/Singleton.h"
#include "server/AssetInfoClass.h"
#include "server/WireEnums.h"

class DungeonInfoUI : public SingletonMono_Destroyable<DungeonInfoUI> {
public:
    static constexpr float AUTO_CLOSE_SECONDS = 5.0f;
    static constexpr const char* AUTO_CLOSE = "AutoClose";

    static inline bool isShow = false;
    bool justShow = false;
    eBattleResult battleResult = eBattleResult::Lose;
    std::vector<AssetInfoClass> rewardCells;  // one per reward shown

    static bool IsShow() { return isShow; }
    void Show(eBattleResult result, const std::vector<AssetInfoClass>& rewardItemlist, bool justShowIt);
    void OnTouch();  // a touch keeps the window open until its exit
    static void DoExit();
};
