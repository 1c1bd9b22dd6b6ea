#pragma once
// One offer of the material shop: a bundle of one material in the tab's quality, whose size the player
// multiplies by a stored step (0 to 99), bought for gold or jewels.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

class ItemInfo;

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class ItemShopItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "ItemShopItem";
    static constexpr int MAX_STEP = 99;
    static constexpr float AMOUNT_BOX_TIME = 10.0f;  // seconds the multiplier box stays after its last use

    engine::Ref<widgets::Sprite> icon, assetIcon, selectFrame;
    engine::Ref<widgets::Label> amountLabel, assetAmountLabel;
    engine::Ref<engine::GameObject> amountContainer;
    engine::Ref<widgets::Button> minusButton, plusButton;
    std::shared_ptr<ItemInfo> item;  // a catalogue copy in the tab's quality
    float sumTime = 0;

    void Init(std::shared_ptr<ItemInfo> item, bool selected);
    void UpdateAmount();
    int GetStep() const;  // the stored step, 0 when none or negative
    int GetAmountForPurchase() const;
    int64_t GetPriceForPurchase() const;
    std::string GetKey() const;
    void UpdateItemAmount(bool increase);
    void UpdateAmountButtonEnable();
    void DoPurchase();
    void OnClick_Item();
    void OnClick_ItemFrame();
    void OnClick_Minus();
    void OnClick_Plus();
    void OnClick_Purchase();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    static std::string JewelCounterKey();  // the server key + "GetJewelItem"
    static void RegisterTemplate();

protected:
    void FixedUpdate() override;
};
