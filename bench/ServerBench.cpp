// Requests per second from the server client to the local game server on loopback: the heartbeat and the
// save of a 200 KB record, with the CPU time split between the client (main and network threads) and the
// server's worker threads. Each iteration is one request, sent and answered before the next.
#include <benchmark/benchmark.h>

#include <time.h>

#include <nlohmann/json.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "DevServer.h"
#include "core/DeploymentConfig.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/SaveDataClass.h"
#include "server/StartupRequests.h"
#include "server/WWWManager.h"

namespace {

int64_t CpuNs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct Counter : iWWWResult {
    int replies = 0;
    eServerResult last = eServerResult::NONE;
    std::string text;
    void OnResult(eServerAPIType, eServerResult result, const std::any& data) override {
        ++replies;
        last = result;
        text = WWWText(data);
    }
};

// About `bytes` of save-part JSON that compresses like real parts (numbers, not one repeated
// letter).
std::string MakeBulk(size_t bytes) {
    std::mt19937 random(7);
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    size_t size = 0;
    while (size < bytes) {
        nlohmann::ordered_json a = nlohmann::ordered_json::array();
        for (int i = 0; i < 11; ++i) a.push_back(static_cast<int64_t>(random() % 100000));
        items.push_back({{"i1", {{"a", a}, {"b", {0, 0, 0, 0, 0, 0, 0}}}}});
        size += items.back().dump().size() + 1;
    }
    return items.dump();
}

// Starts a server and a client talking to it; the client's account exists.
struct Session {
    devserver::DevServer server;
    int userNo = 0;

    Session() {
        engine::Engine::Reset();
        engine::Settings::OpenInMemory();
        server.Start(devserver::DevServer::Options{});
        DeploymentConfig::LoadFromText(R"({"bootstrapServerUrl":")" + server.BaseUrl() +
                                       R"(","allowedHosts":["127.0.0.1"],"packageId":"bench"})");
        DataManager::SetServerURL(server.GameServerBase(1), true, false);
        auto account = server.store().FindOrCreateAccount(1, 0, 0, DataManager::GetUserID(), "2024-01-01 00:00:00");
        userNo = static_cast<int>(account->userNo);
        DataManager::Instance()->Init();
        DataManager::Instance()->userData->userSaveData.no = userNo;
    }
    ~Session() { engine::Engine::Reset(); }

    // Sends one request and steps frames until its reply arrived. Between frames the main thread naps
    // briefly, so that its CPU time is the client's work and not a spin on the reply.
    template <class Send>
    static void Exchange(Counter& counter, Send send) {
        int before = counter.replies;
        send();
        while (counter.replies == before) {
            engine::Engine::Step();
            if (counter.replies == before) std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    }

    struct Start {
        int64_t process = CpuNs(CLOCK_PROCESS_CPUTIME_ID);
        int64_t main = CpuNs(CLOCK_THREAD_CPUTIME_ID);
        int64_t server;
    };

    void Report(benchmark::State& state, const Start& start) {
        double mainCpu = static_cast<double>(CpuNs(CLOCK_THREAD_CPUTIME_ID) - start.main);
        server.Stop();  // the worker threads finish their connections, so their time is counted
        double total = static_cast<double>(CpuNs(CLOCK_PROCESS_CPUTIME_ID) - start.process);
        double serverCpu = static_cast<double>(server.HandlerCpuNs() - start.server);
        double n = static_cast<double>(state.iterations());
        state.counters["req/s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
        state.counters["client_main_us"] = mainCpu / 1000.0 / n;
        state.counters["client_net_us"] = (total - serverCpu - mainCpu) / 1000.0 / n;
        state.counters["server_us"] = serverCpu / 1000.0 / n;
    }
};

void BM_Heartbeat(benchmark::State& state) {
    Session session;
    Counter counter;
    RequestCheckConnectClass request;
    request.userID = DataManager::GetUserID();
    request.userNo = session.userNo;
    const std::string body = request.ToJson();
    WWWManager::Instance();
    Session::Start start{.server = session.server.HandlerCpuNs()};
    for (auto _ : state)
        Session::Exchange(counter, [&] { WWWManager::Instance()->CallServerAPI(&counter, eServerAPIType::CheckConnect, body); });
    if (counter.last != eServerResult::OK) state.SkipWithError(("heartbeat failed: " + counter.text).c_str());
    session.Report(state, start);
}
BENCHMARK(BM_Heartbeat)->UseRealTime()->MinTime(2.0);

void BM_Save200KB(benchmark::State& state) {
    Session session;
    Counter counter;
    // The player's record carries the bulk in a part that keeps its text as it is; each upload builds the
    // record from the player, as the game's saves do.
    UserData& player = *DataManager::Instance()->userData;
    player.iceKingdomMineData.SetData(MakeBulk(200 * 1024));
    const std::string record = player.saveData.ToJson();
    WWWManager::Instance();
    Session::Start start{.server = session.server.HandlerCpuNs()};
    for (auto _ : state)
        Session::Exchange(counter, [&] { WWWManager::Instance()->CallServerAPI(&counter, eServerAPIType::SaveUserData); });
    if (counter.last != eServerResult::OK) state.SkipWithError(("save failed: " + counter.text).c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
    session.Report(state, start);
}
BENCHMARK(BM_Save200KB)->UseRealTime()->MinTime(2.0);

}  // namespace
