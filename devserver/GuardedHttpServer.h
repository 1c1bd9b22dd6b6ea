#pragma once
// The HTTP server under the local game server, hardened against clients that hold it: every request
// must arrive within a deadline (head and body together, not just each read), a declared body beyond
// the limit is refused before a byte of it is read, the head is bounded, and workers are added while
// connections are busy (up to a cap), so that a few stalled connections do not keep others waiting.
//
//   GuardedHttpServer http(limits, cpuNs);
//   http.Post(...);  // the usual cpp-httplib handlers
//   GuardedHttpServer::CloseAfterReply();  // from a handler: the request was refused, drop the connection
#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace devserver {

class GuardedHttpServer : public httplib::Server {
public:
    struct Limits {
        size_t maxRequestBytes = 4u << 20;  // a declared or sent body beyond this is refused (413)
        size_t maxHeadBytes = 64u << 10;    // request line and headers
        int requestDeadlineMs = 10000;      // from the first byte of a request to its last
        int readTimeoutMs = 5000;           // the longest wait for any one read
        int writeTimeoutMs = 10000;
        size_t maxWorkers = 128;            // connections served at once; more wait for a worker
    };

    // cpuNs gathers the CPU time the workers spend on connections.
    GuardedHttpServer(const Limits& limits, std::atomic<int64_t>& cpuNs);

    // Binds to the port (0: any free one) and listens with a queue wide enough for bursts of connections;
    // the port, or -1 when it cannot.
    int Bind(const std::string& host, int port);

    // Called from a handler of the current request: the connection closes once the reply is written.
    static void CloseAfterReply();

private:
    bool process_and_close_socket(socket_t sock) override;

    Limits limits_;
};

}  // namespace devserver
