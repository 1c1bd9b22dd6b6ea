/*
 * Runs one curl transfer to its end on the calling thread, with a fresh handle per call: the
 * reused flag stays false because curl_easy_perform leaves its connections in the handle.
 */
#include "net/HttpGet.h"

#include "net/CurlTransfer.h"

namespace net {

HttpReply HttpGet::Fetch(const std::string& url, long timeoutMs, size_t maxReplyBytes) {
    CurlTransfer transfer(url, timeoutMs, maxReplyBytes);
    if (!transfer.valid()) return {0, {}, "Cannot start the request"};
    return transfer.Finish(curl_easy_perform(transfer.handle()));
}

bool HttpGet::Probe(const std::string& url, long timeoutMs) {
    CurlTransfer transfer(url, timeoutMs, 0);
    if (!transfer.valid()) return false;
    transfer.SetStopAfterHeaders();
    HttpReply reply = transfer.Finish(curl_easy_perform(transfer.handle()));
    return reply.ok() && transfer.gotResponse();
}

}  // namespace net
