#pragma once
// The confirmation before anything is bought: a store offer (any tab, or a guild gift package) or a
// special-market offer. A game-currency price is checked and taken here; a real-money price runs the paid
// purchase (a billing number from the game server, the platform purchase, the server's receipt check).
// The window closes with Confirm once the goods are paid for, else with Cancel; the opener grants them. A
// paid purchase in flight cannot be dropped by the player, and its verdict reaches the opener whichever
// window is on top by then.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "store/eStorePurchaseResult.h"
#include "server/iWWWResult.h"
#include "store/eGameMarketType.h"
#include "store/iStoreResult.h"
#include "ui/MessageBoxManager.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets
struct StoreInfo;
class SpecialMarketInfo;

class PurchaseConfirm : public engine::Behaviour,
                        public iWindowShow<StoreInfo*, bool>,
                        public iWindowShow<SpecialMarketInfo*>,
                        public iWWWResult,
                        public iStoreResult,
                        public iMessageBox {
public:
    static constexpr float TOUCH_GUARD = 2.0f;
    static constexpr float COMMA_STEP = 0.3f;
    static constexpr int CONTENT_REFRESH_FRAMES = 5;

    engine::Ref<widgets::Label> title, content, buttonCancel, buttonPurchase;
    std::array<engine::Ref<widgets::Button>, 2> button;  // purchase, cancel; the first disabled = paying
    eGameMarketType marketType = eGameMarketType::Normal;
    StoreInfo* storeItem = nullptr;
    bool IsNormalShop = true;
    SpecialMarketInfo* specialMarketItem = nullptr;
    eStorePurchaseResult result = eStorePurchaseResult::Failed;
    bool touch = false;
    float sumTime = 0;
    int commaCount = 0;
    bool isSpecialShopItem = false;

    void Show(StoreInfo* item, bool isNormalShop) override;
    void Show(SpecialMarketInfo* item) override;
    void OnClick_Purchase();
    void PurchaseNormal();
    void PurchaseSpecial();
    void OnResult(eServerAPIType apiType, eServerResult serverResult, const std::any& data) override;
    void OnResult(eRealStoreItemID itemID, eStorePurchaseResult purchaseResult) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    void SetEnableTouch() { touch = false; }
    void ResetComma() { sumTime = 0, commaCount = 0; }
    int GetBillingNo() const { return billingNo_; }  // the server's number of the last paid purchase
    // From the billing request to the platform's verdict: the player cannot drop the purchase meanwhile.
    bool IsPurchaseInFlight() const { return inFlight_; }

    static void RegisterTemplate();

protected:
    void FixedUpdate() override;

private:
    std::string Question() const;
    void SetButtons(bool enabled);
    bool Paying() const;
    void Deliver(eRealStoreItemID itemID);
    void CloseOwn(eMessageBoxResult closeResult);
    int billingNo_ = 0;
    bool inFlight_ = false;
    MessageBoxCaller opener_;  // who opened this purchase: it grants the goods
};
