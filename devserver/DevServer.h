#pragma once
// The local game server: the server side of the client's protocol, as far as the client's start-up and
// saving need an answer, on a loopback port.
//
//   devserver::DevServer server;
//   devserver::DevServer::Options options;            // port 0: any free port; dataFolder "": in memory
//   if (!server.Start(options, &error)) ...
//   DataManager::BASE_SERVER_URL = server.BaseUrl();  // the bootstrap page is BaseUrl() + "/Server.aspx"
//
// Pages: the bootstrap page "/Server.aspx" (initial time, server list, main-server address, the web-server
// list for the watchdog), one game-server page per main server "/ms{N}/Server77.aspx" (every request type),
// the community page "/ms{N}/community5/Write2.aspx" and the probe page "/ms{N}/Ping.htm".
// Every form value on the game-server and community pages is packed text; every type gets a well-formed
// answer: a packed empty record for typed replies, "OK" for text replies. A request that reads or changes
// an account must come from the device that owns it (see AccountCheck): otherwise it is refused with 403.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DevStore.h"
#include "RateLimiter.h"
#include "server/CheckConnectClass.h"
#include "server/StartupRequests.h"
#include "server/Version.h"

namespace devserver {

struct FamilyContext;

// A fault injected for chosen request types (tests and the command line).
enum class FaultKind { None, Delay, ErrorStatus, Truncate, Garbage, Empty };
struct Fault {
    FaultKind kind = FaultKind::None;
    int delayMs = 0;    // Delay: wait this long before answering normally
    int status = 500;   // ErrorStatus: answer with this status
};

class DevServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;                           // 0: any free port
        std::string dataFolder;                 // "": an in-memory store
        size_t maxRequestBytes = 4u << 20;      // request bodies beyond this, sent or declared, are refused (413)
        size_t maxUnpackedBytes = 16u << 20;    // the packed fields of one request together unpack to at
                                                // most this; a request declaring more is refused (413)
        int requestDeadlineMs = 10000;          // each request must have arrived, head and body, by then
        int readTimeoutMs = 5000;               // the longest wait for any one read
        size_t maxWorkers = 128;                // connections served at once
        std::vector<int> mainServers = {1, 20, 99};  // listed by the server list
        Version minVersion{3, 6, 0};            // the oldest client allowed to play
        Version latestVersion{3, 6, 8};         // the newest client
        int serverCheckTime = 30;               // watchdog period handed out by the heartbeat
        std::string addressPrefix = "http://";  // scheme of the addresses it hands out
        bool familyAnswers = true;              // false: the generic empty answers, not stored state
        // The games service's signing key, the same as the service's own: a load's games-service player id
        // is kept only with the service's token of it. "": no id is believed (no device change).
        std::string gamesServiceKey;
        // Tests of what the client posts: the last raw body of each request type is kept for LastBody,
        // refused ones too, each up to 256 KiB. Off, nothing of a body outlives its request.
        bool keepLastBodies = false;
        // Bytes the connections still arriving may hold together, and from one peer address; beyond
        // either a new connection is refused at once, and a connection whose request would pass it closes.
        size_t maxWaitingBytes = 64u << 20;
        size_t maxWaitingBytesPerPeer = 16u << 20;
    };

    DevServer();
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    bool Start(const Options& options, std::string* error = nullptr);
    void Stop();
    bool running() const { return running_.load(); }

    int port() const { return port_; }
    std::string HostPort() const;                 // "127.0.0.1:port"
    std::string BaseUrl() const;                  // "http://127.0.0.1:port": the bootstrap base address
    std::string GameServerBase(int mainServer) const;  // what GetMainServerURL answers

    // ---- test controls (thread-safe)
    static constexpr int PING = -10;  // SetFault key of the probe page
    void SetFault(int apiType, Fault fault);  // apiType -1: every request type
    void ClearFaults();
    void SetPingAnswers(bool answers);        // false: the probe page answers 503
    void SetWebServerList(std::vector<std::string> hosts);  // the watchdog's list (default: this server)
    // Edits each heartbeat reply before it is sent (the request is the one received).
    using CheckConnectHook = std::function<void(CheckConnectClass& reply, const RequestCheckConnectClass& request)>;
    void SetCheckConnectHook(CheckConnectHook hook);
    DevStore& store() { return store_; }

    // What was received: the raw body of the last request of a type (only with keepLastBodies), and counts.
    std::string LastBody(int apiType) const;
    int64_t Count(int apiType) const;
    int64_t TotalRequests() const { return total_.load(); }
    // CPU time the server's worker threads have spent on connections, in nanoseconds.
    int64_t HandlerCpuNs() const { return cpuNs_.load(); }

    // The server's clock as a time text (UTC), moved on by the clock offset.
    static std::string NowText();
    // Moves every server's clock on by that many seconds from now on (tests of time away); 0 undoes it.
    static void SetClockOffset(int64_t seconds) { clockOffset_ = seconds; }
    static int64_t ClockOffset() { return clockOffset_.load(); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Options options_;
    DevStore store_;
    RateLimiter rates_;
    std::unique_ptr<FamilyContext> context_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<int64_t> total_{0};
    std::atomic<int64_t> cpuNs_{0};
    static inline std::atomic<int64_t> clockOffset_{0};
    int port_ = 0;

    mutable std::mutex lock_;
    std::map<int, Fault> faults_;
    bool pingAnswers_ = true;
    std::vector<std::string> webServers_;
    CheckConnectHook checkConnectHook_;
    std::map<int, std::string> lastBody_;
    std::map<int, int64_t> counts_;

    friend struct Handlers;
};

}  // namespace devserver
