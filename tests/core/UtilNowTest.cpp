#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "battle/GameManager.h"
#include "core/StartManager.h"
#include "core/UtilTime.h"
#include "engine/Engine.h"
#include "server/TimeManager.h"

namespace {

class UtilNowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        savedServerTime_ = TimeManager::serverTime;
        savedPlayTime_ = TimeManager::playTime;
        StartManager::initServerTime = "2024-05-01 10:20:30";
        TimeManager::SetServerTime("2024-06-01 00:00:00");
    }
    void TearDown() override {
        GameManager::inited = false;
        StartManager::initServerTime.clear();
        TimeManager::serverTime = savedServerTime_;
        TimeManager::playTime = savedPlayTime_;
        engine::Engine::Reset();
    }

private:
    Util::DateTime savedServerTime_{};
    double savedPlayTime_ = 0.0;
};

}  // namespace

// Before initialisation "now" is the frozen start-up time; afterwards the server clock, which runs on
// with the play time; while the sync window clears the flag, the start-up time again.
TEST_F(UtilNowTest, NowSwitchesSourceAtInitialisation) {
    EXPECT_EQ(Util::Now(), "2024-05-01 10:20:30");
    EXPECT_EQ(Util::NowText(), "2024-05-01 10:20:30");
    GameManager::inited = true;
    TimeManager::playTime = 90.5f;
    EXPECT_EQ(Util::NowText(), "2024-06-01 00:01:30");
    EXPECT_EQ(Util::Now(), "2024-06-01 00:01:30");
    EXPECT_EQ(Util::GetNowMonth(), 6);
    EXPECT_EQ(Util::GetAddTime(int64_t{30}), "2024-06-01 00:02:00");
    GameManager::inited = false;
    EXPECT_EQ(Util::NowText(), "2024-05-01 10:20:30");
    EXPECT_EQ(Util::Now(), "2024-05-01 10:20:30");
    EXPECT_EQ(Util::NowClient().size(), 19u);
}

// Second by second through the ends of a minute, an hour, a day and a year, each text as a fresh reading
// of the same moment gives it.
TEST_F(UtilNowTest, ServerClockTextCountsOnThroughEachCarry) {
    GameManager::inited = true;
    TimeManager::SetServerTime("2024-12-31 23:58:48");
    const struct {
        int second;
        const char* now;
    } marks[] = {{0, "2024-12-31 23:58:48"},  {1, "2024-12-31 23:58:49"},  {2, "2024-12-31 23:58:50"},
                 {11, "2024-12-31 23:58:59"}, {12, "2024-12-31 23:59:00"}, {21, "2024-12-31 23:59:09"},
                 {22, "2024-12-31 23:59:10"}, {71, "2024-12-31 23:59:59"}, {72, "2025-01-01 00:00:00"},
                 {73, "2025-01-01 00:00:01"}};
    size_t next = 0;
    for (int step = 0; step <= 73 * 50; ++step) {  // the fixed step's 0.02 s, summed as the game sums them
        const int whole = step / 50;
        std::string text = Util::NowText();
        EXPECT_EQ(text, Util::GetAddTime("2024-12-31 23:58:48", int64_t{whole})) << step;
        if (next < std::size(marks) && step == marks[next].second * 50) {
            EXPECT_EQ(text, marks[next].now);
            ++next;
        }
        TimeManager::playTime += 0.02;
    }
    EXPECT_EQ(next, std::size(marks));
    TimeManager::playTime = 600.0;  // a jump: formatted afresh
    EXPECT_EQ(Util::NowText(), "2025-01-01 00:08:48");
    TimeManager::playTime = 601.0;
    EXPECT_EQ(Util::NowText(), "2025-01-01 00:08:49");
    TimeManager::SetServerTime("2025-01-01 00:08:48");  // another source at the same second, then on by one
    TimeManager::playTime = 0.0;
    EXPECT_EQ(Util::NowText(), "2025-01-01 00:08:48");
    TimeManager::playTime = 1.0;
    EXPECT_EQ(Util::NowText(), "2025-01-01 00:08:49");
}

// The clock's text follows every change of the server time and of the play time, to the second, however
// often it is read in between (reads in one second share one text).
TEST_F(UtilNowTest, ServerClockTextFollowsEachChange) {
    GameManager::inited = true;
    struct Step {
        const char* serverTime;  // nullptr: left as it is
        double playTime;
        const char* now;
    };
    const Step steps[] = {
        {nullptr, 0.0, "2024-06-01 00:00:00"},
        {nullptr, 0.4, "2024-06-01 00:00:00"},
        {nullptr, 0.9999994, "2024-06-01 00:00:00"},  // 0.999999 s to the microsecond
        {nullptr, 0.9999996, "2024-06-01 00:00:01"},  // rounds up to the whole second
        {nullptr, 59.5, "2024-06-01 00:00:59"},
        {nullptr, 3.0, "2024-06-01 00:00:03"},  // back again
        {"2024-12-31 23:59:59", 0.0, "2024-12-31 23:59:59"},
        {nullptr, 1.25, "2025-01-01 00:00:00"},
        {"2025-01-01 00:00:01", 0.0, "2025-01-01 00:00:01"},  // another source, the same second
        {nullptr, 86400.0, "2025-01-02 00:00:01"},
        {"2030-07-15 12:00:00", 86400.0, "2030-07-16 12:00:00"},  // the same play time, another server time
        {"2024-02-28 23:59:59", 1.0, "2024-02-29 00:00:00"},
    };
    for (const Step& step : steps) {
        if (step.serverTime) TimeManager::SetServerTime(step.serverTime);
        TimeManager::playTime = step.playTime;
        SCOPED_TRACE(step.now);
        EXPECT_EQ(Util::NowText(), step.now);
        EXPECT_EQ(Util::Now(), step.now);
        EXPECT_EQ(Util::NowText(), step.now);
    }
}
