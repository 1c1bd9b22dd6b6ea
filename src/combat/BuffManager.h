#pragma once
// The boost bar of the battle screen: the pause icon first, then one icon per timed boost (speed, auto
// level-up, auto extract, stage gold), each shown while the boost's time (kept in the player's save) runs.
#include <vector>

#include "combat/eBuffMenuType.h"
#include "core/Singleton.h"
#include "engine/Object.h"

class BuffItem;
namespace engine {
class GameObject;
}
namespace widgets {
class Grid;
}

class BuffManager : public SingletonMono_Destroyable<BuffManager> {
public:
    engine::Ref<widgets::Grid> grid;              // lays the shown icons out
    std::vector<engine::Ref<BuffItem>> buffItem;  // the icons in the scene's order; the first is the pause icon

    // The bar as the battle screen places it under `parent`; the overlay's pause follows its pause icon.
    static BuffManager* Create(engine::GameObject* parent);

    // At launch: every timed icon is shown (and switched on) while its time runs; the speed icon stands
    // for the triple speed while triple time runs.
    void Init();
    BuffItem* GetBuffItem(eBuffMenuType buff) const;  // the first icon of that type, none if none
    // Grants boost time: Speed adds to the triple or the double timer and shows the icon (its 2x/3x mark
    // changes only while no triple time runs); AutoLevelUp, AutoExtract and StageGold2x add to their own
    // timers and switch their icon on; other kinds do nothing.
    void AddBuff(eBuffMenuType buff, int durationSec, bool is3xSpeed);
    void SetShow(bool show);  // every icon but the pause icon
    void Reposition();

protected:
    void Awake() override;
};
