// Paid purchases against the local game server: each purchase's end as the caller sees it (the caller, not
// this service, lists what it delivered as granted), and a purchase whose receipt check got no answer kept on
// the platform until the server has judged it.
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "phone/PlatformStore.h"
#include "server/IslandStoreRequests.h"
#include "server/ServerFixture.h"
#include "server/StoreRecords.h"
#include "store/IAPManager.h"
#include "store/StoreUI.h"

namespace {

using R = eRealStoreItemID;
using P = eStorePurchaseResult;

struct Buyer : iStoreResult {
    std::vector<std::pair<R, P>> results;
    void OnResult(R itemID, P result) override { results.emplace_back(itemID, result); }
};

class IAPManagerTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        phone::PlatformStore::Reset();
        StoreUI::restorePurchase.reset();
        MakePlayer(0);
        const int no = LoadAccount();
        ASSERT_GT(no, 0);
        MakePlayer(no);
    }
    void TearDown() override {
        phone::PlatformStore::Reset();
        StoreUI::restorePurchase.reset();
        ServerFixture::TearDown();
    }
    static void Offer() {
        phone::PlatformStore::SetProductInfo({"jewel1", true, "₩1,200", 1200, "KRW"});
        phone::PlatformStore::SetProductInfo({"jewel2", true, "₩5,900", 5900, "KRW"});
    }
    IAPManager* StartStore() {
        IAPManager* iap = IAPManager::Instance();
        iap->Init();
        EXPECT_TRUE(RunUntil([] { return IAPManager::IsInitialized(); }));
        return iap;
    }
    // A billing number of the server for that product, as the confirmation asks for it.
    int Bill(const std::string& product) {
        Recorder r;
        RequestBillingInfoClass request;
        request.productID = product;
        www()->CallServerAPI(&r, eServerAPIType::RequestBilling, request.ToJson());
        EXPECT_TRUE(Wait(r));
        const auto* reply = r.calls.empty() ? nullptr : WWWRecord<BillingInfoClass>(r.calls[0].data);
        return reply ? reply->billingNo : 0;
    }
    std::vector<RestorePurchaseInfo> ToRestore() {
        Recorder r;
        www()->CallServerAPI(&r, eServerAPIType::RequestRestorePurchase);
        EXPECT_TRUE(Wait(r));
        const auto* reply = r.calls.empty() ? nullptr : WWWRecord<RestorePurchaseClass>(r.calls[0].data);
        return reply ? reply->restorePurchaseList : std::vector<RestorePurchaseInfo>{};
    }
    static std::vector<RestorePurchaseInfo> Granted() {
        return StoreUI::restorePurchase ? StoreUI::restorePurchase->restorePurchaseList
                                        : std::vector<RestorePurchaseInfo>{};
    }
};

TEST(IAPCatalogueTest, EditionsProductIdsAndTheirNames) {
    const auto current = IAPManager::CatalogueProductIDs(true);
    EXPECT_EQ(current, (std::vector<std::string>{"dailyjewelpackage", "starterpackage1", "speed2", "jewel1", "jewel2",
                                                 "jewel3", "jewel4", "jewel5", "jewel6", "reinforceticket",
                                                 "returnticket", "islandshield", "resourceislandticket",
                                                 "islandparticipantcancelticket"}));
    const auto other = IAPManager::CatalogueProductIDs(false);
    ASSERT_EQ(other.size(), 27u);
    EXPECT_EQ(other.front(), "litedailyjewelpackage");
    EXPECT_EQ(other[10], "jewel6");
    EXPECT_EQ(other[11], "speed2");  // speed1 is registered by no edition
    EXPECT_EQ(other.back(), "randomscroll");

    struct Case {
        R id;
        const char* product;
    };
    for (const Case& c : {Case{R::None, ""}, Case{R::HonorPoint, ""}, Case{R::Speed1, "speed1"},
                          Case{R::BlessingJewelPackage, "blessingjewel1"}, Case{R::IslandTicket, "resourceislandticket"},
                          Case{R::RandomBoxSWeapon30, "randomboxsweapon30"}}) {
        EXPECT_EQ(IAPManager::StoreIDToProductID(c.id), c.product) << static_cast<int>(c.id);
        if (*c.product) {
            EXPECT_EQ(IAPManager::ProductIDToStoreID(c.product), c.id) << c.product;
        }
    }
    EXPECT_EQ(IAPManager::ProductIDToStoreID("no such product"), R::Jewel1);
    EXPECT_EQ(IAPManager::ProductIDToStoreID(""), R::Jewel1);
}

