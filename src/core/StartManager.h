#pragma once
// The start screen. For now only its part of the game clock: until the game is initialised, "now" is
// the server time the bootstrap page sent at start-up, frozen at that value.
#include <string>

class StartManager {
public:
    static inline std::string initServerTime;  // the initial server time text; empty until it arrives

    // initServerTime once it has arrived, else the phone's clock as a time text.
    static std::string GetServerTime();
};
