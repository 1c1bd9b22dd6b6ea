#pragma once
// The currency shortage notice: the needed and the held amount side by side, how the currency is earned,
// and the way to the store.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "player/eAssetType.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class NotEnoughAssetConfirm : public engine::Behaviour, public iWindowShow<eAssetType, int64_t, bool>, public iMessageBox {
public:
    std::array<engine::Ref<widgets::Sprite>, 2> assetIcon;
    engine::Ref<widgets::Label> needTitle, haveTitle, needAmountLabel, haveAmountLabel, message, okLabel;
    engine::Ref<engine::GameObject> plus;
    eAssetType asset = eAssetType::Jewel;
    int64_t amount = 0;

    void Show(eAssetType asset, int64_t amount, bool showPlusIcon) override;
    void OnClick_Asset1();
    void OnClick_Asset2();
    void OnClick_PurchaseAsset();
    void GoToStore();  // the store tab of the main menu, at the currency's own tab where it has one
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static std::string GetMessage(eAssetType asset);  // localised
    static int GetStoreTab(eAssetType asset);         // -1: the store opens without choosing a tab
    static void RegisterTemplate();

private:
    void ShowIconTooltip(int index);
};
