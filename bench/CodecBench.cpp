/*
 * Times the codec on a wide record written to and read from JSON text, and on gzip packing and
 * unpacking of generated and short texts. Inputs are prepared before each timed loop, so the loop
 * holds the codec call and, for the reading and unpacking cases, the object it fills. Results go
 * through DoNotOptimize, which keeps the compiler from dropping work nobody reads. Where a byte
 * rate is reported it counts the plain text, so packing and unpacking rates compare directly.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "codec/Gzip.h"
#include "codec/Json.h"

namespace {

#define E_BENCH_KIND(X) X(Jewel, 0) X(Gold, 1) X(Silver, 2) X(RebirthPoint, 3)
CODEC_ENUM(eBenchKind, int, E_BENCH_KIND)

// A save-sized record: 70 members of the usual kinds, and one list.
struct BenchRecord {
    // The fields repeat in rounds of seven types, ten rounds in all, and each default follows its
    // index: v8 is 8000000007, v9 is 9.25f, v13 is 13.5. From v8 on the 64-bit values no longer
    // fit in 32 bits.
    int v0 = 0;
    std::int64_t v1 = 1000000007;
    float v2 = 2.25f;
    std::string v3 = "text3";
    bool v4 = true;
    eBenchKind v5 = eBenchKind::Gold;
    double v6 = 6.5;
    int v7 = 7;
    std::int64_t v8 = 8000000007;
    float v9 = 9.25f;
    std::string v10 = "text10";
    bool v11 = true;
    eBenchKind v12 = eBenchKind::Gold;
    double v13 = 13.5;
    int v14 = 14;
    std::int64_t v15 = 15000000007;
    float v16 = 16.25f;
    std::string v17 = "text17";
    bool v18 = true;
    eBenchKind v19 = eBenchKind::Gold;
    double v20 = 20.5;
    int v21 = 21;
    std::int64_t v22 = 22000000007;
    float v23 = 23.25f;
    std::string v24 = "text24";
    bool v25 = true;
    eBenchKind v26 = eBenchKind::Gold;
    double v27 = 27.5;
    int v28 = 28;
    std::int64_t v29 = 29000000007;
    float v30 = 30.25f;
    std::string v31 = "text31";
    bool v32 = true;
    eBenchKind v33 = eBenchKind::Gold;
    double v34 = 34.5;
    int v35 = 35;
    std::int64_t v36 = 36000000007;
    float v37 = 37.25f;
    std::string v38 = "text38";
    bool v39 = true;
    eBenchKind v40 = eBenchKind::Gold;
    double v41 = 41.5;
    int v42 = 42;
    std::int64_t v43 = 43000000007;
    float v44 = 44.25f;
    std::string v45 = "text45";
    bool v46 = true;
    eBenchKind v47 = eBenchKind::Gold;
    double v48 = 48.5;
    int v49 = 49;
    std::int64_t v50 = 50000000007;
    float v51 = 51.25f;
    std::string v52 = "text52";
    bool v53 = true;
    eBenchKind v54 = eBenchKind::Gold;
    double v55 = 55.5;
    int v56 = 56;
    std::int64_t v57 = 57000000007;
    float v58 = 58.25f;
    std::string v59 = "text59";
    bool v60 = true;
    eBenchKind v61 = eBenchKind::Gold;
    double v62 = 62.5;
    int v63 = 63;
    std::int64_t v64 = 64000000007;
    float v65 = 65.25f;
    std::string v66 = "text66";
    bool v67 = true;
    eBenchKind v68 = eBenchKind::Gold;
    double v69 = 69.5;
    // Parentheses matter: they make eight equal elements, while braces would make a list of two, 8
    // and 123456789012.
    std::vector<std::int64_t> asset = std::vector<std::int64_t>(8, 123456789012);
    // The macro sees only the names handed to it, so a field added above must be added to this
    // list too.
    CODEC_RECORD(BenchRecord,
                 v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13,
                 v14, v15, v16, v17, v18, v19, v20, v21, v22, v23, v24, v25, v26, v27,
                 v28, v29, v30, v31, v32, v33, v34, v35, v36, v37, v38, v39, v40, v41,
                 v42, v43, v44, v45, v46, v47, v48, v49, v50, v51, v52, v53, v54, v55,
                 v56, v57, v58, v59, v60, v61, v62, v63, v64, v65, v66, v67, v68, v69,
                 asset)
};

void BM_JsonWriteRecord(benchmark::State& state) {
    BenchRecord r;
    for (auto _ : state) benchmark::DoNotOptimize(codec::ToJsonText(r));
}
BENCHMARK(BM_JsonWriteRecord);

void BM_JsonReadRecord(benchmark::State& state) {
    const std::string text = codec::ToJsonText(BenchRecord{});
    for (auto _ : state) {
        // A new record on each pass, so its construction, with ten strings and the list, is part
        // of the measured time.
        BenchRecord r;
        bool ok = codec::FromJsonText(text, r);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_JsonReadRecord);

// One megabyte of save-like text: JSON with repeating names and varied numbers.
std::string MegabyteOfText() {
    // The fixed seed gives the same text on every run of a build, so timings of different runs
    // compare.
    std::mt19937 rng(5);
    std::string s;
    while (s.size() < (1u << 20)) s += "{\"assetType\":\"Item\",\"amount\":" + std::to_string(rng() % 100000) + ",\"randomSeed\":" + std::to_string(rng()) + "},";
    // The last append normally overshoots, so the text is cut to exactly 1,048,576 bytes, possibly
    // inside a record. That is fine for gzip input, but the result is not a valid JSON document.
    s.resize(1u << 20);
    return s;
}

void BM_GzipCompress1MB(benchmark::State& state) {
    const std::string data = MegabyteOfText();
    for (auto _ : state) benchmark::DoNotOptimize(codec::GzipCompress(data));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_GzipCompress1MB)->Unit(benchmark::kMillisecond);

// A heartbeat's worth: the writer's set-up, not the packing, is most of what a small text costs.
void BM_GzipCompressHeartbeat(benchmark::State& state) {
    // Adjacent raw literals join into one string with no line breaks between them.
    const std::string data =
        R"({"package":"com.example.idle","userNo":1001,"userID":"0123456789abcdef0123456789abcdef","clientOS":"Android",)"
        R"("lang":"Korean","checkCanConnect":false,"requestMailList":true,"lastChatNo":120,"lastGuildChatNo":7,)"
        R"("communityLang":"ko"})";
    for (auto _ : state) benchmark::DoNotOptimize(codec::GzipCompress(data));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_GzipCompressHeartbeat);

void BM_GzipDecompress1MB(benchmark::State& state) {
    const std::string data = MegabyteOfText();
    // Packed once, outside the loop, so that only the unpacking is timed.
    const std::string gz = codec::GzipCompress(data);
    for (auto _ : state) {
        // The output starts empty on each pass, so whatever memory it needs is paid for inside the
        // timing.
        std::string out;
        bool ok = codec::GzipDecompress(gz, data.size(), out);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(out);
    }
    // Counts the unpacked size, not the size of gz.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_GzipDecompress1MB)->Unit(benchmark::kMillisecond);

}  // namespace
