#pragma once
// The marker over a world-map dungeon's monster that shows how long the dungeon stays closed after a win.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Label;
}
class WorldMapUnit;

class RemainProgressItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> content;  // shown while the dungeon is closed
    engine::Ref<widgets::Label> remainTime;
    engine::Ref<WorldMapUnit> pivotUnit;

    // "RemainProgressItem": the marker with its content and label.
    static RemainProgressItem* Create(engine::GameObject* parent);
    void Init(WorldMapUnit* pivotUnit);
    void UpdateInfo();

protected:
    void FixedUpdate() override;  // every 60 frames while the map is shown
};
