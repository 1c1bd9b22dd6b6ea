// Store, billing, gifts and ads: billing numbers, receipts checked by the server itself (the client's own
// verdict is ignored; only the stand-in store's receipts pass), the event gift and the ad dates.
#include <nlohmann/json.hpp>

#include "DevFamily.h"
#include "DevServer.h"
#include "server/AccountRecords.h"
#include "server/EventRequests.h"
#include "server/IslandStoreRequests.h"
#include "server/StoreRecords.h"

namespace devserver {

namespace {

constexpr size_t kMaxProduct = 64, kMaxTransaction = 64, kMaxReceipt = 4096;
constexpr const char* kGiftEventEnd = "2099-12-31 23:59:59";

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS billings ("
    "  billingNo INTEGER PRIMARY KEY AUTOINCREMENT, userNo INTEGER NOT NULL, productID TEXT NOT NULL,"
    "  market INTEGER NOT NULL, transactionID TEXT UNIQUE, verified INTEGER NOT NULL DEFAULT 0, date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS store_dates ("
    "  userNo INTEGER PRIMARY KEY, lastGiftDate TEXT NOT NULL DEFAULT '', lastAdDate TEXT NOT NULL DEFAULT '');";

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

FamilyAnswer VertifyBilling(const FamilyRequest& r) {
    RequestBillingClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad receipt check");
    if (!TextFits(request.transactionID.value_or(""), kMaxTransaction, true) ||
        !TextFits(request.receipt.value_or(""), kMaxReceipt, true))
        return Refused(400, "receipt too long");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        RequestBillingClass reply = request;
        reply.validateResult = eValidateResult::NotPass;
        auto billing = sql.One("SELECT userNo, productID, verified FROM billings WHERE billingNo = ?1",
                               {static_cast<int64_t>(request.billingNo)});
        const bool pending = billing && billing->Int(0) == r.caller.userNo && billing->Int(2) == 0 &&
                             billing->Text(1) == request.productID.value_or("");
        if (pending && StandInReceipt(request) &&
            sql.Run("UPDATE OR IGNORE billings SET verified = 1, transactionID = ?2 WHERE billingNo = ?1",
                    {static_cast<int64_t>(request.billingNo), request.transactionID.value_or("")}) &&
            sql.Changes() == 1)
            reply.validateResult = eValidateResult::Pass;
        return PackedRecord(reply);
    });
}

std::string StoreDate(DevSql& sql, int64_t userNo, bool gift) {
    auto row = sql.One(gift ? "SELECT lastGiftDate FROM store_dates WHERE userNo = ?1"
                            : "SELECT lastAdDate FROM store_dates WHERE userNo = ?1",
                       {userNo});
    return row ? row->Text(0) : std::string();
}

FamilyAnswer GiftDates(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) {
        ::LastGetGiftDate reply;
        reply.eventFinishDate = kGiftEventEnd;
        reply.lastGetDate = StoreDate(sql, r.caller.userNo, true);
        auto bought = sql.One("SELECT MAX(date) FROM billings WHERE userNo = ?1 AND verified = 1", {r.caller.userNo});
        reply.lastPurchaseDate = bought ? bought->Text(0) : std::string();
        return PackedRecord(reply);
    });
}

// The event gift: once a day.
FamilyAnswer CheckCanGetGift(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (StoreDate(sql, r.caller.userNo, true).substr(0, 10) == Today()) return Refused(409, "taken today");
        bool stored = sql.Run("INSERT INTO store_dates (userNo, lastGiftDate) VALUES (?1, ?2)"
                              "  ON CONFLICT(userNo) DO UPDATE SET lastGiftDate = excluded.lastGiftDate",
                              {r.caller.userNo, DevServer::NowText()});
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

using T = eServerAPIType;
const FamilyRoute kRoutes[] = {
    {T::RequestBilling, RequestBilling},
    {T::VertifyBilling, VertifyBilling},
    {T::RequestLastGetGiftDate, GiftDates},
    {T::RequestCheckCanGetGift, CheckCanGetGift},
    {T::GetRandomADLastDate, GetADDate},
    {T::GetADLastRequestDate, GetADDate},
    {T::UpdateADLastRequestDate, UpdateADDate},
};

}  // namespace

const Family kStoreFamily{kSchema, kRoutes};

}  // namespace devserver
