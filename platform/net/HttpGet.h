#pragma once
// Blocking GET requests for worker threads (the web-server probe). Thread-safe; never call them on
// the main thread, where they would hold the frame for up to the time-out.
#include <cstddef>
#include <string>

#include "net/HttpReply.h"

namespace net {

class HttpGet {
public:
    // The whole reply, or an error text on failure, time-out or a reply longer than maxReplyBytes.
    static HttpReply Fetch(const std::string& url, long timeoutMs, size_t maxReplyBytes = 16u * 1024u * 1024u);
    // True when a response with a non-error status arrives within the time-out; the body is not read.
    static bool Probe(const std::string& url, long timeoutMs);
};

}  // namespace net
