/*
 * Takes a purchase from the request through the platform store and the server's receipt check to
 * the receiver that grants the goods. BuyConsumable notes the receiver, the store hands the
 * purchase to ProcessPurchase, and OnVertifyBilling confirms it and reports the result. Two
 * records in the settings, a key per transaction and a list of open billings, let a purchase cut
 * off by a restart find its billing number again. Start-up also fetches the regular prices and
 * then the sale list, from which the sale methods answer.
 */
#include "store/IAPManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/AppInfo.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Global.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "player/DataManager.h"
#include "server/EventRequests.h"
#include "server/IslandStoreRequests.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "store/StoreUI.h"

namespace {

using R = eRealStoreItemID;

// The paid products: store id name and which editions register them.
struct ProductRow {
    R id;
    const char* name;
    bool current;  // registered by the current edition
    bool other;    // registered by the other editions
};

// Both id conversions search this table, so a product missing here cannot be bought; Speed1 is in
// neither catalogue but still converts. A product for the current edition also has to be entered
// in kCurrentEditionOrder, from which that catalogue is built.
const ProductRow kProducts[] = {
    {R::LiteDailyJewelPackage, Global::LITE_DAILY_JEWEL_PACKAGE, false, true},
    {R::DailyJewelPackage, Global::DAILY_JEWEL_PACKAGE, true, true},
    {R::StarterPackage1, Global::STARTER_PACKAGE1, true, true},
    {R::StarterPackage2, Global::STARTER_PACKAGE2, false, true},
    {R::BlessingJewelPackage, Global::BLESSING_JEWEL_PACKAGE, false, true},
    {R::Jewel1, Global::JEWEL1, true, true},
    {R::Jewel2, Global::JEWEL2, true, true},
    {R::Jewel3, Global::JEWEL3, true, true},
    {R::Jewel4, Global::JEWEL4, true, true},
    {R::Jewel5, Global::JEWEL5, true, true},
    {R::Jewel6, Global::JEWEL6, true, true},
    {R::Speed1, Global::SPEED1, false, false},
    {R::Speed2, Global::SPEED2, true, true},
    {R::RandomBoxSWeapon30, Global::RANDOMBOX1, false, true},
    {R::RandomBoxSArmor30, Global::RANDOMBOX2, false, true},
    {R::RandomBoxSAccessory30, Global::RANDOMBOX3, false, true},
    {R::ReinforceTicket, Global::REINFORCE_TICKET, true, true},
    {R::IslandShield, Global::ISLAND_SHIELD, true, true},
    {R::IslandTicket, Global::ISLAND_TICKET, true, true},
    {R::IslandParticipantCancelTicket, Global::ISLAND_CANCEL_TICKET, true, true},
    {R::ReturnTicket, Global::RETURN_TICKET, true, true},
    {R::SpecialItemA, Global::SPECIAL_ITEM_A, false, true},
    {R::SpecialItemB, Global::SPECIAL_ITEM_B, false, true},
    {R::SpecialItemC, Global::SPECIAL_ITEM_C, false, true},
    {R::MonthlyPackage, Global::MONTHLY_PACKAGE, false, true},
    {R::RandomMaterialBoxB, Global::RANDOM_MATERIAL_B, false, true},
    {R::RandomMaterialBoxC, Global::RANDOM_MATERIAL_C, false, true},
    {R::RandomScrollBox, Global::RANDOM_SCROLL, false, true},
};

// The current edition lists its products in its own order, not the value order.
const R kCurrentEditionOrder[] = {R::DailyJewelPackage, R::StarterPackage1, R::Speed2,        R::Jewel1,
                                  R::Jewel2,            R::Jewel3,          R::Jewel4,        R::Jewel5,
                                  R::Jewel6,            R::ReinforceTicket, R::ReturnTicket,  R::IslandShield,
                                  R::IslandTicket,      R::IslandParticipantCancelTicket};

// Anything but iOS, Mac included, counts as Google Play.
eMarketType Market() { return Util::GetOS() == eSystemOS::iOS ? eMarketType::AppStore : eMarketType::GooglePlay; }

// Billing numbers whose platform purchase started and has no verdict yet, oldest first, kept across runs:
// a purchase the store hands over later without its pending key (the game died before it reached us, or
// the payment was deferred) is checked under the billing it was bought with.
constexpr const char* kOpenBillingsKey = "OpenBillings";
constexpr size_t kMaxOpenBillings = 16;

struct OpenBilling {
    int billingNo;
    std::string productID;
};

// Reads text such as "12:gem,15:box" into the entries 12/gem and 15/box, in stored order. A
// malformed entry is skipped without losing the others.
std::vector<OpenBilling> LoadOpenBillings() {
    std::vector<OpenBilling> list;
    const std::string text = engine::Settings::GetString(kOpenBillingsKey);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        const size_t colon = entry.find(':');
        if (colon != std::string::npos && colon > 0) {
            char* rest = nullptr;
            const long no = std::strtol(entry.c_str(), &rest, 10);
            // The number must fill the whole part before the colon, so "12x:gem" is dropped. Zero
            // and negative numbers go too, which leaves 0 free to mean no billing.
            if (rest == entry.c_str() + colon && no > 0 && no <= INT32_MAX)
                list.push_back({static_cast<int>(no), entry.substr(colon + 1)});
        }
        start = end + 1;
    }
    return list;
}

