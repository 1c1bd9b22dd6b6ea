// Store, billing, gifts and ads: billing numbers, receipts checked by the server itself (the client's own
// verdict is ignored; only the stand-in store's receipts pass, each transaction once), the purchases to
// restore (verified, and acknowledged by no stored save), the event gift and the ad dates.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

#include "DevFamily.h"
#include "DevServer.h"
#include "core/Global.h"
#include "server/AccountRecords.h"
#include "server/EventRequests.h"
#include "server/IslandStoreRequests.h"
#include "server/StoreRecords.h"

namespace devserver {

namespace {

constexpr size_t kMaxProduct = 64, kMaxTransaction = 64, kMaxReceipt = 4096, kMaxCurrency = 8, kMaxPrices = 200;
constexpr const char* kGiftEventEnd = "2099-12-31 23:59:59";
constexpr const char* kGiftPeriod = "-3 hours";  // one event gift per this
constexpr const char* kGiftPeriodAhead = "+3 hours";

const char* const kStoreSchema =
    "CREATE TABLE IF NOT EXISTS billings ("
    "  billingNo INTEGER PRIMARY KEY AUTOINCREMENT, userNo INTEGER NOT NULL, productID TEXT NOT NULL,"
    "  market INTEGER NOT NULL, transactionID TEXT UNIQUE, verified INTEGER NOT NULL DEFAULT 0, date TEXT NOT NULL);"
    // Verified billings whose goods a stored save says were granted.
    "CREATE TABLE IF NOT EXISTS billing_grants (billingNo INTEGER PRIMARY KEY);"
    // Island tickets the player added, bought or free, as the island family may count them.
    "CREATE TABLE IF NOT EXISTS island_tickets ("
    "  userNo INTEGER NOT NULL, ticketType INTEGER NOT NULL, purchased INTEGER NOT NULL, count INTEGER NOT NULL,"
    "  PRIMARY KEY(userNo, ticketType, purchased));"
    // Verified billings of island tickets whose tickets were added.
    "CREATE TABLE IF NOT EXISTS island_ticket_credits (billingNo INTEGER PRIMARY KEY);"
    "CREATE TABLE IF NOT EXISTS store_dates ("
    "  userNo INTEGER PRIMARY KEY, lastGiftDate TEXT NOT NULL DEFAULT '', lastAdDate TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS store_prices ("
    "  os INTEGER NOT NULL, currency TEXT NOT NULL, itemID TEXT NOT NULL, price TEXT NOT NULL,"
    "  PRIMARY KEY(os, currency, itemID));"
    "CREATE TABLE IF NOT EXISTS sales ("
    "  storeItemID INTEGER PRIMARY KEY, salePercentage INTEGER NOT NULL, endDate TEXT NOT NULL);";

FamilyAnswer RequestBilling(const FamilyRequest& r) {
    RequestBillingInfoClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad billing request");
    std::string product = request.productID.value_or("");
    if (!TextFits(product, kMaxProduct)) return Refused(400, "bad product");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (!sql.Run("INSERT INTO billings (userNo, productID, market, date) VALUES (?1, ?2, ?3, ?4)",
                     {r.caller.userNo, product, static_cast<int64_t>(request.market), DevServer::NowText()}))
            return Refused(500, "storage error");
        BillingInfoClass reply;
        reply.billingNo = static_cast<int>(sql.LastId());
        return PackedRecord(reply);
    });
}

