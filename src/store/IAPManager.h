#pragma once
// The one service that sells goods for real money. At start-up it registers the edition's products with
// the platform store; then it buys one product at a time for a caller (the purchase confirmation, which has
// already asked the server for a billing number and set billingNo), has each completed purchase's receipt
// verified by the game server and reports the outcome through iStoreResult:
//
//   iap->billingNo = reply.billingNo;
//   iap->BuyConsumable(this, eRealStoreItemID::Jewel1);
//   void OnResult(eRealStoreItemID item, eStorePurchaseResult result) override { ... }
//
// A paid purchase stays pending on the platform until the server has given its verdict on the receipt, and
// is confirmed only then: when the check gets no answer (the money is taken, nothing is granted), the store
// hands the purchase again at the next start and the check is sent again. The goods of such a purchase come
// through the store window's restore, which lists what the server verified and no save acknowledged; so do
// those of a purchase the store hands over without its pending key, checked under the billing it was bought
// with (kept until its verdict). The receiver of a Purchased result lists the billing as granted once it has
// delivered the goods; this service lists nothing itself.
// It also gives the store's price texts, uploads local prices when the server asks and keeps the sale list.
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "phone/PlatformStore.h"
#include "server/StoreRecords.h"
#include "server/iWWWResult.h"
#include "store/iStoreResult.h"
#include "ui/iMessageBox.h"

class IAPManager : public SingletonMono<IAPManager>, public iWWWResult, public iMessageBox {
public:
    // The platform store's controller and extensions: set together once the store has initialised.
    static inline bool m_StoreController = false;
    static inline bool m_StoreExtensionProvider = false;

    iStoreResult* caller = nullptr;             // receiver of the running purchase's result
    std::weak_ptr<const void> callerLife;       // expires with the caller
    std::string productID;                      // store id of the running purchase
    int billingNo = 0;                          // the server's billing number of the running purchase
    std::string transactionID;                  // the platform's transaction of the running purchase
    std::optional<std::vector<PriceDataInfoClass>> orgPrices;  // regular prices, in the store's order
    std::optional<SaleProductDataClass> saleData;              // the server's current sale list

    void Init();
    void InitializePurchasing();
    static bool IsInitialized();

    // The store ids of the paid products, in registration order, for the running edition.
    static std::vector<std::string> CatalogueProductIDs(bool currentEdition);
    static std::string StoreIDToProductID(eRealStoreItemID storeID);
    static eRealStoreItemID ProductIDToStoreID(const std::string& product);  // Jewel1 for an unknown text

    std::string GetCurrencyCode() const;
    std::string GetPriceString(eRealStoreItemID itemID) const;

    void BuyConsumable(iStoreResult* caller, eRealStoreItemID storeID);
    void BuyProductID(const std::string& productId);
    void SetBillingNo(int no) { billingNo = no; }
    void RestorePurchases();

    bool IsSale(eRealStoreItemID itemID) const;
    int GetSalePercentage(eRealStoreItemID itemID) const;
    double GetOrgPrice(eRealStoreItemID itemID) const;

    // The receipt-check record of a purchase as JSON text.
    std::string GetBillingInfoJson(const phone::StorePurchase& purchase, eValidateResult validateResult,
                                   const std::string& marketReceipt, int billing) const;

    // ---- platform store callbacks
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    phone::ePurchaseProcessing ProcessPurchase(const phone::StorePurchase& purchase);
    void OnPurchaseFailed(const phone::StoreProduct& product, const std::string& reason);

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    // The settings key under which a completed purchase's billing number waits for its receipt check.
    static std::string PendingBillingKey(const std::string& transaction);

private:
    void Report(eRealStoreItemID itemID, eStorePurchaseResult result);
    void OnVertifyBilling(eServerResult result, const std::any& data);
    void OnNeedToUpdatePrice(const NeedToUpdatePriceDataResult& reply);
    double RegularPrice(eRealStoreItemID itemID) const;
    bool purchasing_ = false;  // a platform purchase was started and has no end yet
};
