#pragma once
// Handle of one posted request. A routine may poll it once per frame instead of taking the callback;
// it turns done on the main thread, in the same step that runs the callback.
#include <atomic>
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
    HttpReply reply_;
};

}  // namespace net
