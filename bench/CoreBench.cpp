// Packed text against raw zlib on the same bytes in the same run, and localisation look-ups.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "core/ExtensionMethods.h"
#include "core/GameOption.h"
#include "core/Locale.h"
#include "battle/GameManager.h"
#include "core/StartManager.h"
#include "engine/Engine.h"
#include "server/TimeManager.h"
#include "engine/Settings.h"

namespace {

// About 1 MB of save-like JSON: records of numbers, names and Korean texts.
const std::string& JsonText() {
    // Built on the first call and kept for the whole process, so the packing and unpacking
    // benchmarks work on identical bytes.
    static const std::string text = [] {
        nlohmann::json list = nlohmann::json::array();
        uint32_t seed = 12345;
        // A fixed-seed generator whose unsigned arithmetic wraps modulo 2^32, so the draws repeat
        // from run to run.
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        std::string dump;
        for (int i = 0; dump.size() < 1000000; ++i) {
            // The braced list evaluates its draws from left to right, which keeps each field tied
            // to the same draw. The amount is widened before multiplying: a draw of 4294967295
            // becomes 4294967295000 instead of wrapping.
            list.push_back({{"itemID", next() % 805},
                            {"amount", static_cast<int64_t>(next()) * 1000},
                            {"reinforce", next() % 100},
                            {"randomSeed", static_cast<int32_t>(next())},
                            {"nickname", "용사" + std::to_string(next() % 10000)},
                            {"title", "전설의 검 +" + std::to_string(i % 50)},
                            {"createTime", "2024-05-01 10:20:30"}});
            // Dumping after each record would make the build quadratic, so the size is refreshed
            // only at i = 0, 256, 512 and so on. The loop therefore ends just after such a
            // refresh, with a multiple of 256 plus one records.
            if (i % 256 == 0) dump = list.dump();
        }
        return list.dump();
    }();
    return text;
}

std::string RawDeflate(const std::string& data) {  // a gzip member at the same level, in one call
    z_stream zs{};
    // 15 is the largest window, 32 KB, and the added 16 asks zlib for a gzip header and trailer.
    deflateInit2(&zs, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is taken after the initialisation. Room
    // for the worst case lets a single Z_FINISH call complete the stream.
    std::string out(deflateBound(&zs, data.size()) + 64, '\0');
    // The cast only satisfies zlib's non-const pointer type; deflate does not write to its input.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    // Cuts the buffer from the worst-case bound to the bytes really produced.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::string RawInflate(const std::string& gz, size_t size) {  // into a buffer of the known size
    z_stream zs{};
    inflateInit2(&zs, 15 + 16);
    // The size must be at least the unpacked length, because the buffer is never grown; a larger
    // one would leave zero bytes at the end.
    std::string out(size, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    zs.avail_in = static_cast<uInt>(gz.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    inflate(&zs, Z_FINISH);
    inflateEnd(&zs);
    return out;
}

template <class F>
double Seconds(F&& f) {
    // The steady clock cannot jump when the system time is adjusted.
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration times both; the reported time is ToZip's, "ratio" is ToZip over raw deflate.
void BM_ToZipVsRawDeflate(benchmark::State& state) {
    // Fetched before the loop, so building the text is not timed.
    const std::string& text = JsonText();
    double ours = 0, raw = 0;
    for (auto _ : state) {
        double t = Seconds([&] { benchmark::DoNotOptimize(ExtensionMethods::ToZip(text)); });
        // Run right after ToZip in the same iteration, so slow changes in machine speed weigh on
        // both sums alike.
        raw += Seconds([&] { benchmark::DoNotOptimize(RawDeflate(text)); });
        ours += t;
        state.SetIterationTime(t);
    }
    // A ratio of totals, not a mean of ratios: 24 ms against 20 ms gives 1.2.
    state.counters["ratio"] = ours / raw;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
// Manual time makes the framework use the value from SetIterationTime; otherwise the raw call
// would count as well.
BENCHMARK(BM_ToZipVsRawDeflate)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ToUnZipVsRawInflate(benchmark::State& state) {
    const std::string& text = JsonText();
    // Each unpacker gets the output of its own packer, both made from the same text.
    std::string packed = ExtensionMethods::ToZip(text);
    std::string gz = RawDeflate(text);
    double ours = 0, raw = 0;
    for (auto _ : state) {
        double t = Seconds([&] { benchmark::DoNotOptimize(ExtensionMethods::ToUnZip(packed)); });
        raw += Seconds([&] { benchmark::DoNotOptimize(RawInflate(gz, text.size())); });
        ours += t;
        state.SetIterationTime(t);
    }
    state.counters["ratio"] = ours / raw;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ToUnZipVsRawInflate)->UseManualTime()->Unit(benchmark::kMillisecond);

// The build's table, Korean, on an in-memory store; the game clock before initialisation.
void SetUpLocale() {
    engine::Settings::OpenInMemory();
    StartManager::initServerTime = "2024-05-01 10:20:30";
    GameOption::Init();
    // The language is set before Locale::Init, so the table is initialised with that choice in
    // place.
    GameOption::SetOptionValue(eOptionType::GameLanguage, 1);
    Locale::Init();
}

void BM_LocaleTextHit(benchmark::State& state) {
    SetUpLocale();
    // An error raised here keeps the timed loop from running, so a missing table is reported
    // instead of being timed as a hit.
    if (Locale::Text("일반 서버").empty()) state.SkipWithError("the generated table was not found");
    for (auto _ : state) benchmark::DoNotOptimize(Locale::Text("일반 서버"));
}
BENCHMARK(BM_LocaleTextHit);

void BM_LocaleTextHitServerClock(benchmark::State& state) {  // once the game runs on the server clock
    SetUpLocale();
    engine::Engine::Reset();
    TimeManager::SetServerTime("2024-05-01 10:20:30");
    GameManager::inited = true;
    for (auto _ : state) benchmark::DoNotOptimize(Locale::Text("일반 서버"));
    // The flag is static and would outlast this benchmark, so it is cleared for those that run
    // later.
    GameManager::inited = false;
}
BENCHMARK(BM_LocaleTextHitServerClock);

void BM_LocaleTextRepeatedMiss(benchmark::State& state) {  // remembered for the day
    SetUpLocale();
    // Takes the first miss outside the loop, leaving only repeats to be timed.
    Locale::Text("표에 없는 텍스트");
    for (auto _ : state) benchmark::DoNotOptimize(Locale::Text("표에 없는 텍스트"));
}
BENCHMARK(BM_LocaleTextRepeatedMiss);

void BM_LocaleTextFirstMiss(benchmark::State& state) {  // reads and writes the store
    SetUpLocale();
    int n = 0;
    for (auto _ : state) {
        // The counter makes every key new within the loop; building the string is part of the
        // measured time.
        std::string text = "없는 텍스트 " + std::to_string(n++);
        benchmark::DoNotOptimize(Locale::Text(text));
    }
}
BENCHMARK(BM_LocaleTextFirstMiss);

}  // namespace