// A receipt of the stand-in store for exactly this product and transaction.
bool StandInReceipt(const RequestBillingClass& request) {
    auto receipt = nlohmann::json::parse(request.receipt.value_or(""), nullptr, false);
    if (!receipt.is_object()) return false;
    auto text = [&](const char* key) {
        auto it = receipt.find(key);
        return it != receipt.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    return text("store") == "standin" && !text("transactionId").empty() &&
           text("productId") == request.productID.value_or("") &&
           text("transactionId") == request.transactionID.value_or("");
}

// The verdict is the server's own, in both fields: a refused receipt answers Cancelled, whatever the
// client put in its validation and purchase fields.
FamilyAnswer VertifyBilling(const FamilyRequest& r) {
    RequestBillingClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad receipt check");
    if (!TextFits(request.transactionID.value_or(""), kMaxTransaction, true) ||
        !TextFits(request.receipt.value_or(""), kMaxReceipt, true))
        return Refused(400, "receipt too long");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        RequestBillingClass reply = request;
        reply.validateResult = eValidateResult::NotPass;
        reply.purchasedResult = ePurchaseResult::Cancelled;
        const std::string transaction = request.transactionID.value_or("");
        // A transaction that passed once, for whichever billing, never passes again.
        const bool firstSeen = !transaction.empty() &&
                               !sql.One("SELECT 1 FROM billings WHERE transactionID = ?1", {transaction});
        auto billing = sql.One("SELECT userNo, productID, verified FROM billings WHERE billingNo = ?1",
                               {static_cast<int64_t>(request.billingNo)});
        const bool pending = billing && billing->Int(0) == r.caller.userNo && billing->Int(2) == 0 &&
                             billing->Text(1) == request.productID.value_or("");
        if (firstSeen && pending && StandInReceipt(request) &&
            sql.Run("UPDATE OR IGNORE billings SET verified = 1, transactionID = ?2 WHERE billingNo = ?1",
                    {static_cast<int64_t>(request.billingNo), transaction}) &&
            sql.Changes() == 1) {
            reply.validateResult = eValidateResult::Pass;
            reply.purchasedResult = ePurchaseResult::Purchased;
        }
        return PackedRecord(reply);
    });
}

std::string StoreDate(DevSql& sql, int64_t userNo, bool gift) {
    auto row = sql.One(gift ? "SELECT lastGiftDate FROM store_dates WHERE userNo = ?1"
                            : "SELECT lastAdDate FROM store_dates WHERE userNo = ?1",
                       {userNo});
    return row ? row->Text(0) : std::string();
}

// The event gift: one per 3 hours. A player who never took one gets a date 3 hours back, so that the
// button is ready; the last purchase is the monthly package's.
FamilyAnswer GiftDates(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) {
        ::LastGetGiftDate reply;
        reply.eventFinishDate = kGiftEventEnd;
        reply.lastGetDate = StoreDate(sql, r.caller.userNo, true);
        if (reply.lastGetDate.empty()) {
            auto back = sql.One("SELECT datetime(?1, ?2)", {DevServer::NowText(), std::string(kGiftPeriod)});
            reply.lastGetDate = back ? back->Text(0) : std::string();
        }
        auto bought = sql.One("SELECT MAX(date) FROM billings WHERE userNo = ?1 AND verified = 1 AND productID = ?2",
                              {r.caller.userNo, std::string(Global::MONTHLY_PACKAGE)});
        reply.lastPurchaseDate = bought ? bought->Text(0) : std::string();
        return PackedRecord(reply);
    });
}

