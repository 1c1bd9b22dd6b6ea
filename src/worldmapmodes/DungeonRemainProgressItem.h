#pragma once
// The world map's marker that counts down the daily reset of the infinity, material or basement dungeon:
// shown while that dungeon is spent for today and its region is open. The least the map objects need; the
// dungeon windows complete it.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "worldmapmodes/eWorldMapDungeonType.h"

namespace widgets {
class Label;
}

class DungeonRemainProgressItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> content;
    engine::Ref<widgets::Label> remainTime;
    eWorldMapDungeonType worldMapDungeonType = eWorldMapDungeonType::InfinityDungeon;

    // "DungeonRemainProgressItem": the marker with its content and label.
    static DungeonRemainProgressItem* Create(engine::GameObject* parent);
    void Init();
    void UpdateInfo();

protected:
    void FixedUpdate() override;  // the reset check and the text, every 60 frames while the map is shown
};
