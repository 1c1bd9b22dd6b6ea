// Taking and handing back a pooled instance (with the font pass on each take), against making and destroying
// the same template each time. Both run on one template shaped like a list row.
#include <benchmark/benchmark.h>


#include "core/AutoRotate.h"
#include "core/PoolingManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

// A list row: a frame sprite, an icon, a caption and a new badge, and one behaviour.
void RegisterRow() {
    engine::Templates::Register("Prefabs/UI/BenchRow", [](engine::GameObject* parent) {
        auto* row = engine::GameObject::Create("BenchRow", parent);
        row->AddComponent<widgets::Sprite>()->SetSpriteName("list_frame");
        engine::GameObject::Create("icon", row)->AddComponent<widgets::Sprite>()->SetSpriteName("icon_hero");
        auto* caption = engine::GameObject::Create("caption", row)->AddComponent<widgets::Label>();
        caption->SetText("Lv.120 [FFDB00]Hero[-]");
        engine::GameObject::Create("badge", row)->AddComponent<widgets::Sprite>()->SetSpriteName("new_dot");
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
