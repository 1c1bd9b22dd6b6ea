#pragma once
// The question before a region mine's second miner: its price in jewels and in honor points. Confirming
// pays both and closes with Confirm, so that the mine window adds the miner.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
}  // namespace widgets
class IceKingdomMineInfo;

class AddIceKingdomMiner : public engine::Behaviour, public iWindowShow<IceKingdomMineInfo*>, public iMessageBox {
public:
    engine::Ref<widgets::Label> title, info, assetLabel1, assetAmount1, assetLabel2, assetAmount2, buttonLabel;
    IceKingdomMineInfo* iceKingdomMineInfo = nullptr;

    static void RegisterTemplate();  // "Prefabs/MessageBox/AddIceKingdomMiner"
    void Show(IceKingdomMineInfo* mine) override;
    void OnClick_Add();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