void StoreOpenBillings(const std::vector<OpenBilling>& list) {
    std::string text;
    // A product id must not hold a comma, the separator LoadOpenBillings splits at; a colon is
    // allowed, as only the first one in an entry counts.
    for (const OpenBilling& b : list) {
        if (!text.empty()) text += ',';
        text += std::to_string(b.billingNo);
        text += ':';
        text += b.productID;
    }
    if (text.empty()) engine::Settings::DeleteKey(kOpenBillingsKey);
    else engine::Settings::SetString(kOpenBillingsKey, text);
}

void ForgetOpenBilling(int billingNo) {
    std::vector<OpenBilling> list = LoadOpenBillings();
    const size_t before = list.size();
    std::erase_if(list, [&](const OpenBilling& b) { return b.billingNo == billingNo; });
    if (list.size() != before) StoreOpenBillings(list);
}

void AddOpenBilling(int billingNo, const std::string& productID) {
    std::vector<OpenBilling> list = LoadOpenBillings();
    // A billing tried again moves to the end as the newest and is not listed twice.
    std::erase_if(list, [&](const OpenBilling& b) { return b.billingNo == billingNo; });
    list.push_back({billingNo, productID});
    if (list.size() > kMaxOpenBillings) list.erase(list.begin());
    StoreOpenBillings(list);
}

// The oldest open billing of this product other than `except`; 0 when there is none.
int OpenBillingFor(const std::string& productID, int except) {
    // With 12:gem and 15:gem listed and 15 as the exception, the answer is 12. An exception of 0
    // leaves nothing out, as stored numbers are positive.
    for (const OpenBilling& b : LoadOpenBillings())
        if (b.productID == productID && b.billingNo != except) return b.billingNo;
    return 0;
}

}  // namespace

void IAPManager::Init() {
    if (!IsInitialized()) InitializePurchasing();
}

// The shared fields outlive a restart of the platform layer (tests, a new headless launch): the platform's
// own state decides as well.
bool IAPManager::IsInitialized() {
    return m_StoreController && m_StoreExtensionProvider && phone::PlatformStore::IsInitialized();
}

std::vector<std::string> IAPManager::CatalogueProductIDs(bool currentEdition) {
    std::vector<std::string> ids;
    if (currentEdition) {
        for (R id : kCurrentEditionOrder) ids.push_back(StoreIDToProductID(id));
    } else {
        for (const ProductRow& row : kProducts)
            if (row.other) ids.push_back(StoreIDToProductID(row.id));
    }
    return ids;
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    // The listener may be called after this manager has gone. The callbacks hold its life token
    // and ask live() first, so an expired token ends them before the object is used.
    std::weak_ptr<const void> life = iWWWResult::LifeToken();
    auto live = [this, life] { return life.expired() ? nullptr : this; };
    phone::StoreListener listener;
    listener.onInitialized = [live] {
        if (IAPManager* self = live()) self->OnInitialized();
    };
    listener.onInitializeFailed = [live](const std::string& reason) {
        if (IAPManager* self = live()) self->OnInitializeFailed(reason);
    };
    listener.onPurchaseCompleted = [live](const phone::StorePurchase& purchase) {
        IAPManager* self = live();
        // With no manager to check the receipt, Pending leaves the purchase unconfirmed with the
        // store.
        return self ? self->ProcessPurchase(purchase) : phone::ePurchaseProcessing::Pending;
    };
    listener.onPurchaseFailed = [live](const phone::StoreProduct& product, const std::string& reason) {
        if (IAPManager* self = live()) self->OnPurchaseFailed(product, reason);
    };
    phone::PlatformStore::Initialize(CatalogueProductIDs(DataManager::IsAnewVersion()), std::move(listener));
}

