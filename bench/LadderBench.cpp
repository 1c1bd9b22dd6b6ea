// The whole game playing the stage ladder, headless, on the virtual clock against a local game server:
// the frame loop with everything the game does each frame (the start screen's leftovers, the window
// layer, the save timer and its uploads, the roster, units, projectiles, backgrounds and the chest).
//   BM_PlayTheLadder  game seconds of play per wall second once the game is loaded; the counters give
//                     the game seconds per wall second, the stage reached and the stages won and lost.
// The play's game seconds are the game clock's (HeadlessRun::Play, the "[MM:SS]" of its lines): the battle
// runs faster than that clock, at its game speed (1.5 by default). clock_s_per_wall_s names the unit as
// BM_BattleStep's counter of the same name does, so the two compare like for like.
// Target: at least 800 game seconds per wall second (an hour of play in under five seconds).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "../tests/support/FreshStart.h"
#include "../tests/support/PlatformReset.h"
#include "DevServer.h"
#include "battle/GameManager.h"
#include "core/DeploymentConfig.h"
#include "engine/Application.h"
#include "scenes/HeadlessRun.h"

namespace {

void BM_PlayTheLadder(benchmark::State& state) {
    const double gameSeconds = static_cast<double>(state.range(0));
    devserver::DevServer server;
    std::string error;
    if (!server.Start(devserver::DevServer::Options{}, &error)) return state.SkipWithError(error.c_str());
    HeadlessRun::Options options;
    options.bootstrapUrl = server.BaseUrl();
    options.wallLimitSeconds = 600;
    HeadlessRun run(options);

    double wall = 0, played = 0;
    int stage = 0, wins = 0, losses = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A launch as a fresh process makes it, whatever ran before in this one (the battle benchmark's
        // templates and random stream would change the play).
        HeadlessRun::ForgetPreviousLaunch();
        testsupport::StartAsInAFreshProcess();
        testsupport::ResetPlatform();
        DeploymentConfig::Reset();
        engine::Application::SetIdentifier(DeploymentConfig::Get().packageId);
        run.Launch();
        if (!run.RunToLoadedGame()) return state.SkipWithError(run.failure().c_str());
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        if (!run.Play(gameSeconds)) return state.SkipWithError(run.failure().c_str());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        played += gameSeconds;
        stage = GameManager::Instance()->currentStage;
        wins = run.wins();
        losses = run.losses();
    }
    state.counters["game_s_per_wall_s"] = played / wall;
    state.counters["clock_s_per_wall_s"] = played / wall;
    state.counters["stage"] = stage;
    state.counters["won"] = wins;
    state.counters["lost"] = losses;
    HeadlessRun::ForgetPreviousLaunch();
    server.Stop();
    testsupport::ResetPlatform();
}

}  // namespace

BENCHMARK(BM_PlayTheLadder)->Arg(600)->Arg(3600)->Unit(benchmark::kMillisecond)->Iterations(2);
