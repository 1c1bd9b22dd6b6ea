// The start-up road and the save record.
//   BM_LaunchToLoadedGame/0  a new device: launch, account created, touch to start, loaded game
//   BM_LaunchToLoadedGame/1  a returning device: the same, loading the record its previous run saved
// Both against a local game server on loopback with the virtual clock, so that the fixed waits of the
// start-up cost frames and not wall time; the time is the wall time of the road alone, main_cpu_ms the
// main thread's processor time on it and main_faults its page faults (fresh memory touched).
//   BM_SaveRecordBuildAndPack  the record of a player with a full bag and a full storage, built and
//                              packed and keyed as an upload does it
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../tests/support/FreshStart.h"
#include "../tests/support/PlatformReset.h"
#include "DevServer.h"
#include "battle/GameManager.h"
#include "core/DeploymentConfig.h"
#include "core/ExtensionMethods.h"
#include "core/ExtensionMethodsZip.h"
#include "core/StartManager.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "scenes/HeadlessRun.h"
#include "server/CommonDefinition.h"
#include "server/WWWManager.h"

namespace {

// Everything of the previous launch forgotten; the settings from `folder` ("" a fresh device).
void NewProcess(const std::string& folder) {
    HeadlessRun::ForgetPreviousLaunch();
    testsupport::StartAsInAFreshProcess();
    testsupport::ResetPlatform();
    DeploymentConfig::Reset();
    if (!folder.empty()) {
        engine::Application::SetPersistentDataPath(folder);
        engine::Settings::OpenFile(folder);
    }
    engine::Application::SetIdentifier(DeploymentConfig::Get().packageId);
}

// The main thread's minor page faults so far: fresh memory the road touches.
double ThreadFaults() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return static_cast<double>(u.ru_minflt);
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One launch to the loaded game; the wall time of the road in *seconds, the main thread's own share of it
// (its processor time) in *mainSeconds.
bool LaunchToLoadedGame(HeadlessRun& run, double* seconds, std::string* failure, double* mainSeconds = nullptr,
                        double* mainFaults = nullptr) {
    const auto begin = std::chrono::steady_clock::now();
    const double cpuBegin = ThreadSeconds();
    const double faultsBegin = ThreadFaults();
    run.Launch();
    const bool ok = run.RunToLoadedGame();
    *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (mainSeconds) *mainSeconds = ThreadSeconds() - cpuBegin;
    if (mainFaults) *mainFaults = ThreadFaults() - faultsBegin;
    if (!ok) *failure = run.failure();
    return ok;
}

void BM_LaunchToLoadedGame(benchmark::State& state) {
    const bool returning = state.range(0) == 1;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("startup-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    devserver::DevServer server;
    std::string error;
    if (!server.Start(devserver::DevServer::Options{}, &error)) return state.SkipWithError(error.c_str());

    HeadlessRun::Options options;
    options.bootstrapUrl = server.BaseUrl();
    HeadlessRun run(options);
    double seconds = 0;
    if (returning) {  // the run before: account made, played a little, quit with its save
        NewProcess(root.string());
        if (!LaunchToLoadedGame(run, &seconds, &error) || !run.Play(5) || !run.Quit())
            return state.SkipWithError(("the first run failed: " + run.failure()).c_str());
    }
    int64_t frames = 0;
    double mainSeconds = 0, mainTotal = 0, mainFaults = 0, faultsTotal = 0;
    for (auto _ : state) {
        NewProcess(returning ? root.string() : "");
        const int64_t before = engine::Time::frameCount();
        if (!LaunchToLoadedGame(run, &seconds, &error, &mainSeconds, &mainFaults)) {
            state.SkipWithError(error.c_str());
            break;
        }
        const UserData* user = DataManager::Instance()->userData.get();
        if (returning && (!user || user->beforeLastSaveTime.empty())) {
            state.SkipWithError("the returning device did not load its saved record");
            break;
        }
        frames += engine::Time::frameCount() - before;
        mainTotal += mainSeconds;
        faultsTotal += mainFaults;
        state.SetIterationTime(seconds);
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["game_s"] = engine::Time::timeAsDouble();  // game time of the last road
    // The main thread's processor time on the road: what the wall time comes to when nothing waits.
    state.counters["main_cpu_ms"] = 1000.0 * mainTotal / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["main_faults"] = faultsTotal / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    HeadlessRun::ForgetPreviousLaunch();
    server.Stop();
    testsupport::ResetPlatform();
    DeploymentConfig::Reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LaunchToLoadedGame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A bag at its largest row count and a storage at its largest, every cell an equipment item with its
// seeds, reinforce level and, where it can have one, a socket jewel.
void FillItems(std::vector<ItemInfo::Ptr>& list, size_t cells, uint32_t& seed) {
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const ItemData& data = *ItemData::Instance();
    std::vector<ItemInfo::Ptr> templates;
    for (const auto& t : data.itemList)
        if (t->IsEquipmentItem()) templates.push_back(t);
    list.clear();
    for (size_t i = 0; list.size() < cells && !templates.empty(); ++i) {
        ItemInfo::Ptr item = templates[next() % templates.size()]->ShallowCopy(true);
        item->reinforceLevel = static_cast<int>(next() % 81);
        item->randomSeed = 1 + static_cast<int>(next() % 9999);
        item->randomSeed2 = 1 + static_cast<int>(next() % 9999);
        if (item->CanHasSocket()) {
            item->DoMakeSocket();
            if (auto jewel = data.GetItem(static_cast<eItemID>(4000 + next() % 169), true)) {
                jewel->randomSeed = 1 + static_cast<int>(next() % 9999);
                item->socketItem = jewel;
            }
        }
        item->SetData();
        list.push_back(item);
    }
}

void BM_SaveRecordBuildAndPack(benchmark::State& state) {
    NewProcess("");
    DataManager::settedMainServer = 1;
    StartManager::initServerTime = "2024-05-01 10:00:00";
    ItemData::Instance()->Init();
    DataManager* data = DataManager::Instance();
    data->Init();
    UserData& user = *data->userData;
    user.userSaveData.no = 1;
    user.userSaveData.expandedInventoryRow = CommonDefinition::MAX_INVENTORY_ROW_COUNT - 4;
    user.userSaveData.expandedStorageRow = CommonDefinition::MAX_STORAGE_ROW_COUNT - 2;
    uint32_t seed = 11;
    FillItems(user.userInventoryData.itemList, CommonDefinition::MAX_INVENTORY_ROW_COUNT * 7, seed);
    FillItems(user.userStorageData.itemList, CommonDefinition::MAX_STORAGE_ROW_COUNT * 7, seed);
    if (user.userInventoryData.itemList.empty()) return state.SkipWithError("no equipment templates");

    size_t jsonBytes = 0, packedBytes = 0;
    for (auto _ : state) {
        const std::string json = user.saveData.ToJson();
        const std::string packed = ExtensionMethods::ToZipQuick(json);
        benchmark::DoNotOptimize(WWWManager::HashCode(packed));  // the upload's pool key
        jsonBytes = json.size();
        packedBytes = packed.size();
        benchmark::DoNotOptimize(packed.data());
    }
    state.counters["bag"] = static_cast<double>(user.userInventoryData.itemList.size());
    state.counters["storage"] = static_cast<double>(user.userStorageData.itemList.size());
    state.counters["json_KB"] = static_cast<double>(jsonBytes) / 1024.0;
    state.counters["packed_KB"] = static_cast<double>(packedBytes) / 1024.0;
    HeadlessRun::ForgetPreviousLaunch();
    StartManager::initServerTime.clear();
    testsupport::ResetPlatform();
}
BENCHMARK(BM_SaveRecordBuildAndPack)->Unit(benchmark::kMillisecond);

}  // namespace