std::string IAPManager::StoreIDToProductID(eRealStoreItemID storeID) {
    // The id is the in-app version followed by the name from the table. An unlisted product gives
    // an empty text, which BuyConsumable turns into a cancelled result.
    for (const ProductRow& row : kProducts)
        if (row.id == storeID) return AppInfo::GetInAppVersion() + row.name;
    return "";
}

eRealStoreItemID IAPManager::ProductIDToStoreID(const std::string& product) {
    // Builds the id of one row after another until it matches. An unknown product comes back as
    // Jewel1, so that answer alone does not prove the id was known.
    for (const ProductRow& row : kProducts)
        if (StoreIDToProductID(row.id) == product) return row.id;
    return R::Jewel1;
}

std::string IAPManager::GetCurrencyCode() const {
    if (!IsInitialized()) return "";
    // The currency is read from this single product; if the store does not list it, the text is
    // empty and OnInitialized asks for no prices.
    const phone::StoreProduct* p = phone::PlatformStore::FindProduct(StoreIDToProductID(R::LiteDailyJewelPackage));
    return p ? p->isoCurrencyCode : "";
}

std::string IAPManager::GetPriceString(eRealStoreItemID itemID) const {
    if (!IsInitialized()) return "";
    const phone::StoreProduct* p = phone::PlatformStore::FindProduct(StoreIDToProductID(itemID));
    return p ? p->localizedPriceString : "";
}

void IAPManager::BuyConsumable(iStoreResult* receiver, eRealStoreItemID storeID) {
    // Noted before any check, because a purchase that fails at once is also reported to this
    // receiver.
    caller = receiver;
    callerLife = receiver ? receiver->StoreLifeToken() : std::weak_ptr<const void>{};
    productID = StoreIDToProductID(storeID);
    if (productID.empty()) {
        Report(storeID, eStorePurchaseResult::Cancelled);
        return;
    }
    BuyProductID(productID);
}

void IAPManager::BuyProductID(const std::string& productId) {
    productID = productId;
    // An empty transactionID with purchasing_ set tells ProcessPurchase that the next matching
    // delivery belongs to this purchase.
    transactionID.clear();
    if (!IsInitialized()) {
        engine::Debug::Log("BuyProductID FAIL. Not initialized. productId:" + productId);
        Report(ProductIDToStoreID(productId), eStorePurchaseResult::Cancelled);
        return;
    }
    const phone::StoreProduct* product = phone::PlatformStore::FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        engine::Debug::Log(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase, "
            "productId:" +
            productId);
        Report(ProductIDToStoreID(productId), eStorePurchaseResult::Cancelled);
        return;
    }
    engine::Debug::Log(Format::Str("Purchasing product asychronously: '{0}'", product->storeId));
    // The flag and the open billing must stand before Purchase is called, as ProcessPurchase
    // relies on them. billingNo has to hold this purchase's number by now; 0 means there is none
    // to record.
    purchasing_ = true;
    if (billingNo > 0) AddOpenBilling(billingNo, productId);
    phone::PlatformStore::Purchase(productId);
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Debug::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const eSystemOS os = Util::GetOS();
    if (os != eSystemOS::iOS && os != eSystemOS::Mac) {
        engine::Debug::Log(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                           std::string(codec::EnumName(os)));
        return;
    }
    engine::Debug::Log("RestorePurchases started ...");
    phone::PlatformStore::RestoreTransactions([](bool ok) {
        engine::Debug::Log(std::string("RestorePurchases continuing: ") + (ok ? "True" : "False") +
                           ". If no further messages, no purchases available to restore.");
    });
}

std::string IAPManager::GetBillingInfoJson(const phone::StorePurchase& purchase, eValidateResult validateResult,
                                           const std::string& marketReceipt, int billing) const {
    RequestBillingClass record;
    record.package = Global::PACKAGE;
    record.userID = DataManager::GetUserID();
    record.clientVersion = Global::CLIENT_VERSION;
    record.clientOS = Util::GetOS();
    // Passed in and not read from billingNo, since an earlier purchase is checked under its own
    // number.
    record.billingNo = billing;
    record.productID = purchase.product.storeId;
    record.transactionID = purchase.transactionId;
    record.receipt = purchase.receipt;
    record.validateResult = validateResult;
    record.market = Market();
    // The token goes in only for Google Play and only when there is a receipt text;
    // ProcessPurchase passes an empty one, so its requests leave the field alone.
    if (record.market == eMarketType::GooglePlay && !marketReceipt.empty()) record.purchasedToken = marketReceipt;
    return record.ToJson();
}

