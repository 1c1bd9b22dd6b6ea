#pragma once
// One row of the forest mine: the miner's name and level, its pay per period, the next price (jewels to
// hire, gold to level) and the progress toward its next pay-out.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
class WorldMapMinerInfo;

class MinerItem : public engine::Behaviour, public iMessageBox {
public:
    engine::Ref<widgets::Sprite> icon, assetIcon, progress;
    engine::Ref<widgets::Label> title, desc, assetAmount, buttonLabel;
    engine::Ref<widgets::Button> button;
    WorldMapMinerInfo* miner = nullptr;  // one of the player's three miners, which live for the run

    // "MinerItem": the row with its labels, sprites and button.
    static MinerItem* Create(engine::GameObject* parent);

    void Init(WorldMapMinerInfo* miner);
    void UpdateInfo();
    void UpdateProgress();
    void OnClick_Button();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void FixedUpdate() override;  // the progress bar, every 60 frames
};
