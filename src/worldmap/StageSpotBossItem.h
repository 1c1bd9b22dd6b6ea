#pragma once
// A dragon boss marker on the forest stage road; a touch names its stage.
#include "combat/eUnitID.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Sprite;
}

class StageSpotBossItem : public engine::Behaviour, public iMessageBox {
public:
    engine::Ref<widgets::Sprite> icon;  // made under this object when the template did not set it
    int stage = 0;
    eUnitID unitID{};

    void Init(int bossStage);
    void OnClick_ToolTip();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
