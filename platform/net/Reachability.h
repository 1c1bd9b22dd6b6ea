#pragma once
// Whether the device has an internet connection. There is no radio here: the state is set by tests
// and the headless run, and starts as reachable. Thread-safe.

namespace net {

class Reachability {
public:
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

}  // namespace net
