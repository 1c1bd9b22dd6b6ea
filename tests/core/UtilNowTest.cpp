#include <gtest/gtest.h>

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
        StartManager::initServerTime = "2024-05-01 10:20:30";
        TimeManager::SetServerTime("2024-06-01 00:00:00");
    }
    void TearDown() override {
        GameManager::inited = false;
        StartManager::initServerTime.clear();
        engine::Engine::Reset();
    }
};

}  // namespace

// Before initialisation "now" is the frozen start-up time; afterwards the server clock, which runs on
// with the play time; while the sync window clears the flag, the start-up time again.
TEST_F(UtilNowTest, NowSwitchesSourceAtInitialisation) {
    EXPECT_EQ(Util::Now(), "2024-05-01 10:20:30");
    GameManager::inited = true;
    TimeManager::playTime = 90.5f;
    EXPECT_EQ(Util::Now(), "2024-06-01 00:01:30");
    EXPECT_EQ(Util::GetNowMonth(), 6);
    EXPECT_EQ(Util::GetAddTime(int64_t{30}), "2024-06-01 00:02:00");
    GameManager::inited = false;
    EXPECT_EQ(Util::Now(), "2024-05-01 10:20:30");
    EXPECT_EQ(Util::NowClient().size(), 19u);
}
