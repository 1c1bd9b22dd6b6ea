#pragma once
// The boost bar of the battle screen. Only what the reward grant and the stage gold need of it so far:
// granting boost time, which runs on the timers of the player's save, and whether a boost is switched on.
#include <vector>

#include "combat/BuffItem.h"
#include "combat/eBuffMenuType.h"
#include "core/Singleton.h"
#include "engine/Object.h"

class BuffManager : public SingletonMono_Destroyable<BuffManager> {
public:
    // Speed adds to the triple-speed timer with is3xSpeed, else to the double-speed one; AutoLevelUp,
    // AutoExtract and StageGold2x add to their own timers; other kinds do nothing.
    void AddBuff(eBuffMenuType buff, int durationSec, bool is3xSpeed);
    // At launch: one icon per timed boost (made here while the bar has none), switched on while its
    // saved time runs.
    void Init();
    BuffItem* GetBuffItem(eBuffMenuType buff) const;  // the first icon of that kind, null for none

    std::vector<engine::Ref<BuffItem>> buffItemList;
};
