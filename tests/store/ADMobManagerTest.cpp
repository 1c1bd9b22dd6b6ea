// Rewarded ads: the requester told exactly once per ad both earned and closed, in either order the service
// reports them, and never for an ad closed early or one that failed; the unit id by the device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DeploymentConfig.h"
#include "core/LoadingIndicatorManager.h"
#include "engine/Engine.h"
#include "engine/MainThread.h"
#include "engine/SystemInfo.h"
#include "phone/RewardedAds.h"
#include "store/ADMobManager.h"
#include "support/PlatformReset.h"

namespace {

// The two hooks below append here, so a test can check who was rewarded, how many times and in
// what order. SetUp empties it.
std::vector<std::string> rewards;  // "row:<name>" or "bubble", in order
void RowReward(StoreItem* row) { rewards.push_back("row:" + row->gameObject()->name()); }
void BubbleReward() { rewards.push_back("bubble"); }

class ADMobManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::MarkCurrentAsMain();
        testsupport::ResetPlatform();
        // The three unit ids differ so that a wrong choice shows in a comparison. A failed ASSERT
        // here also keeps the test body from running.
        ASSERT_TRUE(DeploymentConfig::LoadFromText(
            R"({"ads":{"unitId":"unit-live","originalUnitId":"unit-old","testUnitId":"unit-test",)"
            R"("testDeviceId":"device-7","keyword":"fantasy"}})"));
        rewards.clear();
        ADMobManager::storeRowReward = &RowReward;
        ADMobManager::bubbleReward = &BubbleReward;
        ads = ADMobManager::Instance();
        ads->Init();
        // ServiceIsSetUpWithTheConfiguredTestDevice runs no frames of its own, so the set-up
        // started by Init has to finish within these two.
        engine::Engine::RunFrames(2);
    }
    void TearDown() override {
        // The hooks are static and outlive the fixture, so they are cleared for whichever test
        // runs next.
        ADMobManager::storeRowReward = nullptr;
        ADMobManager::bubbleReward = nullptr;
        testsupport::ResetPlatform();
        DeploymentConfig::Reset();
    }
    static StoreItem* Row(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<StoreItem>();
    }
    // The flag stands for a request under way: the tests expect it set as soon as ShowAD returns
    // and cleared once the ad has ended or failed.
    static bool Busy() { return LoadingIndicatorManager::Instance()->needToHideWhenError; }
    ADMobManager* ads = nullptr;
};

TEST_F(ADMobManagerTest, ServiceIsSetUpWithTheConfiguredTestDevice) {
    EXPECT_TRUE(phone::RewardedAds::IsInitialized());
    EXPECT_EQ(phone::RewardedAds::TestDeviceIds(), (std::vector<std::string>{"device-7"}));
}

TEST_F(ADMobManagerTest, RewardOnceWhateverTheOrderAndNeverWithoutIt) {
    using phone::Outcome;
    using phone::Result;
    struct Case {
        const char* name;
        Outcome show;
        bool earnedAfterClosed;
        double closeDelay;  // seconds the service waits before closing (and after opening)
        std::vector<std::string> rewarded;
    };
    const std::vector<Case> cases = {
        {"earned, then closed", Outcome{}, false, 0, {"row:ad"}},
        {"closed, then earned", Outcome{}, true, 0, {"row:ad"}},
        {"closed, then earned, slowly", Outcome{}, true, 0.5, {"row:ad"}},
        {"closed early", Outcome{Result::Cancel}, false, 0, {}},
        {"closed early, closed-first service", Outcome{Result::Cancel}, true, 0, {}},
        {"failed to show", Outcome{Result::Fail}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one manager and one list, so the rewards of the case before must go
        // first.
        rewards.clear();
        phone::Outcome show = c.show;
        show.delaySeconds = c.closeDelay;
        phone::RewardedAds::SetShowOutcome(show);
        phone::RewardedAds::SetEarnedAfterClosed(c.earnedAfterClosed);
        ads->ShowAD(Row("ad"));
        EXPECT_TRUE(Busy());
        // Long enough for the slow case: 0.5 s after opening and 0.5 s before closing take about 1
        // s of the 2.
        engine::Engine::RunSeconds(2.0);
        // Comparing the whole list also catches a double reward, which would read {"row:ad",
        // "row:ad"}.
        EXPECT_EQ(rewards, c.rewarded);
        EXPECT_FALSE(Busy());
        // An earned mark left set would carry over to the next ad, and one closed early could then
        // pay out.
        EXPECT_FALSE(ads->canGetReward);
    }
}

TEST_F(ADMobManagerTest, NoFillToastsAndTellsNobody) {
    phone::RewardedAds::SetLoadOutcome(phone::Outcome{phone::Result::Fail});
    ads->ShowAD(Row("ad"));
    engine::Engine::RunSeconds(0.5);
    EXPECT_TRUE(Busy()) << "the toast comes 1 s after the failure";
    // 0.5 s and 1.0 s make 1.5 s, past the 1 s wait for the toast.
    engine::Engine::RunSeconds(1.0);
    EXPECT_FALSE(Busy());
    EXPECT_TRUE(rewards.empty());
}

// The bubble's request after a row's: the reward goes to the bubble; a row gone meanwhile gets nothing.
TEST_F(ADMobManagerTest, RewardGoesToTheLatestRequester) {
    phone::RewardedAds::SetLoadOutcome(phone::Outcome{phone::Result::Succeed, 3});
    ads->ShowAD(Row("first"));
    // No frame runs between the two calls, so this one comes before the first request can finish.
    ads->ShowAD();
    engine::Engine::RunSeconds(1.0);
    EXPECT_EQ(rewards, (std::vector<std::string>{"bubble"}));

    StoreItem* row = Row("gone");
    ads->ShowAD(row);
    // The row goes before any frame runs, so the reward falls due with its requester gone.
    // RowReward reads the row's object and must not be called for it.
    engine::Destroy(row->gameObject());
    engine::Engine::RunSeconds(1.0);
    // The list was not cleared, so the single entry is still the earlier one.
    EXPECT_EQ(rewards, (std::vector<std::string>{"bubble"}));
}

TEST_F(ADMobManagerTest, TestUnitOnTheTestDevice) {
    EXPECT_EQ(ADMobManager::GetADMobUnitID(true), "unit-test");
    // The model alone now selects the test unit, as the argument is false; "device-7" in the
    // config is the id handed to the ad service.
    engine::SystemInfo::SetDeviceModel("Test Test");
    EXPECT_EQ(ADMobManager::GetADMobUnitID(false), "unit-test");
    ads->ShowAD();
    engine::Engine::RunSeconds(0.5);
    // Stops the test here if nothing was requested, since back() on an empty list is undefined.
    ASSERT_FALSE(phone::RewardedAds::Requests().empty());
    EXPECT_EQ(phone::RewardedAds::Requests().back().unitId, "unit-test");
    EXPECT_EQ(phone::RewardedAds::Requests().back().keyword, "fantasy");
}

}  // namespace
