#pragma once
#include <array>
#include <cstdint>

// One monster of a world-map dungeon on the window's monster tab: its class, portrait, weapon and name,
// and its real attack, stamina, defence and magic defence, each of which tells its full number when touched.
#include "combat/eUnitID.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class DungeonMonsterInfoItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "DungeonMonsterInfoItem";

    engine::Ref<widgets::Sprite> classIcon, portrait, weaponIcon;
    engine::Ref<widgets::Label> unitName;
    std::array<engine::Ref<widgets::Label>, 4> stats;  // attack, stamina, defence, magic defence
    std::array<int64_t, 4> realStats{};
    eUnitID unitID{};

    static void RegisterTemplate();  // "Prefabs/UI/DungeonMonsterInfoItem"
    void Init(eUnitID unitID);
    void OnClick_JobInfo();
    void OnClick_Stat1() { ShowStat(0); }
    void OnClick_Stat2() { ShowStat(1); }
    void OnClick_Stat3() { ShowStat(2); }
    void OnClick_Stat4() { ShowStat(3); }

private:
    void ShowStat(int index);
};
