#pragma once
// The spend question: asks whether to pay a shown amount of one currency for an action and pays it itself
// when the player agrees, then closes with Confirm, so the opener only carries out its action. OK is
// enabled only while the price is covered, and the price is tested again when OK is pressed.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "player/eAssetType.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class NeedAssetQuestion
    : public engine::Behaviour,
      public iWindowShow<eAssetType, int64_t, const std::string&, const std::string&, const std::string&, const std::string&>,
      public iMessageBox {
public:
    static constexpr int GUIDE_ARROW_DEPTH = 3000;  // above the windows

    std::array<engine::Ref<widgets::Sprite>, 2> assetIcon;  // beside each amount
    engine::Ref<widgets::Label> title, needTitle, haveTitle, needAmountLabel, haveAmountLabel, message, cancelLabel, okLabel;
    engine::Ref<widgets::Button> buttonOK;
    eAssetType asset = eAssetType::Jewel;
    int64_t amount = 0;

    void Show(eAssetType asset, int64_t amount, const std::string& title, const std::string& message,
              const std::string& cancel, const std::string& ok) override;
    void UpdateButton();
    void OnClick_Purchase();       // OK: pays, then closes with Confirm
    void OnClick_PurchaseAsset();  // plus: how the currency is earned
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override { UpdateButton(); }

    static void RegisterTemplate();  // "Prefabs/MessageBox/NeedAssetQuestion"
};
