// One stage battle of nine heroes against nine monsters, headless on the fixed step, over and over:
// game seconds (the battle's frame time, game speed applied) per wall second, for the battle step alone
// (roster, units, projectiles, damage) and for the whole frame loop around it. The step alone also counts
// clock seconds (clock_s_per_wall_s, the game speed left out), the unit BM_PlayTheLadder counts its play in.
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "combat/BattleTemplates.h"
#include "combat/BulletManager.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "core/StartManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UserCharacterData.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "server/TimeManager.h"

namespace {

GameManager* SetUpBattle() {
    engine::Engine::Reset();
    engine::Settings::OpenInMemory();
    net::Reachability::SetReachable(false);
    StartManager::initServerTime = "2024-03-10 12:00:00";
    TimeManager::SetServerTime("2024-03-10 12:00:00");
    GameOption::Init();
    Locale::Init();
    GameManager::ResetForLaunch();
    DataManager::settedMainServer = 1;
    DataManager::Instance()->Dispose();
    DataManager::Instance()->Init();
    UserData* user = DataManager::Instance()->userData.get();
    // Nine heroes in the formation, all nine slots.
    int slot = 0;
    for (const auto& hero : user->userCharacterData.characterList) {
        if (slot == 9) break;
        hero->purchased = true;
        hero->allPosition = static_cast<eUnitPosition>(++slot);
        hero->level = 40;
    }
    GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    game->placedInScene = true;
    GameManager::started = true;
    GameManager::inited = true;
    game->SetCurrentStageMode(eStageMode::IceKingdom, false);  // nine monsters a wave
    game->currentStage = 30;
    BattleTemplates::RegisterTemplates();
    UnitManager::Instance()->Init();
    BulletManager::Instance()->Init();
    engine::Random::InitState(7);
    return game;
}

// A new wave once the last one is decided.
void NextBattle(GameManager* game) {
    game->finishedBattle = false;
    UnitManager::Instance()->CreateAllUnit();
}

void BM_BattleStep(benchmark::State& state) {
    GameManager* game = SetUpBattle();
    game->stopBattle = true;  // the loop below runs the battle step itself, timed
    UnitManager* roster = UnitManager::Instance();
    BulletManager* bullets = BulletManager::Instance();
    NextBattle(game);
    double gameSeconds = 0, clockSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        engine::Engine::Step();  // routines (spawn, death) and the clock, untimed
        if (game->finishedBattle) NextBattle(game);
        const auto t0 = std::chrono::steady_clock::now();
        roster->BattleUpdate();
        bullets->BattleUpdate();
        const auto t1 = std::chrono::steady_clock::now();
        const double wall = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(wall);
        wallSeconds += wall;
        gameSeconds += game->GetDeltaTime(true);
        clockSeconds += engine::Time::deltaTime();
    }
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    // The clock's seconds, without the game speed: the unit the ladder's play counts in.
    state.counters["clock_s_per_wall_s"] = wallSeconds > 0 ? clockSeconds / wallSeconds : 0;
}
BENCHMARK(BM_BattleStep)->UseManualTime()->Iterations(200000);

// The battle clock (sumtimeForBattle) starts again with every stage, so its reading at the end counts only
// the last stage: the game time is summed frame by frame instead, as the step alone sums it.
void BM_BattleFrameLoop(benchmark::State& state) {
    GameManager* game = SetUpBattle();
    NextBattle(game);
    double gameSeconds = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine::Engine::Step();
        gameSeconds += game->GetDeltaTime(true);
        if (game->finishedBattle) NextBattle(game);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.counters["game_s_per_wall_s"] = wall > 0 ? gameSeconds / wall : 0;
}
BENCHMARK(BM_BattleFrameLoop)->Iterations(100000);

}  // namespace