std::string IAPManager::PendingBillingKey(const std::string& transaction) { return "PendingBilling" + transaction; }

void IAPManager::OnInitialized() {
    // Both flags must be set before GetCurrencyCode, which returns an empty text while
    // IsInitialized is false.
    m_StoreController = true;
    m_StoreExtensionProvider = true;
    engine::Debug::Log("OnInitialized: PASS");
    const std::string currency = GetCurrencyCode();
    if (currency.empty()) return;
    RequestNeedToUpdatePriceData request;
    request.clientOS = Util::GetOS();
    request.currencyCode = currency;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestNeedToUpdatePriceData, request.ToJson());
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    engine::Debug::Log("OnInitializeFailed InitializationFailureReason:" + reason);
}

// Finds the billing number of a delivered purchase in one of three places, the transaction's key,
// the purchase in progress or the open billings, and sends the receipt to the server under it. The
// answer arrives in OnVertifyBilling, so every path returns Pending.
phone::ePurchaseProcessing IAPManager::ProcessPurchase(const phone::StorePurchase& purchase) {
    const std::string key = PendingBillingKey(purchase.transactionId);
    int billing;
    if (engine::Settings::HasKey(key)) {
        // Handed again by the store: its receipt check got no answer in an earlier run.
        billing = engine::Settings::GetInt(key);
    } else if (purchasing_ && transactionID.empty() && purchase.product.storeId == productID) {
        billing = billingNo;
        // From here on this transaction is the current one, and another delivery of the same
        // product no longer matches this branch. The key goes to the settings before the server is
        // asked, so after a restart the branch above finds the same billing.
        transactionID = purchase.transactionId;
        engine::Settings::SetInt(key, billing);
    } else {
        // Not the purchase in progress: one bought earlier whose pending key was never written. It is
        // checked under its own billing and its goods come through the restore; without one it stays
        // with the store, unconsumed.
        billing = OpenBillingFor(purchase.product.storeId, purchasing_ ? billingNo : 0);
        // While a purchase runs, its own billing was left out of the search, so an older delivery
        // does not take that number.
        if (billing == 0) {
            engine::Debug::Log("Purchase without a billing kept pending: " + purchase.transactionId);
            return phone::ePurchaseProcessing::Pending;
        }
        engine::Settings::SetInt(key, billing);
    }
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::VertifyBilling,
                                          GetBillingInfoJson(purchase, eValidateResult::Pass, "", billing));
    return phone::ePurchaseProcessing::Pending;  // confirmed once the server has judged the receipt
}

