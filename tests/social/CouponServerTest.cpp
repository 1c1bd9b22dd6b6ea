// The local game server's coupons: codes issued by the test, each answered with the result the window
// shows, one use per account and a limit over all accounts.
#include "DevFamily.h"
#include "server/AccountRecords.h"
#include "server/EventRequests.h"
#include "server/ServerFixture.h"

namespace {

class CouponServerTest : public ServerFixture {
protected:
    // The answer to one coupon request of the signed-in account.
    CouponResultClass Redeem(const std::string& code) {
        Recorder r;
        RequestCouponClass request;
        request.userID = DataManager::GetUserID();
        request.couponNo = code;
        www()->CallServerAPI(&r, eServerAPIType::RequestCoupon, request.ToJson());
        EXPECT_TRUE(Wait(r));
        const CouponResultClass* reply = r.calls.empty() ? nullptr : WWWRecord<CouponResultClass>(r.calls[0].data);
        EXPECT_TRUE(reply) << "no coupon record for " << code << ": "
                           << (r.calls.empty() ? std::string("no reply") : r.Text());
        return reply ? *reply : CouponResultClass{};
    }
    void SignIn(int slot) {
        DataManager::slot = slot;
        MakePlayer(0);
        const int no = LoadAccount();
        ASSERT_GT(no, 0);
        MakePlayer(no);
    }
    void Issue(const std::string& code, int type, const std::string& expiry, int maxUses, int mainServer = 0) {
        ASSERT_TRUE(devserver::IssueCoupon(server.store(), {code, type, expiry, maxUses, mainServer}));
    }
};

TEST_F(CouponServerTest, EveryResultIsReachable) {
    Issue("QX47TK", 1, "2099-12-31 23:59:59", 2);
    Issue("OLD001", 2, "2001-01-01 00:00:00", 5);
    Issue("MS0020", 3, "2099-12-31 23:59:59", 5, 20);  // only for main server 20; the test plays on 1
    Issue("ONCE01", 4, "2099-12-31 23:59:59", 1);
    SignIn(0);

    struct Case {
        const char* code;
        eCouponResult result;
        int couponType;
    };
    const Case cases[] = {
        {"NOSUCH", eCouponResult::NotValid, 0}, {"OLD001", eCouponResult::Expired, 0},
        {"MS0020", eCouponResult::NotTerm, 0},  {"QX47TK", eCouponResult::Ok, 1},
        {"QX47TK", eCouponResult::Overlap, 0},  {"ONCE01", eCouponResult::Ok, 4},
    };
    for (const Case& c : cases) {
        const CouponResultClass reply = Redeem(c.code);
        EXPECT_EQ(reply.result, c.result) << c.code;
        EXPECT_EQ(reply.couponType, c.couponType) << c.code;
    }

    // Another account: the shared code still has a use left, the single-use one has none.
    SignIn(1);
    EXPECT_EQ(Redeem("QX47TK").result, eCouponResult::Ok);
    EXPECT_EQ(Redeem("ONCE01").result, eCouponResult::Used);
    SignIn(2);
    EXPECT_EQ(Redeem("QX47TK").result, eCouponResult::Used) << "two uses over all accounts";
}

}  // namespace
