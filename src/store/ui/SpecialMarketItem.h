#pragma once
// One offer of the special market's day: icon, title, price (or the store's price of a paid offer) and
// the once-a-day ribbon. Bought through the purchase confirmation; the goods arrive as local mail.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
class SpecialMarket;
class SpecialMarketInfo;

class SpecialMarketItem : public engine::Behaviour, public iMessageBox {
public:
    engine::Ref<widgets::Sprite> icon, assetIcon, ribon;
    engine::Ref<widgets::Button> iconButton, button;
    engine::Ref<widgets::Label> title, assetAmount, cashAmount, ribonText;
    engine::Ref<SpecialMarket> parent;
    SpecialMarketInfo* item = nullptr;  // an offer of the player's market, which outlives the row

    void Init(SpecialMarket* market, SpecialMarketInfo* info);
    void OnClick_Item();
    void OnClick_Purchase();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // Mails the offer's goods; with the toast for a purchase, without it for a restore. Returns the title.
    static std::string Deliver(const SpecialMarketInfo& offer, bool showToast);
};
