#pragma once
// The HTTP server under the local game server, hardened against clients that hold it. A connection takes a
// worker only once a whole request has arrived: until then (and between the requests of a kept-alive
// connection) it waits in a lobby that one thread polls for all of them, so connections that trickle or
// idle do not keep others waiting however many there are. Every request must arrive within a deadline
// (head and body together) and, after its first second, at a minimum rate; a declared body beyond the
// limit is refused before a byte of it is read, and the head is bounded. What the lobby holds of requests
// still arriving is bounded in all and per peer address: beyond either a new connection is refused at once
// (503), and a connection whose bytes would pass it is closed.
//
//   GuardedHttpServer http(limits, cpuNs);
//   http.Post(...);  // the usual cpp-httplib handlers
//   GuardedHttpServer::CloseAfterReply();  // from a handler: the request was refused, drop the connection
#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace devserver {

class GuardedHttpServer : public httplib::Server {
public:
    struct Limits {
        size_t maxRequestBytes = 4u << 20;  // a declared or sent body beyond this is refused (413)
        size_t maxHeadBytes = 64u << 10;    // request line and headers
        int requestDeadlineMs = 10000;      // from the first byte of a request to its last
        int readTimeoutMs = 5000;           // the longest wait for any one read, and for a first request
        int writeTimeoutMs = 10000;
        size_t maxWorkers = 128;            // requests served at once; more wait for a worker
        // After its first slowStartMs a request must have come at minBytesPerSecond on average so far,
        // or its connection is closed.
        int slowStartMs = 1000;
        size_t minBytesPerSecond = 256;
        size_t maxWaitingBytes = 64u << 20;          // held by the lobby for all connections
        size_t maxWaitingBytesPerPeer = 16u << 20;   // for the connections of one peer address
    };

    // cpuNs gathers the CPU time the server's threads spend on connections.
    GuardedHttpServer(const Limits& limits, std::atomic<int64_t>& cpuNs);
    ~GuardedHttpServer() override;

    // Binds to the port (0: any free one) and listens with a queue wide enough for bursts of connections;
    // the port, or -1 when it cannot.
    int Bind(const std::string& host, int port);

    // Called from a handler of the current request: the connection closes once the reply is written.
    static void CloseAfterReply();

    struct Connection;  // a client's socket with what it sent that is not read yet
    class Lobby;        // where connections wait for their next request
    class Workers;      // the threads that serve whole requests

private:
    bool process_and_close_socket(socket_t sock) override;
    void Serve(std::unique_ptr<Connection> connection);  // one request, on a worker
    void StopServing();

    Limits limits_;
    std::atomic<int64_t>& cpuNs_;
    std::unique_ptr<Workers> workers_;
    std::unique_ptr<Lobby> lobby_;
};

}  // namespace devserver