FamilyAnswer CheckCanGetGift(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const std::string now = DevServer::NowText();
        const std::string last = StoreDate(sql, r.caller.userNo, true);
        if (!last.empty()) {
            auto due = sql.One("SELECT datetime(?1, ?2) <= ?3", {last, std::string(kGiftPeriodAhead), now});
            if (!due || due->Int(0) == 0) return Refused(409, "the last gift is less than 3 hours old");
        }
        bool stored = sql.Run("INSERT INTO store_dates (userNo, lastGiftDate) VALUES (?1, ?2)"
                              "  ON CONFLICT(userNo) DO UPDATE SET lastGiftDate = excluded.lastGiftDate",
                              {r.caller.userNo, now});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

// What one purchase of an island ticket product adds on the phone: its store offer's amount.
struct TicketProduct {
    eIslandTicketType type;
    const char* productID;
    int count;
};
constexpr TicketProduct kTicketProducts[] = {
    {eIslandTicketType::Battle, Global::ISLAND_TICKET, 3},
    {eIslandTicketType::Participant, Global::ISLAND_CANCEL_TICKET, 2},
};

// Island tickets bought on the phone: only the count its offer gives, and only for a verified purchase of
// that product whose tickets were not added yet (each purchase once). Free tickets are the server's own
// (daily and per season), never added by the phone.
FamilyAnswer IncreaseIslandTicket(const FamilyRequest& r) {
    RequestIncreaseIslandTicket request;
    if (!ReadBody(r, request)) return Refused(400, "bad ticket request");
    const TicketProduct* product = nullptr;
    for (const TicketProduct& p : kTicketProducts)
        if (p.type == request.ticketType) product = &p;
    if (!product || !request.purchased || request.increaseCount != product->count)
        return Refused(400, "not what the offer gives");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto billing = sql.One("SELECT billingNo FROM billings WHERE userNo = ?1 AND productID = ?2 AND verified = 1"
                               "  AND billingNo NOT IN (SELECT billingNo FROM island_ticket_credits)"
                               "  ORDER BY billingNo LIMIT 1",
                               {r.caller.userNo, std::string(product->productID)});
        if (!billing) return Refused(409, "no purchase of these tickets to add");
        const bool stored = sql.InTransaction([&] {
            return sql.Run("INSERT INTO island_ticket_credits (billingNo) VALUES (?1)", {billing->Int(0)}) &&
                   sql.Run("INSERT INTO island_tickets (userNo, ticketType, purchased, count) VALUES (?1, ?2, 1, ?3)"
                           "  ON CONFLICT(userNo, ticketType, purchased) DO UPDATE SET count = count + excluded.count",
                           {r.caller.userNo, static_cast<int64_t>(request.ticketType),
                            static_cast<int64_t>(product->count)});
        });
        return stored ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer GetADDate(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) {
        RandomADInfoClass reply;
        reply.date = StoreDate(sql, r.caller.userNo, false);
        return PackedRecord(reply);
    });
}

FamilyAnswer UpdateADDate(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        RandomADInfoClass reply;
        reply.date = DevServer::NowText();
        if (!sql.Run("INSERT INTO store_dates (userNo, lastAdDate) VALUES (?1, ?2)"
                     "  ON CONFLICT(userNo) DO UPDATE SET lastAdDate = excluded.lastAdDate",
                     {r.caller.userNo, reply.date}))
            return Refused(500, "storage error");
        return PackedRecord(reply);
    });
}

// Purchases to restore: the caller's billings whose receipt passed and whose grant no stored save has
// acknowledged yet.
FamilyAnswer RestorePurchase(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto rows = sql.Query("SELECT billingNo, productID FROM billings WHERE userNo = ?1 AND verified = 1"
                              "  AND billingNo NOT IN (SELECT billingNo FROM billing_grants) ORDER BY billingNo",
                              {r.caller.userNo});
        if (!rows) return Refused(500, "storage error");
        RestorePurchaseClass reply;
        for (const SqlRow& row : *rows) reply.restorePurchaseList.push_back({static_cast<int>(row.Int(0)), row.Text(1)});
        return PackedRecord(reply);
    });
}

std::vector<PriceDataInfoClass> Prices(DevSql& sql, int64_t os, const std::string& currency) {
    std::vector<PriceDataInfoClass> out;
    for (const SqlRow& row : sql.Query("SELECT itemID, price FROM store_prices WHERE os = ?1 AND currency = ?2"
                                       "  ORDER BY itemID",
                                       {os, currency})
                                 .value_or(std::vector<SqlRow>{})) {
        PriceDataInfoClass price;
        price.itemID = row.Text(0);
        price.price = std::strtod(row.Text(1).c_str(), nullptr);
        out.push_back(std::move(price));
    }
    return out;
}

// The price list of a platform and currency is asked for until one is stored.
FamilyAnswer NeedToUpdatePriceData(const FamilyRequest& r) {
    RequestNeedToUpdatePriceData request;
    if (!ReadBody(r, request) || !TextFits(request.currencyCode.value_or(""), kMaxCurrency))
        return Refused(400, "bad currency");
    return r.store.Locked([&](DevSql& sql) {
        NeedToUpdatePriceDataResult reply;
        reply.prices = Prices(sql, static_cast<int64_t>(request.clientOS), request.currencyCode.value_or(""));
        reply.needToUpdate = reply.prices.empty();
        return PackedRecord(reply);
    });
}

