/*
 * Adds up step time once the game is set up and, past 30 seconds, clears the sum before asking the
 * server anew.
 */
#include "battlemenu/GuildBattleInfo.h"

#include "battle/GameManager.h"
#include "engine/Time.h"

namespace {
constexpr float kRefreshSeconds = 30.0f;
}

void GuildBattleInfo::Update() {
    if (!GameManager::inited) return;
    if (sumTime <= kRefreshSeconds) {
        sumTime += engine::Time::deltaTime();
        return;
    }
    sumTime = 0.0f;
    UpdateGuildBattleInfo();
}
