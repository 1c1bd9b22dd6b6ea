#pragma once
// Form posts off the main thread. One network thread carries every transfer; each reply is handed back
// on the main thread through engine::MainThread::Post (run at the start of the next frame). In lockstep
// the main thread drives its transfers itself (at the start of each frame, and while a frame waits for a
// reply): the reply comes in the frame a fixed game time after the post, which waits for it within the
// request's time-out.
// Redirects are not followed and only http/https addresses are fetched.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "net/HttpForm.h"
#include "net/HttpReply.h"
#include "net/HttpRequest.h"

namespace net {

using HttpDone = std::function<void(const HttpReply&)>;

class HttpClient {
public:
    static constexpr long kDefaultTimeoutMs = 30000;
    static constexpr size_t kDefaultMaxReplyBytes = 16u * 1024u * 1024u;

    // Posts the form's encoded body. `done` (may be empty) runs once on the main thread, never after
    // Shutdown or Cancel.
    static std::shared_ptr<HttpRequest> PostForm(const std::string& url, const HttpForm& form, HttpDone done = {});
    // Posts body bytes as they are (an already encoded form kept for re-sending).
    static std::shared_ptr<HttpRequest> Post(const std::string& url, std::string body, HttpDone done = {},
                                             std::string contentType = "application/x-www-form-urlencoded");

    static void Cancel(const std::shared_ptr<HttpRequest>& request);  // drops it; its callback never runs
    static void Shutdown();  // cancels everything pending and stops the network thread; posting restarts it

    static void SetTimeoutMs(long ms);  // whole transfer, for requests posted afterwards (default 30 s)
    static long TimeoutMs();
    static void SetMaxReplyBytes(size_t bytes);  // longer replies are refused (default 16 MiB)
    static size_t MaxReplyBytes();

    // The address and the reason of the last request that failed ("" and "" when none has since the last
    // forget), so that a run stopped by a connection error can say which server and why.
    struct Failure {
        std::string url, error;
    };
    static Failure LastFailure();
    static void ForgetLastFailure();
};

}  // namespace net
