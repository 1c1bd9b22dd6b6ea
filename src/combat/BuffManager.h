#pragma once
// The boost bar of the battle screen. Only what the reward grant needs of it so far: granting boost time,
// which runs on the timers of the player's save.
#include "combat/eBuffMenuType.h"
#include "core/Singleton.h"

class BuffManager : public SingletonMono_Destroyable<BuffManager> {
public:
    // Speed adds to the triple-speed timer with is3xSpeed, else to the double-speed one; AutoLevelUp,
    // AutoExtract and StageGold2x add to their own timers; other kinds do nothing.
    void AddBuff(eBuffMenuType buff, int durationSec, bool is3xSpeed);
};
