#pragma once
// Handle of one posted request. A routine may poll it once per frame instead of taking the callback;
// it turns done on the main thread, in the same step that runs the callback.
#include <atomic>
#include <cstdint>
#include <string>

#include "net/HttpReply.h"

namespace net {

class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_.load(); }            // the reply has been handed over
    bool isCancelled() const { return cancelled_.load(); }  // cancelled or dropped at shutdown
    const HttpReply& reply() const { return reply_; }       // read on the main thread once isDone()

private:
    friend struct HttpRequestAccess;  // the client sets the reply and the flags
    std::string url_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    uint64_t ticket_ = 0;  // its lockstep ticket on the main thread (engine::MainThread), 0 without
    HttpReply reply_;
};

}  // namespace net
