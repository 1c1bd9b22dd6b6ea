#pragma once
// Work finished on other threads is handed back here and run on the main thread at the start of the
// next frame, in the order it was posted.
#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> fn);  // thread-safe
    static void RunPending();                    // called by the loop; runs what was posted before the call
    static bool IsMainThread();
    static void MarkCurrentAsMain();
};

}  // namespace engine
