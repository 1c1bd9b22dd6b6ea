// The local game server as a program:
//   devserver [--host 127.0.0.1] [--port 8077] [--data DIR] [--games-key-file FILE] [--fault TYPE:KIND[:ARG]]...
// FILE holds the games service's signing key (its first line); without it no games-service id is believed.
// KIND is delay (ARG milliseconds), status (ARG the HTTP status), truncate, garbage or empty; TYPE is a request
// type number, or "all". It runs until interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "DevServer.h"

namespace {

// A signal handler may portably write a volatile sig_atomic_t. The handler does no more than set
// it, since locking or allocating is not allowed there; main polls the flag and stops the server
// itself.
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

// Splits TYPE:KIND[:ARG] at its first two colons. "7:delay:250" gives type 7 and a 250 ms delay;
// "all:status" gives type -1 and status 500. On false, type may already be written, so the caller
// must drop both outputs.
bool ParseFault(const std::string& faultText, int& type, devserver::Fault& fault) {
    size_t a = faultText.find(':');
    if (a == std::string::npos) return false;
    std::string typeText = faultText.substr(0, a), rest = faultText.substr(a + 1), arg;
    size_t b = rest.find(':');
    if (b != std::string::npos) {
        arg = rest.substr(b + 1);
        rest = rest.substr(0, b);
    }
    try {
        type = typeText == "all" ? -1 : std::stoi(typeText);
        if (rest == "delay") {
            // The fields are kind, milliseconds and HTTP status, and each kind sets all three.
            // Without ARG a delay lasts 1000 ms and a status is 500.
            fault = {devserver::FaultKind::Delay, arg.empty() ? 1000 : std::stoi(arg), 500};
        } else if (rest == "status") {
            fault = {devserver::FaultKind::ErrorStatus, 0, arg.empty() ? 500 : std::stoi(arg)};
        } else if (rest == "truncate") {
            fault = {devserver::FaultKind::Truncate, 0, 500};
        } else if (rest == "empty") {
            fault = {devserver::FaultKind::Empty, 0, 500};
        } else if (rest == "garbage") {
            fault = {devserver::FaultKind::Garbage, 0, 500};
        } else {
            return false;
        }
    } catch (...) {
        // std::stoi throws on text that is no number and on one too large for int; both count as a
        // bad argument.
        return false;
    }
    // -1 stands for all types, so anything lower is refused.
    return type >= -1;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: devserver [--host H] [--port N] [--data DIR] [--games-key-file FILE] [--fault TYPE:KIND[:ARG]]...\n"
                 "  KIND: delay[:ms] | status[:code] | truncate | garbage | empty; TYPE: a request type number or all\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::DevServer::Options options;
    options.port = 8077;
    std::vector<std::pair<int, devserver::Fault>> faults;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the following argument and moves i past it. For a flag that comes last it returns
        // nullptr, so no branch matches and the final else prints the usage.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        if (arg == "--host" && (value = next())) {
            options.host = value;
        } else if (arg == "--port" && (value = next())) {
            options.port = std::atoi(value);
        } else if (arg == "--data" && (value = next())) {
            options.dataFolder = value;
        } else if (arg == "--games-key-file" && (value = next())) {
            std::ifstream in(value);
            // Only the first line is read; an unreadable file or an empty first line ends the
            // program before the server starts.
            if (!in || !std::getline(in, options.gamesServiceKey) || options.gamesServiceKey.empty()) {
                std::fprintf(stderr, "devserver: no games service key in %s\n", value);
                return 2;
            }
        } else if (arg == "--fault" && (value = next())) {
            int type = 0;
            devserver::Fault fault;
            if (!ParseFault(value, type, fault)) return Usage();
            faults.emplace_back(type, fault);
        } else {
            return Usage();
        }
    }
    if (options.port < 0 || options.port > 65535) return Usage();

    devserver::DevServer server;
    std::string error;
    if (!server.Start(options, &error)) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }
    for (auto& [type, fault] : faults) server.SetFault(type, fault);
    std::printf("devserver listening on %s (data: %s)\n", server.BaseUrl().c_str(),
                options.dataFolder.empty() ? "in memory" : options.dataFolder.c_str());
    // When stdout is a pipe or a file, the line would otherwise stay in the buffer while the loop
    // below runs, and a script waiting for the address would not see it.
    std::fflush(stdout);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
