#pragma once
// One monster of a world-map dungeon on the window's monster tab: its class, portrait and name.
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
    eUnitID unitID{};

    static void RegisterTemplate();  // "Prefabs/UI/DungeonMonsterInfoItem"
    void Init(eUnitID unitID);
    void OnClick_JobInfo();
};
