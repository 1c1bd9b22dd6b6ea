#pragma once
// The dungeon result view: a won or lost result with one reward cell per entry. It closes by itself 5 s
// after it shows unless touched; leaving it ends the mode by the driver's game type, except a view that
// only shows a sweep's rewards.
#include <cstdint>
#include <vector>

#include "battle/eGameType.h"
#include "server/WireEnums.h"
#include "core/Singleton.h"
#include "engine/Routine.h"
#include "server/AssetInfoClass.h"

class DungeonInfoUI : public SingletonMono_Destroyable<DungeonInfoUI> {
public:
    static constexpr float AUTO_CLOSE_SECONDS = 5.0f;

    static inline bool isShow = false;
    static inline bool justShow = false;
    static inline eBattleResult battleResult = eBattleResult::Lose;
    static inline std::vector<AssetInfoClass> rewardItemlist;  // the cells shown
    static inline uint64_t showCount = 0;  // showings so far; tells a later one from the one a close was timed for

    static bool IsShow() { return isShow; }
    static void Show(eBattleResult result, const std::vector<AssetInfoClass>& rewards, bool justShow);
    static void Touch();  // the player touched it: it stays until left
    // Hides it; unless it only showed a sweep, the driver's closing operation of the running mode follows.
    static void DoExit();

private:
    engine::Routine coAutoClose(uint64_t shown);
    static inline bool touched = false;
};
