// The item randomness table made ready (unpack, parse, index) as a ratio to unpacking alone in the same
// run, and the stats of 1,000 equipment items recomputed from their seeds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/ExtensionMethods.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "items/ItemData.h"
#include "items/ItemRandomManager.h"
#include "player/DataManager.h"

namespace {

using Clock = std::chrono::steady_clock;

// The floating-point duration keeps fractions of a millisecond that a whole-number one would cut
// off.
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

const std::string& PackedTable() {
    // Loaded once per process, so reading the asset is never timed. A missing asset becomes an
    // empty string, which the table benchmarks test for before their loops.
    static const std::string packed = [] {
        auto text = engine::Resources::LoadText(ItemRandomManager::ASSET_PATH);
        return text ? *text : std::string();
    }();
    return packed;
}

void BM_ItemRandomUnpackOnly(benchmark::State& state) {
    const std::string& packed = PackedTable();
    if (packed.empty()) return state.SkipWithError("no Text/ItemRandom asset");
    for (auto _ : state) {
        auto json = ExtensionMethods::ToUnZip(packed);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_ItemRandomUnpackOnly)->Unit(benchmark::kMillisecond);

// One iteration does what the loading task does; the counters split it and relate it to unpacking.
void BM_ItemRandomTableReady(benchmark::State& state) {
    const std::string& packed = PackedTable();
    if (packed.empty()) return state.SkipWithError("no Text/ItemRandom asset");
    double unpackMs = 0, parseMs = 0, indexMs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto json = ExtensionMethods::ToUnZip(packed);
        const auto t1 = Clock::now();
        ItemRandomManager::Infos infos;
        std::string error;
        // The empty check comes first, so a failed unpack is never dereferenced. Both failures end
        // the benchmark with an error instead of a misleading time.
        if (!json || !ItemRandomManager::ParseTable(*json, infos, &error)) return state.SkipWithError("bad table");
        const auto t2 = Clock::now();
        ItemRandomManager::Dict dict;
        if (!ItemRandomManager::BuildDict(infos, dict, &error)) return state.SkipWithError("bad table layout");
        const auto t3 = Clock::now();
        // The marks share their end points, so the three parts add up to t0 through t3 with no
        // gap. Destroying infos and dict happens after t3: it is in the framework's time but in
        // none of the counters.
        unpackMs += Ms(t1 - t0);
        parseMs += Ms(t2 - t1);
        indexMs += Ms(t3 - t2);
        benchmark::DoNotOptimize(dict);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["unpack_ms"] = unpackMs / n;
    state.counters["parse_ms"] = parseMs / n;
    state.counters["index_ms"] = indexMs / n;
    // The iteration count cancels out here. With 10 ms to unpack, 25 to parse and 5 to index the
    // ratio is 4; it cannot fall below 1.
    state.counters["ratio_to_unpack"] = (unpackMs + parseMs + indexMs) / unpackMs;
}
BENCHMARK(BM_ItemRandomTableReady)->Unit(benchmark::kMillisecond);

// 1,000 equipment items with socket jewels, their stats rebuilt from the seeds (through the loaded table
// on an early main server, through the seeded generator above 32) and summed into battle power.
void BM_EquipmentStatsFromSeeds(benchmark::State& state) {
    engine::Settings::OpenInMemory();
    // The server number is set before the item data is initialised and comes from the registered
    // arguments, 1 or 40.
    DataManager::settedMainServer = static_cast<int>(state.range(0));
    ItemData& data = *ItemData::Instance();
    data.Init();
    std::string error;
    // The table is loaded only for the low server number; the run with 40 skips this step.
    if (state.range(0) <= 32 && !ItemRandomManager::LoadFromPackedText(PackedTable(), &error))
        return state.SkipWithError(error.c_str());
    std::vector<ItemInfo::Ptr> items;
    uint32_t seed = 1;
    // The seed restarts at 1 in each call, so both arguments draw the same sequence.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const auto& t : data.itemList) {
        // Only items that can take a socket are kept, since each one gets a jewel below.
        if (!t->CanHasSocket()) continue;
        auto item = t->ShallowCopy(true);
        items.push_back(item);
    }
    std::vector<ItemInfo::Ptr> thousand;
    for (int i = 0; i < 1000; ++i) {
        // Walks the kept items in a circle until there are a thousand, each a separate copy with
        // its own level and seeds. At least one item must have been kept, as the modulo divides by
        // their count.
        auto item = items[static_cast<size_t>(i) % items.size()]->ShallowCopy(true);
        item->reinforceLevel = static_cast<int>(next() % 81);
        // Seeds run from 1 to 9999, so zero never occurs; the reinforce level above runs from 0 to
        // 80.
        item->randomSeed = 1 + static_cast<int>(next() % 9999);
        item->randomSeed2 = 1 + static_cast<int>(next() % 9999);
        // Picks jewel IDs from 4000 to 4168.
        auto jewel = data.GetItem(static_cast<eItemID>(4000 + next() % 169), true);
        jewel->randomSeed = 1 + static_cast<int>(next() % 9999);
        jewel->randomSeed2 = 1 + static_cast<int>(next() % 9999);
        // The socket is made before the jewel is put into it.
        item->DoMakeSocket();
        item->socketItem = jewel;
        thousand.push_back(item);
    }
    // Only the rebuild and the sum are timed. One iteration covers all thousand pairs, so 500
    // microseconds means half a microsecond for an item with its jewel.
    for (auto _ : state) {
        int64_t power = 0;
        for (auto& item : thousand) {
            item->socketItem->SetData();
            item->SetData();
            power += item->GetItemBattlePower() + item->socketItem->GetItemBattlePower();
        }
        benchmark::DoNotOptimize(power);
    }
    // Clears the table state, so a following run does not start with what this one loaded.
    ItemRandomManager::ResetTable();
}
BENCHMARK(BM_EquipmentStatsFromSeeds)->Arg(1)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
