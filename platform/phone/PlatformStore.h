#pragma once
// The platform store's in-app purchasing, as a stand-in: consumable products registered by store id,
// their metadata, purchases with completion and failure callbacks, receipts and restore.
// A completed purchase the listener answers Pending stays with the store, like an unconsumed purchase on a
// phone: it is handed to onPurchaseCompleted again after the next successful Initialize, until the game
// answers Complete or calls ConfirmPendingPurchase.
// Main thread only; every answer arrives later through engine::MainThread::Post.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "phone/Outcome.h"
#include "phone/ePurchaseProcessing.h"

namespace phone {

struct StoreProduct {
    std::string storeId;
    bool availableToPurchase = true;
    std::string localizedPriceString;  // as the store formats it for the player, e.g. "₩1,200"
    double localizedPrice = 0;         // the same price as a decimal number
    std::string isoCurrencyCode;       // e.g. "KRW"; empty when the store gives none
};

struct StorePurchase {
    StoreProduct product;
    std::string transactionId;
    std::string receipt;  // JSON text: store, productId, transactionId, purchaseToken
};

struct StoreListener {
    std::function<void()> onInitialized;
    std::function<void(const std::string& reason)> onInitializeFailed;
    // Complete consumes the purchase; Pending (or no callback) keeps it for a later confirmation.
    std::function<ePurchaseProcessing(const StorePurchase&)> onPurchaseCompleted;
    std::function<void(const StoreProduct& product, const std::string& reason)> onPurchaseFailed;
};

class PlatformStore {
public:
    // Registers the consumables and starts the store's initialisation; the listener gets the answer.
    static void Initialize(const std::vector<std::string>& consumableIds, StoreListener listener);
    static bool IsInitialized();
    static const std::vector<StoreProduct>& Products();  // offered products, in registration order
    static const StoreProduct* FindProduct(std::string_view storeId);  // null when not offered

    // Failure reasons: "PurchasingUnavailable" (not initialised), "ProductUnavailable" (not offered or
    // not available), "UserCancelled" (Cancel outcome), "PaymentDeclined" or the outcome's text (Fail).
    static void Purchase(std::string_view storeId);
    static void RestoreTransactions(std::function<void(bool ok)> done);
    // Consumes a pending purchase; false when no purchase with that transaction is pending.
    static bool ConfirmPendingPurchase(std::string_view transactionId);
    static const std::vector<StorePurchase>& PendingPurchases();  // oldest first

    // Set by tests and the headless run.
    static void SetProductInfo(StoreProduct info);        // metadata for an id (default: available, no price)
    static void WithholdProduct(std::string_view storeId);  // the store does not offer this id
    static void SetInitializeOutcome(Outcome outcome);     // Cancel counts as a failure
    static void SetPurchaseOutcome(Outcome outcome);
    static void SetRestoreOutcome(Outcome outcome);
    static const std::vector<std::string>& PurchaseLog();  // ids whose purchase the store started
    static void Reset();  // uninitialised, default outcomes, pending answers and purchases dropped
    // Puts back purchases the store holds for the device (a test's new process of the same device).
    static void HoldPending(std::vector<StorePurchase> purchases);
};

}  // namespace phone