TEST_F(IAPManagerTest, EachPurchaseEndsOnceForItsCaller) {
    Offer();
    Buyer buyer;
    IAPManager* iap = IAPManager::Instance();
    EXPECT_EQ(iap->GetPriceString(R::Jewel1), "") << "before the store has initialised";
    iap->BuyConsumable(&buyer, R::Jewel1);  // a store not initialised
    StartStore();
    EXPECT_EQ(iap->GetPriceString(R::Jewel1), "₩1,200");
    iap->BuyConsumable(&buyer, R::Speed1);  // registered by no edition, so not offered
    iap->BuyConsumable(&buyer, R::None);    // no store id
    const std::vector<std::pair<R, P>> refused = {{R::Jewel1, P::Cancelled}, {R::Speed1, P::Cancelled},
                                                  {R::None, P::Cancelled}};
    EXPECT_EQ(buyer.results, refused);
    EXPECT_TRUE(phone::PlatformStore::PurchaseLog().empty());

    struct Case {
        const char* name;
        const char* billed;  // the product the billing number was asked for
        phone::Outcome platform;
        P result;
        size_t verified;  // purchases the server lists to restore afterwards
    };
    const Case cases[] = {
        {"bought and verified", "jewel1", phone::Outcome{}, P::Purchased, 1},
        {"left in the store's dialog", "jewel1", phone::Outcome{phone::Result::Cancel}, P::Cancelled, 1},
        {"declined by the store", "jewel1", phone::Outcome{phone::Result::Fail}, P::Cancelled, 1},
        {"receipt refused by the server", "jewel2", phone::Outcome{}, P::Failed, 1},
        {"bought again", "jewel1", phone::Outcome{}, P::Purchased, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buyer.results.clear();
        phone::PlatformStore::SetPurchaseOutcome(c.platform);
        iap->billingNo = Bill(c.billed);
        ASSERT_GT(iap->billingNo, 0);
        iap->BuyConsumable(&buyer, R::Jewel1);
        ASSERT_TRUE(RunUntil([&] { return !buyer.results.empty(); }));
        RunUntil([] { return false; }, 0.2);  // nothing more comes
        EXPECT_EQ(buyer.results, (std::vector<std::pair<R, P>>{{R::Jewel1, c.result}}));
        EXPECT_TRUE(Granted().empty()) << "granted by the receiver once it has delivered";
        EXPECT_EQ(ToRestore().size(), c.verified);
        EXPECT_TRUE(phone::PlatformStore::PendingPurchases().empty()) << "judged, so confirmed";
    }
    const auto verified = ToRestore();
    ASSERT_EQ(verified.size(), 2u);
    EXPECT_EQ(verified[0].productID, "jewel1");
    EXPECT_NE(verified[0].billingNo, verified[1].billingNo);
}

// The money is taken and the receipt check's answer is lost: nothing is granted, the purchase stays with
// the store, and at the next start it is checked again and confirmed; its goods come once, by the restore.
TEST_F(IAPManagerTest, AnUnansweredReceiptCheckStaysPendingUntilJudged) {
    Offer();
    Buyer buyer;
    IAPManager* iap = StartStore();
    iap->billingNo = Bill("jewel1");
    server.SetFault(static_cast<int>(eServerAPIType::VertifyBilling), Fault(devserver::FaultKind::Garbage));
    iap->BuyConsumable(&buyer, R::Jewel1);
    ASSERT_TRUE(RunUntil([] { return SystemPopupManager::isShow; }));
    EXPECT_EQ(SystemPopupManager::Instance()->popup, eSystemPopupType::ErrorConnectToServer);
    EXPECT_TRUE(buyer.results.empty());
    EXPECT_TRUE(Granted().empty());
    ASSERT_EQ(phone::PlatformStore::PendingPurchases().size(), 1u);
    const std::string transaction = phone::PlatformStore::PendingPurchases()[0].transactionId;
    EXPECT_TRUE(engine::Settings::HasKey(IAPManager::PendingBillingKey(transaction)));

    // The next start of the app: the store hands the purchase back.
    server.ClearFaults();
    SystemPopupManager::isShow = false;
    auto held = phone::PlatformStore::PendingPurchases();
    engine::Engine::Reset();
    phone::PlatformStore::Reset();
    phone::PlatformStore::HoldPending(std::move(held));
    Offer();
    StartStore();
    ASSERT_TRUE(RunUntil([] { return phone::PlatformStore::PendingPurchases().empty(); }));
    EXPECT_FALSE(engine::Settings::HasKey(IAPManager::PendingBillingKey(transaction)));
    EXPECT_TRUE(Granted().empty()) << "granted by the restore, not by the hand-back";
    const auto restore = ToRestore();
    ASSERT_EQ(restore.size(), 1u);
    EXPECT_EQ(restore[0].productID, "jewel1");
}

// A product is on sale when the server lists it and the store charges less than its regular price.
TEST_F(IAPManagerTest, SaleMarksCompareTheRegularPriceWithTheStoresPrice) {
    Offer();
    phone::PlatformStore::SetProductInfo({"jewel3", true, "₩12,000", 12000, "KRW"});
    IAPManager* iap = StartStore();
    EXPECT_EQ(iap->GetCurrencyCode(), "") << "the current edition registers no lite package";
    EXPECT_FALSE(iap->IsSale(R::Jewel1)) << "no prices, no sale list";

    iap->orgPrices = std::vector<PriceDataInfoClass>{{"jewel1", 1500}, {"jewel2", 5900}, {"jewel3", 0}};
    iap->saleData = SaleProductDataClass{{{R::Jewel1, 20, ""}, {R::Jewel2, 10, ""}, {R::Jewel3, 50, ""},
                                          {R::Jewel4, 40, ""}, {R::Speed1, 5, ""}}};
    struct Case {
        R id;
        bool sale;
        int percentage;
        double regular;
    };
    const Case cases[] = {
        {R::Jewel1, true, 20, 1500},   // 1,200 now, 1,500 regular
        {R::Jewel2, false, 10, 5900},  // the same price
        {R::Jewel3, false, 50, 0},     // a regular price of zero
        {R::Jewel4, false, 40, 0},     // no regular price
        {R::Speed1, false, 5, 0},      // not offered by the store
        {R::Jewel5, false, 0, 0},      // not listed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        EXPECT_EQ(iap->IsSale(c.id), c.sale);
        EXPECT_EQ(iap->GetSalePercentage(c.id), c.percentage);
        EXPECT_EQ(iap->GetOrgPrice(c.id), c.regular);
    }
}

// An older edition registers the lite package, so the store has a currency: the server asks for the local
// prices once and holds them; a sale shows when the store later charges less than the price it holds.
TEST_F(IAPManagerTest, AnOlderEditionUploadsItsPricesAndMarksWhatIsCheaper) {
    engine::Application::SetIdentifier("dev.test.original");
    ASSERT_FALSE(DataManager::IsAnewVersion());
    Offer();
    phone::PlatformStore::SetProductInfo({"litedailyjewelpackage", true, "₩3,300", 3300, "KRW"});
    server.store().Locked([](devserver::DevSql& sql) {
        return sql.Run("INSERT INTO sales (storeItemID, salePercentage, endDate) VALUES (6, 20, '2999-01-01 00:00:00')");
    });
    IAPManager* iap = StartStore();
    ASSERT_EQ(phone::PlatformStore::Products().size(), 27u);
    EXPECT_EQ(iap->GetCurrencyCode(), "KRW");
    ASSERT_TRUE(RunUntil([&] { return iap->saleData.has_value(); }));
    ASSERT_TRUE(iap->orgPrices);
    EXPECT_EQ(iap->orgPrices->size(), 27u) << "the store's own list, in its order";
    EXPECT_EQ(iap->orgPrices->front().itemID, "litedailyjewelpackage");
    EXPECT_EQ(iap->GetOrgPrice(R::Jewel1), 1200);
    EXPECT_FALSE(iap->IsSale(R::Jewel1)) << "the regular price is today's price";
    EXPECT_EQ(iap->GetSalePercentage(R::Jewel1), 20);
    // The upload is a request of its own: the next start must find it stored.
    ASSERT_TRUE(RunUntil([&] {
        return server.store().Locked([](devserver::DevSql& sql) {
            const auto row = sql.One("SELECT COUNT(*) FROM store_prices");
            return row && row->Int(0) > 0;
        });
    }));

    // The next start: the store charges less than the price the server holds.
    engine::Engine::Reset();
    phone::PlatformStore::Reset();
    Offer();
    phone::PlatformStore::SetProductInfo({"litedailyjewelpackage", true, "₩3,300", 3300, "KRW"});
    phone::PlatformStore::SetProductInfo({"jewel1", true, "₩960", 960, "KRW"});
    iap = StartStore();
    ASSERT_TRUE(RunUntil([&] { return iap->saleData.has_value(); }));
    EXPECT_EQ(iap->GetOrgPrice(R::Jewel1), 1200);
    EXPECT_TRUE(iap->IsSale(R::Jewel1));
    EXPECT_FALSE(iap->IsSale(R::Jewel2)) << "not on the sale list";
    engine::Application::SetIdentifier("");
}

}  // namespace