// The first list a player sends for a platform and currency stands; later ones change nothing.
FamilyAnswer UpdatePriceData(const FamilyRequest& r) {
    UpdatePriceDataClass request;
    if (!ReadBody(r, request) || !TextFits(request.currencyCode, kMaxCurrency) || request.prices.empty() ||
        request.prices.size() > kMaxPrices)
        return Refused(400, "bad price list");
    for (const PriceDataInfoClass& price : request.prices)
        if (!TextFits(price.itemID, kMaxProduct) || !std::isfinite(price.price) || price.price < 0)
            return Refused(400, "bad price");
    const int64_t os = static_cast<int64_t>(request.clientOS);
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (!Prices(sql, os, request.currencyCode).empty()) return Ok();
        for (const PriceDataInfoClass& price : request.prices)
            if (!sql.Run("INSERT OR REPLACE INTO store_prices (os, currency, itemID, price) VALUES (?1, ?2, ?3, ?4)",
                         {os, request.currencyCode, price.itemID, fmt::format("{}", price.price)}))
                return Refused(500, "storage error");
        return Ok();
    });
}

// The running sales: those of the sales table whose end has not come (the local server starts with none).
FamilyAnswer SaleData(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto rows = sql.Query("SELECT storeItemID, salePercentage, endDate FROM sales WHERE endDate > ?1 ORDER BY storeItemID",
                              {DevServer::NowText()});
        if (!rows) return Refused(500, "storage error");
        SaleProductDataClass reply;
        for (const SqlRow& row : *rows)
            reply.saleProductList.push_back(
                {static_cast<eRealStoreItemID>(row.Int(0)), static_cast<int>(row.Int(1)), row.Text(2)});
        return PackedRecord(reply);
    });
}

using T = eServerAPIType;
const FamilyRoute kStoreRoutes[] = {
    {T::RequestBilling, RequestBilling},
    {T::VertifyBilling, VertifyBilling},
    {T::RequestLastGetGiftDate, GiftDates},
    {T::RequestCheckCanGetGift, CheckCanGetGift},
    {T::IncreaseIslandTicket, IncreaseIslandTicket},
    {T::GetRandomADLastDate, GetADDate},
    {T::GetADLastRequestDate, GetADDate},
    {T::UpdateADLastRequestDate, UpdateADDate},
    {T::RequestRestorePurchase, RestorePurchase},
    {T::RequestNeedToUpdatePriceData, NeedToUpdatePriceData, eFamilyAccess::Public},
    {T::RequestUpdatePriceData, UpdatePriceData},
    {T::RequestSaleData, SaleData, eFamilyAccess::Public},
};

}  // namespace

const Family kStoreFamily{kStoreSchema, kStoreRoutes};

void FillSaleEvent(DevStore& store, CheckConnectClass& reply) {
    store.Locked([&](DevSql& sql) {
        auto last = sql.One("SELECT MAX(endDate) FROM sales WHERE endDate > ?1", {DevServer::NowText()});
        const std::string end = last ? last->Text(0) : std::string();
        reply.doSaleEvent = !end.empty();
        reply.finishSaleEventDate = end;
        return true;
    });
}

void AcknowledgeGrantedPurchases(DevStore& store, int64_t userNo, const std::string& restorePurchaseData) {
    RestorePurchaseClass granted;
    if (restorePurchaseData.empty() || !ReadRequestJson(restorePurchaseData, granted)) return;
    store.Locked([&](DevSql& sql) {
        for (const RestorePurchaseInfo& entry : granted.restorePurchaseList)
            sql.Run("INSERT OR IGNORE INTO billing_grants (billingNo) SELECT billingNo FROM billings"
                    "  WHERE billingNo = ?1 AND userNo = ?2 AND productID = ?3 AND verified = 1",
                    {static_cast<int64_t>(entry.billingNo), userNo, entry.productID});
        return true;
    });
}

}  // namespace devserver
