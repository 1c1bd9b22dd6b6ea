// Taking and handing back a pooled instance, against making and destroying the same template each time.
// Both run on one template: an object with a few children and a behaviour, as list rows and effects are.
#include <benchmark/benchmark.h>

#include <string>

#include "core/AutoRotate.h"
#include "core/PoolingManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace {

// Stands in for a widget: a plain component with a little state of its own.
class BenchWidget : public engine::Component {
public:
    explicit BenchWidget(const char* text) : text(text) {}
    std::string text;
    float colour[4] = {1, 1, 1, 1};
    int depth = 0;
};

// A list row: a frame, an icon, a caption and a badge, each a widget, and one behaviour.
void RegisterRow() {
    engine::Templates::Register("Prefabs/UI/BenchRow", [](engine::GameObject* parent) {
        auto* row = engine::GameObject::Create("BenchRow", parent);
        row->AddComponent<BenchWidget>("frame_sprite_name");
        for (const char* part : {"icon", "caption", "badge"})
            engine::GameObject::Create(part, row)->AddComponent<BenchWidget>("a caption longer than sixteen");
        row->AddComponent<AutoRotate>();
        return row;
    });
}

// The loop compacts its behaviour list between frames; without frames it would only grow.
void FrameNowAndThen(benchmark::State& state, int64_t& n) {
    if (++n % 1024) return;
    state.PauseTiming();
    engine::Engine::Step();
    state.ResumeTiming();
}

void BM_PoolTakeAndReturn(benchmark::State& state) {
    engine::Engine::Reset();
    RegisterRow();
    PoolingManager* pool = PoolingManager::Instance();
    pool->ReturnInPooling(pool->GetPoolingObject(eGamePrefabType::UI, "BenchRow"));  // warm: one idle instance
    int64_t n = 0;
    for (auto _ : state) {
        auto poi = pool->GetPoolingObject(eGamePrefabType::UI, "BenchRow");
        benchmark::DoNotOptimize(poi.get());
        pool->ReturnInPooling(poi);
        FrameNowAndThen(state, n);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_PoolTakeAndReturn);

void BM_CreateAndDestroy(benchmark::State& state) {
    engine::Engine::Reset();
    RegisterRow();
    int64_t n = 0;
    for (auto _ : state) {
        engine::GameObject* row = engine::Templates::Instantiate("Prefabs/UI/BenchRow", nullptr);
        benchmark::DoNotOptimize(row);
        engine::DestroyImmediate(row);
        FrameNowAndThen(state, n);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_CreateAndDestroy);

}  // namespace
