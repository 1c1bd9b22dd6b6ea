#pragma once
// Internal to platform/net: one curl easy handle set up the same way for every request (time-out,
// reply size limit, http/https only, no redirects, no signals) and the mapping of its end to HttpReply.
#include <curl/curl.h>

#include <cstddef>
#include <string>

#include "net/HttpReply.h"

namespace net {

class CurlTransfer {
public:
    // `reused`: the handle may be one an earlier transfer gave back (reset to the defaults, so the request
    // goes out the same) and goes back at the end. Only for handles driven through a multi handle: one run
    // by curl_easy_perform keeps its own connections across a reset.
    CurlTransfer(const std::string& url, long timeoutMs, size_t maxReplyBytes, bool reused = false);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    bool valid() const { return easy_ != nullptr; }
    CURL* handle() const { return easy_; }
    void SetPost(std::string body, const std::string& contentType);  // the body is kept until the end
    void SetStopAfterHeaders();  // a probe: the transfer ends as soon as the body would begin

    HttpReply Finish(CURLcode result);  // call once the transfer has ended
    bool gotResponse() const { return gotResponse_; }

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);

    CURL* easy_ = nullptr;
    bool reused_ = false;
    curl_slist* headers_ = nullptr;
    std::string body_;
    std::string received_;
    std::string statusLine_;
    long timeoutMs_;
    size_t maxReplyBytes_;
    bool tooLarge_ = false;
    bool stopAfterHeaders_ = false;
    bool gotResponse_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace net
