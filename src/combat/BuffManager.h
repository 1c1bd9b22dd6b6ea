#pragma once
// The boost bar of the battle screen: one icon per timed boost, shown while the boost's time (kept in the
// player's save) runs. So far the timed boosts without the speed icon: the bar's start from the saved end
// times, granting time, and finding an icon; the speed icon and the bar's layout come with the boost bar.
#include <vector>

#include "combat/eBuffMenuType.h"
#include "core/Singleton.h"
#include "engine/Object.h"

class BuffItem;

class BuffManager : public SingletonMono_Destroyable<BuffManager> {
public:
    std::vector<engine::Ref<BuffItem>> buffItem;  // the icons in the scene's order

    // At launch: the level-up, auto-extract and gold icons are shown (and switched on) while their time runs.
    void Init();
    BuffItem* GetBuffItem(eBuffMenuType buff) const;  // the first icon of that type, none if none
    // Speed adds to the triple-speed timer with is3xSpeed, else to the double-speed one; AutoLevelUp,
    // AutoExtract and StageGold2x add to their own timers and show their icon switched on; other kinds do
    // nothing.
    void AddBuff(eBuffMenuType buff, int durationSec, bool is3xSpeed);

protected:
    void Awake() override;
};
