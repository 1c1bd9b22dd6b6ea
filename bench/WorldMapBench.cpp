// The forest map's walk grid: the whole build from the twelve grid texts (six frames, one screen each),
// and a path search from the bottom base camp to the top one, across all six screens (with its reset
// pass over every node). Targets: the build under 20 ms, the path under 2 ms.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "worldmap/AStar.h"
#include "worldmap/NodeManager.h"

namespace {

// As the game builds it: the grid's origin a pivot on the forest map, two levels below the scene's root, so
// every node's place goes through the map's frame.
NodeManager* BuildForestGrid() {
    engine::Engine::Reset();
    engine::GameObject* map = engine::GameObject::Create("ForestMap", engine::GameObject::Create("WorldMap"));
    map->transform().SetLocalPosition({0, -1204, 0});
    NodeManager* grid = NodeManager::Instance();
    grid->Init(175, 150, 6, engine::GameObject::Create("Pivot", map));
    while (!grid->inited) engine::Engine::Step();
    return grid;
}

void BM_BuildWalkGrid(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BuildForestGrid());
    engine::Engine::Reset();
}
BENCHMARK(BM_BuildWalkGrid)->Unit(benchmark::kMillisecond);

void BM_PathAcrossTheForest(benchmark::State& state) {
    NodeManager* grid = BuildForestGrid();
    Node* start = grid->GetNearestNode(grid->GetBaseCampPos(0));
    Node* end = grid->GetNearestNode(grid->GetBaseCampPos(6));
    size_t nodes = 0;
    for (auto _ : state) {
        AStar search(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan);
        const auto path = search.FindPath(start, end);
        nodes = path ? path->size() : 0;
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["pathNodes"] = static_cast<double>(nodes);
    engine::Engine::Reset();
}
BENCHMARK(BM_PathAcrossTheForest)->Unit(benchmark::kMillisecond);

}  // namespace
