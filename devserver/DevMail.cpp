// Events, contact and coupons: the public event feed of each main server, contact messages kept for the
// operators, and coupon codes, which only tests issue (IssueCoupon): each has a type, an expiry, a number
// of uses and optionally the one main server it serves, and an account may use a code once.
#include "DevFamily.h"
#include "DevServer.h"
#include "server/AccountRecords.h"
#include "server/EventRequests.h"
#include "server/PvPRecords.h"

namespace devserver {

namespace {

// Each handler reads and checks its body first, then does its SQL inside one store.Locked call and
// answers with Ok, Refused or a packed record. The events table links two handlers: SendEventInfo
// writes the rows that GetEventList reads back for the same main server. IssueCoupon fills
// coupons, CouponVerdict judges a code against coupons and coupon_uses, and RequestCoupon records
// the use once the verdict is Ok. The per-account tables are trimmed right after each insert, so
// they stay bounded without a separate cleanup.
constexpr size_t kMaxAddData = 200, kMaxEmail = 100, kMaxContact = 1000, kMaxCoupon = 32;
constexpr int64_t kFeedLength = 20;
// What one account keeps, the newest: the feed of 20 always shows four senders.
constexpr int64_t kEventsKept = 5, kContactsKept = 20, kCouponTriesKept = 100;

// The trims and the feed take the highest AUTOINCREMENT number as the newest row, so they never
// compare dates. The primary key of coupon_uses backs the rule of one use per account: a second
// row for the same code and account is rejected by the database itself.
const char* const kMailSchema =
    "CREATE TABLE IF NOT EXISTS events ("
    "  eventNo INTEGER PRIMARY KEY AUTOINCREMENT, mainServer INTEGER NOT NULL, userNo INTEGER NOT NULL,"
    "  nickname TEXT NOT NULL, record TEXT NOT NULL, date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS contacts ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, userNo INTEGER NOT NULL, email TEXT NOT NULL, contact TEXT NOT NULL,"
    "  date TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS coupons ("
    "  couponNo TEXT PRIMARY KEY, couponType INTEGER NOT NULL, expiry TEXT NOT NULL, maxUses INTEGER NOT NULL,"
    "  mainServer INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS coupon_uses ("
    "  couponNo TEXT NOT NULL, userNo INTEGER NOT NULL, date TEXT NOT NULL, PRIMARY KEY (couponNo, userNo));"
    "CREATE TABLE IF NOT EXISTS coupon_tries ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, userNo INTEGER NOT NULL, couponNo TEXT NOT NULL, date TEXT NOT NULL);";

FamilyAnswer SendEventInfo(const FamilyRequest& r) {
    RequestSendEventInfo request;
    if (!ReadBody(r, request) || !TextFits(request.addData, kMaxAddData, true)) return Refused(400, "bad event");
    // The feed names the sender by the account, whatever the body says.
    EventInfoClass event;
    // Sender number and name come from the caller's account, while the remaining fields are copied
    // from the request as sent.
    event.userNo = static_cast<int>(r.caller.userNo);
    event.userNickName = r.caller.nickname;
    event.eventType = request.eventType;
    event.eventValue = request.eventValue;
    event.eventResult = request.eventResult;
    event.itemID = request.itemID;
    event.addData = request.addData;
    event.itemQuality = request.itemQuality;
    return r.store.Locked([&](DevSql& sql) {
        // The trim runs only after a successful insert. With 5 kept, OFFSET 5 picks the account's
        // sixth newest row, and that row and all older ones go. With five rows or fewer the
        // subquery yields NULL, the comparison matches nothing and no row is deleted.
        bool stored = sql.Run("INSERT INTO events (mainServer, userNo, nickname, record, date) VALUES (?1, ?2, ?3, ?4, ?5)",
                              {static_cast<int64_t>(r.mainServer), r.caller.userNo, r.caller.nickname,
                               codec::ToJsonText(event), DevServer::NowText()}) &&
                      sql.Run("DELETE FROM events WHERE userNo = ?1 AND eventNo <= (SELECT eventNo FROM events"
                              "  WHERE userNo = ?1 ORDER BY eventNo DESC LIMIT 1 OFFSET ?2)",
                              {r.caller.userNo, kEventsKept});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

FamilyAnswer GetEventList(const FamilyRequest& r) {
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        auto rows = sql.Query("SELECT eventNo, record FROM events WHERE mainServer = ?1 ORDER BY eventNo DESC LIMIT ?2",
                              {static_cast<int64_t>(r.mainServer), kFeedLength});
        // A failed query is refused, but a main server without events still gets a normal reply
        // with an empty list.
        if (!rows) return Refused(500, "storage error");
        EventDataClass reply;
        for (const SqlRow& row : *rows) {
            EventInfoClass event;
            // A record that no longer parses is left out instead of failing the whole feed, so the
            // reply can hold fewer than 20 events.
            if (!codec::FromJsonText(row.Text(1), event)) continue;
            // The number is assigned by the insert, after the record text was made, so it has to
            // come from the column.
            event.eventNo = static_cast<int>(row.Int(0));
            reply.eventInfoList.push_back(std::move(event));
        }
        return PackedRecord(reply);
    });
}

FamilyAnswer SendContact(const FamilyRequest& r) {
    RequestContactClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad contact");
    // A field missing from the body becomes empty text here, so the length checks and the insert
    // need no case for it.
    std::string email = request.email.value_or(""), contact = request.contact.value_or("");
    if (!TextFits(email, kMaxEmail, true) || !TextFits(contact, kMaxContact)) return Refused(400, "contact too long");
    return r.store.Locked([&](DevSql& sql) {
        bool stored = sql.Run("INSERT INTO contacts (userNo, email, contact, date) VALUES (?1, ?2, ?3, ?4)",
                              {r.caller.userNo, email, contact, DevServer::NowText()}) &&
                      sql.Run("DELETE FROM contacts WHERE userNo = ?1 AND id <= (SELECT id FROM contacts"
                              "  WHERE userNo = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                              {r.caller.userNo, kContactsKept});
        return stored ? Ok() : Refused(500, "storage error");
    });
}

// What a code does for the caller: unknown, not for its main server, expired, already used by this
// account, used up by others, or good (its type in `type`).
eCouponResult CouponVerdict(DevSql& sql, const FamilyRequest& r, const std::string& code, const std::string& now,
                            int& type) {
    // The order of the checks decides which answer a caller gets when several apply. A query that
    // fails counts as NotValid, the same as an unknown code.
    auto rows = sql.Query("SELECT couponType, expiry, maxUses, mainServer FROM coupons WHERE couponNo = ?1", {code});
    if (!rows || rows->empty()) return eCouponResult::NotValid;
    const SqlRow& coupon = rows->front();
    // A coupon with mainServer 0 passes on every main server; one issued for 2 answers NotTerm to
    // a caller on 3.
    if (coupon.Int(3) != 0 && coupon.Int(3) != r.mainServer) return eCouponResult::NotTerm;
    // The comparison is strict, so a coupon whose expiry equals now is still good.
    if (coupon.Text(1) < now) return eCouponResult::Expired;  // time texts compare in time order
    auto mine = sql.Query("SELECT 1 FROM coupon_uses WHERE couponNo = ?1 AND userNo = ?2", {code, r.caller.userNo});
    if (!mine) return eCouponResult::NotValid;
    // This comes before the count, so an account that took the last use itself hears Overlap, not
    // Used.
    if (!mine->empty()) return eCouponResult::Overlap;
    auto uses = sql.Query("SELECT COUNT(*) FROM coupon_uses WHERE couponNo = ?1", {code});
    if (!uses || uses->empty()) return eCouponResult::NotValid;
    // With maxUses 3, two recorded uses let the caller through as the third, and three recorded
    // uses answer Used.
    if (uses->front().Int(0) >= coupon.Int(2)) return eCouponResult::Used;
    // Set only on the way to Ok; every other verdict leaves the caller's variable untouched.
    type = static_cast<int>(coupon.Int(0));
    return eCouponResult::Ok;
}

FamilyAnswer RequestCoupon(const FamilyRequest& r) {
    RequestCouponClass request;
    if (!ReadBody(r, request)) return Refused(400, "bad coupon");
    std::string code = request.couponNo.value_or("");
    if (!TextFits(code, kMaxCoupon)) return Refused(400, "coupon too long");
    return r.store.Locked([&](DevSql& sql) -> FamilyAnswer {
        const std::string now = DevServer::NowText();
        // The try is stored before the verdict, so wrong and expired codes are recorded too.
        // Trimming the tries does not give a code back, because uses are counted from coupon_uses.
        if (!sql.Run("INSERT INTO coupon_tries (userNo, couponNo, date) VALUES (?1, ?2, ?3)", {r.caller.userNo, code, now}) ||
            !sql.Run("DELETE FROM coupon_tries WHERE userNo = ?1 AND id <= (SELECT id FROM coupon_tries"
                     "  WHERE userNo = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                     {r.caller.userNo, kCouponTriesKept}))
            return Refused(500, "storage error");
        CouponResultClass reply;
        reply.result = CouponVerdict(sql, r, code, now, reply.couponType);
        // Verdict and use share one Locked call. If the use cannot be stored, the reply with the
        // coupon type is withheld, so no type goes out without a recorded use.
        if (reply.result == eCouponResult::Ok &&
            !sql.Run("INSERT INTO coupon_uses (couponNo, userNo, date) VALUES (?1, ?2, ?3)", {code, r.caller.userNo, now}))
            return Refused(500, "storage error");
        // A rejected code is still a normal reply carrying its verdict; Refused is kept for bad
        // input and storage errors.
        return PackedRecord(reply);
    });
}

using T = eServerAPIType;
const FamilyRoute kMailRoutes[] = {
    {T::SendEventInfo, SendEventInfo, eFamilyAccess::Account, eRateKind::Event},
    {T::GetEventList, GetEventList},
    {T::SendContact, SendContact, eFamilyAccess::Account, eRateKind::Contact},
    {T::RequestCoupon, RequestCoupon, eFamilyAccess::Account, eRateKind::Coupon},
};

}  // namespace

const Family kMailFamily{kMailSchema, kMailRoutes};

// Issuing an existing code again replaces its row but keeps its rows in coupon_uses. A code used
// once and reissued with maxUses 5 has four uses left, and the account that used it still gets
// Overlap.
bool IssueCoupon(DevStore& store, const CouponIssue& coupon) {
    return store.Locked([&](DevSql& sql) {
        return sql.Run("INSERT OR REPLACE INTO coupons (couponNo, couponType, expiry, maxUses, mainServer) "
                       "VALUES (?1, ?2, ?3, ?4, ?5)",
                       {coupon.couponNo, static_cast<int64_t>(coupon.couponType), coupon.expiry,
                        static_cast<int64_t>(coupon.maxUses), static_cast<int64_t>(coupon.mainServer)});
    });
}

}  // namespace devserver
