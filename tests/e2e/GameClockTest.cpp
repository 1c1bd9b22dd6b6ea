// The game's clock over long fast-forward runs. The saves are stamped with the server time last received
// plus the play time counted since, step by step; the local server's clock follows the game's. Only the
// clock runs here (the clock's own component on the engine's loop, whole-second frames of 50 steps), so
// that a day of play takes a few seconds: the rest of the game adds frames, not clock steps.
#include <gtest/gtest.h>

#include "core/UtilTime.h"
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
// server's start time plus those minutes (a float count was 2.9 s ahead after an hour and 33 minutes after
// a day). At power saving's step of 1/18 s, which no whole second holds, the step not yet taken may leave
// it short of the last second, never more.
TEST_F(GameClock, TheSavesTimeKeepsToTheServersClock) {
    struct Case {
        int minutes;
        float step;
        const char* saved;
        int64_t shortBy;  // seconds the saved time may lag
    };
    for (const Case c : {Case{60, 0.02f, "2026-03-01 07:00:00", 0}, Case{300, 0.02f, "2026-03-01 11:00:00", 0},
                         Case{1440, 0.02f, "2026-03-02 06:00:00", 0},
                         Case{1440, 1.0f / 18.0f, "2026-03-02 06:00:00", 1}}) {
        SCOPED_TRACE(testing::Message() << c.minutes << " min, step " << c.step);
        engine::Engine::Reset();
        engine::Engine::UseVirtualClock(1.0);
        engine::Time::SetMaximumDeltaTime(1.0f);
        engine::Time::SetFixedDeltaTime(c.step);
        TimeManager* clock = TimeManager::Instance();
        TimeManager::SetServerTime("2026-03-01 06:00:00");
        engine::Engine::RunFrames(c.minutes * 60);
        EXPECT_DOUBLE_EQ(engine::Time::timeAsDouble(), c.minutes * 60.0);
        const int64_t lag = Util::GetDiffSec(c.saved, clock->Now());
        EXPECT_GE(lag, 0) << clock->Now();
        EXPECT_LE(lag, c.shortBy) << clock->Now();
    }
}
