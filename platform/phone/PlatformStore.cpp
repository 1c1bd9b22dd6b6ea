/*
 * Simulates a store whose calls take their outcome at once and deliver the answer through Later.
 * Initialisation builds the offered list from the registered ids, the metadata and the withheld
 * ids, and purchases are checked against that list. A finished purchase goes to the listener,
 * whose answer decides whether it is consumed or stays in the pending list. All of it shares one
 * state object, and its token ties waiting answers to that state's lifetime.
 */
#include "phone/PlatformStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <memory>
#include <set>

#include "phone/Later.h"

namespace phone {
namespace {

struct State {
    // Later holds this only weakly, so replacing the state in Reset expires every answer still
    // waiting.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    bool initialized = false;
    StoreListener listener;
    std::vector<StoreProduct> products;
    // Kept apart from the offered products and read when an initialisation succeeds, so metadata
    // set after that shows only after the next one.
    std::map<std::string, StoreProduct, std::less<>> info;
    std::set<std::string, std::less<>> withheld;
    Outcome initOutcome, purchaseOutcome, restoreOutcome;
    std::vector<std::string> purchaseLog;
    std::vector<StorePurchase> pending;  // completed, not yet confirmed by the game
};

// Transaction ids are never repeated, across resets and runs too: a store never reuses one, and the game
// server refuses a transaction it has seen. A run's ids carry a random mark of that run.
int transactions = 0;

// Drawn once, on first use, and then fixed for the process: the first completed purchase gets "T",
// the mark and "-1".
const std::string& RunMark() {
    static const std::string mark = [] {
        std::random_device device;
        // Eight hex digits and the terminating zero.
        char text[9];
        std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(device()));
        return std::string(text);
    }();
    return mark;
}

State& S() {
    static State state;
    return state;
}

void Fail(const StoreProduct& product, const std::string& reason) {
    auto callback = S().listener.onPurchaseFailed;  // a copy: the callback may replace the listener
    if (callback) callback(product, reason);
}

// Hands a completed purchase to the game; kept as pending unless the game processed it.
void Complete(const StorePurchase& purchase) {
    auto callback = S().listener.onPurchaseCompleted;
    // With no callback the answer is Pending, so the purchase is held rather than lost.
    const ePurchaseProcessing answer = callback ? callback(purchase) : ePurchaseProcessing::Pending;
    std::vector<StorePurchase>& pending = S().pending;
    // Searched only after the callback has run, because the callback may confirm purchases itself
    // and an iterator taken earlier could be invalid.
    auto it = std::find_if(pending.begin(), pending.end(),
                           [&](const StorePurchase& p) { return p.transactionId == purchase.transactionId; });
    if (answer == ePurchaseProcessing::Complete) {
        if (it != pending.end()) pending.erase(it);
    } else if (it == pending.end()) {
        pending.push_back(purchase);
    }
}

}  // namespace

void PlatformStore::Initialize(const std::vector<std::string>& consumableIds, StoreListener listener) {
    State& s = S();
    // Set at once but read on delivery, so when two calls overlap, the later listener gets both
    // answers.
    s.listener = std::move(listener);
    Outcome outcome = s.initOutcome;
    Later::Post(outcome, s.alive, [ids = consumableIds, outcome] {
        State& s = S();
        if (outcome.result != Result::Succeed) {
            // A failed repeat also takes a working store back to uninitialised, and Products()
            // then returns an empty list.
            s.initialized = false;
            std::string reason = outcome.error.empty() ? "PurchasingUnavailable" : outcome.error;
            auto callback = s.listener.onInitializeFailed;
            if (callback) callback(reason);
            return;
        }
        s.products.clear();
        std::set<std::string> seen;
        for (const auto& id : ids) {
            // Withheld ids are skipped and a repeated id counts once: a, b, a with nothing
            // withheld offers a, b.
            if (s.withheld.count(id) || !seen.insert(id).second) continue;
            auto it = s.info.find(id);
            StoreProduct p = it != s.info.end() ? it->second : StoreProduct{};
            // An id without metadata starts from a default product, whose storeId is empty.
            p.storeId = id;
            s.products.push_back(std::move(p));
        }
        // Set before the callback, so that the game can read the products or start a purchase from
        // inside onInitialized.
        s.initialized = true;
        auto callback = s.listener.onInitialized;
        if (callback) callback();
        // Purchases paid for and never confirmed come back, as a phone's store does at start.
        const std::vector<StorePurchase> unconfirmed = S().pending;
        for (const StorePurchase& purchase : unconfirmed) Complete(purchase);
    });
}