void IAPManager::OnPurchaseFailed(const phone::StoreProduct& product, const std::string& reason) {
    engine::Debug::Log(
        Format::Str("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeId, reason));
    // Must run before purchasing_ is cleared: the flag shows that billingNo belongs to a started
    // purchase whose entry can go.
    if (purchasing_) ForgetOpenBilling(billingNo);
    purchasing_ = false;
    Report(ProductIDToStoreID(productID), eStorePurchaseResult::Cancelled);
}

void IAPManager::Report(eRealStoreItemID itemID, eStorePurchaseResult result) {
    iStoreResult* receiver = caller;
    // caller is a plain pointer; the life token tells whether the receiver still exists before it
    // is used. Without a living receiver the result is dropped.
    if (!receiver || callerLife.expired()) return;
    receiver->OnResult(itemID, result);
}

void IAPManager::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    switch (apiType) {
        case eServerAPIType::VertifyBilling:
            OnVertifyBilling(result, data);
            break;
        case eServerAPIType::RequestNeedToUpdatePriceData:
            if (result != eServerResult::OK) return;
            if (const auto* reply = WWWRecord<NeedToUpdatePriceDataResult>(data)) OnNeedToUpdatePrice(*reply);
            break;
        case eServerAPIType::RequestSaleData:
            if (result != eServerResult::OK) return;
            if (const auto* reply = WWWRecord<SaleProductDataClass>(data)) saleData = *reply;
            break;
        default:
            break;
    }
}

void IAPManager::OnVertifyBilling(eServerResult result, const std::any& data) {
    // A failed call and a reply of the wrong type both give null and are handled alike as no
    // verdict.
    const auto* reply = result == eServerResult::OK ? WWWRecord<RequestBillingClass>(data) : nullptr;
    if (!reply) {
        // No verdict: the purchase stays pending on the platform and is checked again at the next start.
        SystemPopupManager::Instance()->Show(eSystemPopupType::ErrorConnectToServer, "", "", "", "", "");
        return;
    }
    const std::string transaction = reply->transactionID.value_or("");
    const std::string product = reply->productID.value_or("");
    // A refusal closes the purchase as well: it is confirmed, and its key and open billing go, so
    // it is not checked again at the next start.
    phone::PlatformStore::ConfirmPendingPurchase(transaction);
    engine::Settings::DeleteKey(PendingBillingKey(transaction));
    ForgetOpenBilling(reply->billingNo);
    const bool purchased = reply->purchasedResult == ePurchaseResult::Purchased;
    // The test for an empty id is needed because transactionID is empty too when no purchase is
    // current, and two empty texts would match.
    if (transaction.empty() || transaction != transactionID) {
        // A purchase of an earlier run: its goods come through the store window's restore, asked again
        // when this run's has gone already.
        engine::Debug::Log("VertifyBilling of an earlier purchase: " + transaction + (purchased ? " passed" : " refused"));
        if (purchased) StoreUI::RestoreAgain();
        return;
    }
    // Cleared before the report, so a receiver that starts the next purchase from its callback
    // does not have the new state wiped.
    transactionID.clear();
    purchasing_ = false;
    // The receiver grants the goods and lists the billing as granted; a receiver that is gone leaves the
    // verified billing to the restore.
    if (purchased) {
        Report(ProductIDToStoreID(product), eStorePurchaseResult::Purchased);
    } else {
        Report(ProductIDToStoreID(product), eStorePurchaseResult::Failed);
    }
}

void IAPManager::OnNeedToUpdatePrice(const NeedToUpdatePriceDataResult& reply) {
    // Either the server wants fresh prices, and those of the platform are collected here, or it
    // supplies the ones it holds. orgPrices is filled in both cases.
    if (reply.needToUpdate) {
        UpdatePriceDataClass update;
        update.clientOS = Util::GetOS();
        update.currencyCode = GetCurrencyCode();
        for (const phone::StoreProduct& p : phone::PlatformStore::Products())
            update.prices.push_back({p.storeId, p.localizedPrice});
        // During a sale event the collected prices are not sent to the server.
        if (!SystemPopupManager::Instance()->DoSaleEvent())
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestUpdatePriceData, update.ToJson());
        // Moves the list out, so it has to follow ToJson.
        orgPrices = std::move(update.prices);
    } else {
        orgPrices = reply.prices;
    }
    // Asked after orgPrices is set; IsSale needs both lists.
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestSaleData);
}

double IAPManager::RegularPrice(eRealStoreItemID itemID) const {
    if (!orgPrices) return 0;
    for (const PriceDataInfoClass& price : *orgPrices)
        if (ProductIDToStoreID(price.itemID) == itemID) return price.price;
    return 0;
}

bool IAPManager::IsSale(eRealStoreItemID itemID) const {
    if (!IsInitialized() || !orgPrices || orgPrices->empty() || !saleData || saleData->saleProductList.empty())
        return false;
    const auto& list = saleData->saleProductList;
    if (std::none_of(list.begin(), list.end(), [&](const SaleProductInfoClass& s) { return s.storeItemID == itemID; }))
        return false;
    const phone::StoreProduct* product = phone::PlatformStore::FindProduct(StoreIDToProductID(itemID));
    if (!product) return false;
    const double regular = RegularPrice(itemID);
    // The server's list alone is not enough: a listed product with a regular price of 10 is on
    // sale at 8 but not at 10.
    return regular != 0 && regular > product->localizedPrice;
}

int IAPManager::GetSalePercentage(eRealStoreItemID itemID) const {
    if (!saleData) return 0;
    // Taken straight from the server's list without looking at prices, so it can be above 0 while
    // IsSale says no.
    for (const SaleProductInfoClass& s : saleData->saleProductList)
        if (s.storeItemID == itemID) return s.salePercentage;
    return 0;
}

double IAPManager::GetOrgPrice(eRealStoreItemID itemID) const {
    if (!IsInitialized()) return 0;
    return RegularPrice(itemID);
}
