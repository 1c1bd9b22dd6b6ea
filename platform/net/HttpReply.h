#pragma once
// What one HTTP request ended with. `error` is empty exactly when the transfer worked and the status
// was not an error status; otherwise it says why ("404 Not Found", a time-out, a dropped connection).
#include <string>

namespace net {

struct HttpReply {
    long status = 0;    // HTTP status code; 0 when no response arrived
    std::string body;   // reply text (also kept for error statuses; empty on transport failures)
    std::string error;  // empty on success

    bool ok() const { return error.empty(); }
};

}  // namespace net
