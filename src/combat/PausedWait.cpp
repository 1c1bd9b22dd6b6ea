/*
 * Sums frame times, skipping paused frames; zero or negative seconds end without awaiting a frame.
 */
#include "combat/PausedWait.h"

#include "battle/GameManager.h"
#include "engine/Time.h"

engine::Routine coWaitUnpaused(float seconds) {
    float waited = 0;
    while (waited < seconds) {
        co_await engine::NextFrame{};
        if (!GameManager::Instance()->IsPause()) waited += engine::Time::deltaTime();
    }
}
