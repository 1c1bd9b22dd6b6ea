// Events, contact and coupons: the public event feed of each main server, contact messages kept for the
// operators, and coupon codes (none are issued by the local server, so every code is unknown).
#include "DevFamily.h"
#include "DevServer.h"
#include "server/AccountRecords.h"
#include "server/EventRequests.h"
#include "server/PvPRecords.h"

namespace devserver {

namespace {

constexpr size_t kMaxAddData = 200, kMaxEmail = 100, kMaxContact = 1000, kMaxCoupon = 32;
constexpr int64_t kFeedLength = 20;

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS events ("
    "  eventNo INTEGER PRIMARY KEY AUTOINCREMENT, mainServer INTEGER NOT NULL, userNo INTEGER NOT NULL,"
    "  nickname TEXT NOT NULL, record TEXT NOT NULL, date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS contacts ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, userNo INTEGER NOT NULL, email TEXT NOT NULL, contact TEXT NOT NULL,"
    "  date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS coupon_tries ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, userNo INTEGER NOT NULL, couponNo TEXT NOT NULL, date TEXT NOT NULL);";

FamilyAnswer SendEventInfo(const FamilyRequest& r) {
    RequestSendEventInfo request;
    if (!ReadBody(r, request) || !TextFits(request.addData, kMaxAddData, true)) return Refused(400, "bad event");
    // The feed names the sender by the account, whatever the body says.
    EventInfoClass event;
    event.userNo = static_cast<int>(r.caller.userNo);
    event.userNickName = r.caller.nickname;
    event.eventType = request.eventType;
    event.eventValue = request.eventValue;
    event.eventResult = request.eventResult;
    event.itemID = request.itemID;
    event.addData = request.addData;
    event.itemQuality = request.itemQuality;
    return r.store.Locked([&](DevSql& sql) {
        bool stored = sql.Run("INSERT INTO events (mainServer, userNo, nickname, record, date) VALUES (?1, ?2, ?3, ?4, ?5)",
                              {static_cast<int64_t>(r.mainServer), r.caller.userNo, r.caller.nickname,
                               codec::ToJsonText(event), DevServer::NowText()});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer GetEventList(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto rows = sql.Query("SELECT eventNo, record FROM events WHERE mainServer = ?1 ORDER BY eventNo DESC LIMIT ?2",
                              {static_cast<int64_t>(r.mainServer), kFeedLength});
        if (!rows) return Refused(500, "storage error");
        EventDataClass reply;
        for (const SqlRow& row : *rows) {
            EventInfoClass event;
            if (!codec::FromJsonText(row.Text(1), event)) continue;
            event.eventNo = static_cast<int>(row.Int(0));
            reply.eventInfoList.push_back(std::move(event));
        }
        return PackedRecord(reply);
    });
}

FamilyAnswer SendContact(const FamilyRequest& r) {
    RequestContactClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad contact");
    std::string email = request.email.value_or(""), contact = request.contact.value_or("");
    if (!TextFits(email, kMaxEmail, true) || !TextFits(contact, kMaxContact)) return Refused(400, "contact too long");
    return r.store.Locked([&](DevSql& sql) {
        bool stored = sql.Run("INSERT INTO contacts (userNo, email, contact, date) VALUES (?1, ?2, ?3, ?4)",
                              {r.caller.userNo, email, contact, DevServer::NowText()});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer RequestCoupon(const FamilyRequest& r) {
    RequestCouponClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad coupon");
    std::string code = request.couponNo.value_or("");
    if (!TextFits(code, kMaxCoupon)) return Refused(400, "coupon too long");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        if (!sql.Run("INSERT INTO coupon_tries (userNo, couponNo, date) VALUES (?1, ?2, ?3)",
                     {r.caller.userNo, code, DevServer::NowText()}))
            return Refused(500, "storage error");
        CouponResultClass reply;
        reply.result = eCouponResult::NotValid;
        return PackedRecord(reply);
    });
}

using T = eServerAPIType;
const FamilyRoute kRoutes[] = {
    {T::SendEventInfo, SendEventInfo},
    {T::GetEventList, GetEventList},
    {T::SendContact, SendContact},
    {T::RequestCoupon, RequestCoupon},
};

}  // namespace

const Family kMailFamily{kSchema, kRoutes};

}  // namespace devserver