bool PlatformStore::IsInitialized() { return S().initialized; }

const std::vector<StoreProduct>& PlatformStore::Products() {
    static const std::vector<StoreProduct> none;
    return S().initialized ? S().products : none;
}

// The pointer goes into the offered list: it is valid until the next successful initialisation
// rebuilds that list or the store is reset.
const StoreProduct* PlatformStore::FindProduct(std::string_view storeId) {
    for (const auto& p : Products())
        if (p.storeId == storeId) return &p;
    return nullptr;
}

void PlatformStore::Purchase(std::string_view storeId) {
    State& s = S();
    const StoreProduct* found = FindProduct(storeId);
    // A copy, because the list may be rebuilt before the answer is delivered. The id is filled in
    // even when nothing was found, so the failure names what was asked for.
    StoreProduct product;
    if (found) product = *found;
    product.storeId = std::string(storeId);
    if (!s.initialized || !found || !found->availableToPurchase) {
        std::string reason = s.initialized ? "ProductUnavailable" : "PurchasingUnavailable";
        Later::Post(1, 0, s.alive, [product, reason] { Fail(product, reason); });
        return;
    }
    // Logged only after the checks above: refused ids do not appear, while purchases that end
    // cancelled or declined do.
    s.purchaseLog.push_back(product.storeId);
    Outcome outcome = s.purchaseOutcome;
    Later::Post(outcome, s.alive, [product, outcome] {
        if (outcome.result == Result::Cancel) return Fail(product, "UserCancelled");
        if (outcome.result == Result::Fail) return Fail(product, outcome.error.empty() ? "PaymentDeclined" : outcome.error);
        std::string transaction = "T" + RunMark() + "-";
        // Counted only on success, so cancelled and declined purchases use up no number.
        transaction += std::to_string(++transactions);
        // Built with an empty receipt first, since the receipt text repeats the transaction id
        // held here.
        StorePurchase purchase{product, std::move(transaction), {}};
        purchase.receipt = nlohmann::json{{"store", "standin"},
                                          {"productId", product.storeId},
                                          {"transactionId", purchase.transactionId},
                                          {"purchaseToken", "token-" + purchase.transactionId}}
                               .dump();
        Complete(purchase);
    });
}

void PlatformStore::RestoreTransactions(std::function<void(bool ok)> done) {
    State& s = S();
    Outcome outcome = s.restoreOutcome;
    Later::Post(outcome, s.alive, [outcome, done = std::move(done)] {
        // Only the result is reported and no purchase is handed over; Cancel gives false, as Fail
        // does.
        if (done) done(outcome.result == Result::Succeed);
    });
}

bool PlatformStore::ConfirmPendingPurchase(std::string_view transactionId) {
    std::vector<StorePurchase>& pending = S().pending;
    auto it = std::find_if(pending.begin(), pending.end(),
                           [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    if (it == pending.end()) return false;
    pending.erase(it);
    return true;
}

const std::vector<StorePurchase>& PlatformStore::PendingPurchases() { return S().pending; }

void PlatformStore::SetProductInfo(StoreProduct info) {
    std::string id = info.storeId;
    S().info[id] = std::move(info);
}

void PlatformStore::WithholdProduct(std::string_view storeId) { S().withheld.emplace(storeId); }
void PlatformStore::SetInitializeOutcome(Outcome outcome) { S().initOutcome = std::move(outcome); }
void PlatformStore::SetPurchaseOutcome(Outcome outcome) { S().purchaseOutcome = std::move(outcome); }
void PlatformStore::SetRestoreOutcome(Outcome outcome) { S().restoreOutcome = std::move(outcome); }
const std::vector<std::string>& PlatformStore::PurchaseLog() { return S().purchaseLog; }

// Metadata and withheld ids go too, but the transaction counter lives outside the state and keeps
// counting.
void PlatformStore::Reset() { S() = State{}; }
// Replaces the list without delivering anything; the next successful initialisation hands these
// purchases to the listener.
void PlatformStore::HoldPending(std::vector<StorePurchase> purchases) { S().pending = std::move(purchases); }

}  // namespace phone
