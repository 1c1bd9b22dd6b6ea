#pragma once
// The rebirth window: restarts the stage ladder from stage 1 for rebirth points (by the best stage since
// the last rebirth and the stage mode climbed), optionally doubled for jewels, and picks the stage mode of
// the new climb (the harder ones open at best Forest stages 3000 and 7000). It resets silver, the
// silver-bought hero levels and the idle quests. The same window serves both rebirth window kinds.
#include <array>
#include <cstdint>

#include "battle/eStageMode.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class RebirthConfirm : public engine::Behaviour, public iWindowShow<>, public iWWWResult, public iMessageBox {
public:
    static constexpr int MIN_STAGE = 20;              // rebirth is offered from this best stage on
    static constexpr int ICE_KINGDOM_OPEN_STAGE = 3000;  // best Forest stage ever that opens the second mode
    static constexpr int HELLFIRE_OPEN_STAGE = 7000;     // and the third

    engine::Ref<widgets::Label> title, content, assetLabel, assetAmount, buttonLabel;
    std::array<engine::Ref<widgets::Button>, 2> ok;  // plain rebirth, doubled rebirth
    engine::Ref<widgets::Label> amountForDouble, doubleTitle, rebirthStageLabel;
    std::array<engine::Ref<widgets::Label>, 3> rebirthStageTitle;  // one per stage mode
    std::array<engine::Ref<widgets::Button>, 3> rebirthStage;
    std::array<engine::Ref<widgets::Sprite>, 3> rebirthBg;
    std::array<engine::Ref<engine::GameObject>, 3> selectedFrame;
    eStageMode selectedStageMode = eStageMode::Forest;  // the mode of the new climb

    void OnResult(eServerAPIType, eServerResult, const std::any&) override {}
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    void Show() override;
    float GetStagmeModeFactor() const;  // Forest 1, IceKingdom 1.5, Hellfire 2, by the mode climbed
    void SetRebirthStage(int index);
    void ShowRebirthQuestArrow();
    void OnClick_Rebirth();
    void OnClick_DoubleRebirth();
    void DoubleRebirth();
    void DoRebirth(int factor);
    void OnClick_RebirStage1();
    void OnClick_RebirStage2();
    void OnClick_RebirStage3();
    void OnClick_Help1() { ShowHelp(0); }
    void OnClick_Help2() { ShowHelp(1); }
    void OnClick_Help3() { ShowHelp(2); }

    // The points a rebirth with that factor (1 plain, 2 doubled) pays, guild bonus included.
    int64_t GetRebirthPoint(int factor) const;

    static void RegisterTemplates();  // "Prefabs/MessageBox/RebirthConfirm" and "…/RebirthConfirm2"

private:
    void ShowHelp(int index);
};
