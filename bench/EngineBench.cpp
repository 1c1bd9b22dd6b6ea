/*
 * Measures the engine's per-frame cost and the singleton look-up. Each benchmark resets the
 * engine, fills it, then times repeated look-ups or steps and resets again, so its objects do not
 * weigh on the next one.
 */
#include <benchmark/benchmark.h>

#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

class BenchManager : public SingletonMono<BenchManager> {
public:
    int value = 1;
};

class Spinner : public engine::Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

void BM_SingletonMonoInstanceFastPath(benchmark::State& state) {
    engine::Engine::Reset();
    // The first call, which may have to create the instance, stays outside the timing.
    BenchManager::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(BenchManager::Instance());
    engine::Engine::Reset();
}
BENCHMARK(BM_SingletonMonoInstanceFastPath);

void BM_FrameOf10000Updates(benchmark::State& state) {
    engine::Engine::Reset();
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    engine::Engine::Step();  // runs every Start
    for (auto _ : state) engine::Engine::Step();
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameOf10000Updates)->Unit(benchmark::kMicrosecond);

// The routine pass alone: routines that wait a frame, some seconds or a condition, as the game's effects
// and counters do, each resumed (or looked at) every frame.
engine::Routine coEveryFrame() {
    // These routines never finish, so the number alive stays constant while frames are timed.
    for (;;) co_await engine::NextFrame{};
}
engine::Routine coEverySecond() {
    for (;;) co_await engine::WaitForSeconds{1.0f};
}
engine::Routine coUntil(const int* frame) {
    // True on even counts only. The pointer is kept across frames, so the counter must outlive the
    // routine.
    for (;;) co_await engine::WaitUntil{[frame] { return *frame % 2 == 0; }};
}

void BM_FrameOf1000Routines(benchmark::State& state) {
    engine::Engine::Reset();
    auto* host = engine::GameObject::Create("host")->AddComponent<Spinner>();
    // Static, because the waiting routines hold its address.
    static int frame = 0;
    for (int i = 0; i < 1000; ++i) {
        // Splits the thousand into 334, 333 and 333 routines.
        switch (i % 3) {
            case 0: host->StartCoroutine(coEveryFrame()); break;
            case 1: host->StartCoroutine(coEverySecond()); break;
            default: host->StartCoroutine(coUntil(&frame)); break;
        }
    }
    for (auto _ : state) {
        ++frame;
        engine::Engine::Step();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameOf1000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
