#include "net/CurlTransfer.h"

#include <mutex>
#include <string_view>

namespace net {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Easy handles given back by finished transfers, reset to the defaults: setting one up again costs a
// fraction of a new one. Shared by the main thread (which takes) and the network thread (which gives back);
// never destroyed, so a transfer that ends during exit still has somewhere to go.
class IdleHandles {
public:
    CURL* Take() {
        std::lock_guard lock(mutex_);
        if (count_ == 0) return nullptr;
        return handles_[--count_];
    }
    void GiveBack(CURL* easy) {
        curl_easy_reset(easy);
        {
            std::lock_guard lock(mutex_);
            if (count_ < kMost) {
                handles_[count_++] = easy;
                return;
            }
        }
        curl_easy_cleanup(easy);
    }

private:
    static constexpr size_t kMost = 8;
    std::mutex mutex_;
    CURL* handles_[kMost] = {};
    size_t count_ = 0;
};

IdleHandles& Idle() {
    static IdleHandles* idle = new IdleHandles;
    return *idle;
}

// Reason phrases for servers that send a status line without one (HTTP/2 never sends one).
const char* StandardReason(long status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "";
    }
}

// "HTTP/1.1 404 Not Found\r\n" -> "Not Found".
std::string ReasonOf(const std::string& statusLine) {
    size_t first = statusLine.find(' ');
    if (first == std::string::npos) return {};
    size_t second = statusLine.find(' ', first + 1);
    if (second == std::string::npos) return {};
    std::string reason = statusLine.substr(second + 1);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' '))
        reason.pop_back();
    return reason;
}

}  // namespace

CurlTransfer::CurlTransfer(const std::string& url, long timeoutMs, size_t maxReplyBytes, bool reused)
    : reused_(reused), timeoutMs_(timeoutMs), maxReplyBytes_(maxReplyBytes) {
    GlobalInit();
    if (reused_) easy_ = Idle().Take();
    if (!easy_) easy_ = curl_easy_init();
    if (!easy_) return;
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Addresses can come from a server reply: never let one reach a file or another protocol.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes));
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
}

CurlTransfer::~CurlTransfer() {
    // The reset drops the handle's hold on the header list before the list goes.
    if (easy_ && reused_) Idle().GiveBack(easy_);
    else if (easy_) curl_easy_cleanup(easy_);
    if (headers_) curl_slist_free_all(headers_);
}

void CurlTransfer::SetPost(std::string body, const std::string& contentType) {
    body_ = std::move(body);
    headers_ = curl_slist_append(headers_, ("Content-Type: " + contentType).c_str());
    headers_ = curl_slist_append(headers_, "Expect:");  // no 100-continue round trip for large bodies
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.data());
}

void CurlTransfer::SetStopAfterHeaders() { stopAfterHeaders_ = true; }

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    size_t n = size * count;
    if (n >= 5 && std::string_view(data, 5) == "HTTP/") t->statusLine_.assign(data, n);  // the last one wins
    if (n == 2 && data[0] == '\r' && data[1] == '\n') t->gotResponse_ = true;  // end of a header block
    return n;
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    size_t n = size * count;
    t->gotResponse_ = true;
    if (t->stopAfterHeaders_) return 0;  // ends the transfer; the response is all a probe needs
    if (t->received_.size() + n > t->maxReplyBytes_) {
        t->tooLarge_ = true;
        return 0;
    }
    t->received_.append(data, n);
    return n;
}

HttpReply CurlTransfer::Finish(CURLcode result) {
    HttpReply reply;
    if (easy_) curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &reply.status);
    bool stoppedByProbe = stopAfterHeaders_ && gotResponse_ && result == CURLE_WRITE_ERROR;
    if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        reply.error = "Reply larger than " + std::to_string(maxReplyBytes_) + " bytes";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        reply.error = "Request timed out after " + std::to_string(timeoutMs_) + " ms";
    } else if (result != CURLE_OK && !stoppedByProbe) {
        reply.error = errorText_[0] ? errorText_ : curl_easy_strerror(result);
    } else if (reply.status >= 400) {
        std::string reason = ReasonOf(statusLine_);
        if (reason.empty()) reason = StandardReason(reply.status);
        reply.error = std::to_string(reply.status);
        if (!reason.empty()) reply.error += " " + reason;
        reply.body = std::move(received_);
        return reply;
    }
    if (reply.error.empty()) reply.body = std::move(received_);
    return reply;
}

}  // namespace net
