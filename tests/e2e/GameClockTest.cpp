// The game's clock over long fast-forward runs. The saves are stamped with the server time last received
// plus the play time counted since, step by step; the local server's clock follows the game's. Only the
// clock runs here (the clock's own component on the engine's loop, whole-second frames of 50 steps), so
// that a day of play takes a few seconds: the rest of the game adds frames, not clock steps.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "server/TimeManager.h"

namespace {

class GameClock : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        engine::Engine::Reset();
        TimeManager::serverTime = {};
        TimeManager::playTime = 0;
    }
};

}  // namespace

// 60, 300 and 1,440 game minutes at the game's step of 0.02 s: the time a save is stamped with is the
// server's start time plus those minutes, to the second (a float count was 2.9 s ahead after an hour and
// 33 minutes after a day).
TEST_F(GameClock, TheSavesTimeKeepsToTheServersClock) {
    struct Case {
        int minutes;
        const char* saved;
    };
    for (const Case c : {Case{60, "2026-03-01 07:00:00"}, Case{300, "2026-03-01 11:00:00"},
                         Case{1440, "2026-03-02 06:00:00"}}) {
        SCOPED_TRACE(c.minutes);
        engine::Engine::Reset();
        engine::Engine::UseVirtualClock(1.0);
        engine::Time::SetMaximumDeltaTime(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        TimeManager* clock = TimeManager::Instance();
        TimeManager::SetServerTime("2026-03-01 06:00:00");
        engine::Engine::RunFrames(c.minutes * 60);
        EXPECT_DOUBLE_EQ(engine::Time::timeAsDouble(), c.minutes * 60.0);
        EXPECT_EQ(clock->Now(), c.saved);
    }
}
