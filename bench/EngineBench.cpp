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

}  // namespace
