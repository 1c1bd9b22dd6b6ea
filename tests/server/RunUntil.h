#pragma once
// Frame stepping for tests that wait on replies of a local server.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/Engine.h"

namespace testserver {

// Steps frames until the condition holds; false after `seconds` of real time.
inline bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::Engine::Step();
        // Virtual frames must not outrun real replies on a loaded machine: a reply that takes 50 ms of
        // wall time would otherwise meet a client that has already counted 20 s of game time.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

}  // namespace testserver
