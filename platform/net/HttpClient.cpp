#include "net/HttpClient.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/MainThread.h"
#include "net/CurlTransfer.h"

namespace net {

namespace {
std::mutex g_failureLock;
HttpClient::Failure g_lastFailure;
}  // namespace

struct HttpRequestAccess {
    static void MarkCancelled(HttpRequest& r) { r.cancelled_ = true; }
    static bool IsCancelled(const HttpRequest& r) { return r.cancelled_; }
    static void SetTicket(HttpRequest& r, engine::MainThread::Ticket ticket) { r.ticket_ = ticket; }
    static engine::MainThread::Ticket Ticket(const HttpRequest& r) { return r.ticket_; }
    static const HttpReply& Complete(HttpRequest& r, HttpReply reply) {
        r.reply_ = std::move(reply);
        if (!r.reply_.ok()) {
            std::lock_guard guard(g_failureLock);
            g_lastFailure = {r.url_, r.reply_.error};
        }
        r.done_ = true;
        return r.reply_;
    }
};

namespace {

struct Job {
    std::shared_ptr<HttpRequest> request;
    HttpDone done;
    std::unique_ptr<CurlTransfer> transfer;
    uint64_t generation = 0;
};

std::atomic<long> g_timeoutMs{HttpClient::kDefaultTimeoutMs};
std::atomic<size_t> g_maxReplyBytes{HttpClient::kDefaultMaxReplyBytes};
// Bumped by Shutdown: replies of older requests that already wait in the main-thread queue are dropped.
std::atomic<uint64_t> g_generation{1};

// Hands the reply to the main thread. The request and callback travel with the posted work; the transfer
// is released by the caller, on the thread that drove it.
void Deliver(Job& job, HttpReply reply) {
    const engine::MainThread::Ticket ticket = HttpRequestAccess::Ticket(*job.request);
    engine::MainThread::Post(ticket, [request = job.request, done = std::move(job.done),
                                      generation = job.generation, reply = std::move(reply)]() mutable {
        if (generation != g_generation.load() || HttpRequestAccess::IsCancelled(*request)) return;
        const HttpReply& stored = HttpRequestAccess::Complete(*request, std::move(reply));
        if (done) done(stored);
    });
}

// A request that will never be delivered: cancelled, and no frame waits for it.
void Drop(HttpRequest& request) {
    HttpRequestAccess::MarkCancelled(request);
    engine::MainThread::Abandon(HttpRequestAccess::Ticket(request));
}

// The transfers of one curl multi handle, touched only by the thread that drives them.
class Transfers {
public:
    Transfers() : multi_(curl_multi_init()) {}
    ~Transfers() {
        DropAll();
        curl_multi_cleanup(multi_);
    }
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    CURLM* multi() const { return multi_; }
    bool empty() const { return active_.empty(); }

    void Add(std::unique_ptr<Job> job) {
        CURL* easy = job->transfer->handle();
        if (curl_multi_add_handle(multi_, easy) == CURLM_OK) {
            active_[easy] = std::move(job);
        } else {
            Deliver(*job, {0, {}, "Cannot start the request"});
        }
    }

    void Cancel(const std::shared_ptr<HttpRequest>& request) {
        for (auto it = active_.begin(); it != active_.end(); ++it) {
            if (it->second->request != request) continue;
            curl_multi_remove_handle(multi_, it->first);
            active_.erase(it);
            return;
        }
    }

    // Moves every transfer on as far as it can go now; those that ended are delivered (their count).
    int Perform() {
        int ended = 0;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = active_.find(msg->easy_handle);
            if (it == active_.end()) continue;
            CURLcode result = msg->data.result;
            curl_multi_remove_handle(multi_, it->first);
            std::unique_ptr<Job> job = std::move(it->second);
            active_.erase(it);
            Deliver(*job, job->transfer->Finish(result));
            ++ended;
        }
        return ended;
    }

    // Without any callback.
    void DropAll() {
        for (auto& [easy, job] : active_) curl_multi_remove_handle(multi_, easy);
        for (auto& [easy, job] : active_) Drop(*job->request);
        active_.clear();
    }

private:
    CURLM* multi_;
    std::map<CURL*, std::unique_ptr<Job>> active_;
};

// The network thread and its transfers. Jobs and cancels come in through the queues.
class Worker {
public:
    Worker() { thread_ = std::thread([this] { Run(); }); }

    ~Worker() {  // Shutdown: stop the thread, then drop whatever is left without any callback
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        curl_multi_wakeup(transfers_.multi());
        thread_.join();
        transfers_.DropAll();
        for (auto& job : queue_) Drop(*job->request);
        queue_.clear();
    }

    void Enqueue(std::unique_ptr<Job> job) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        curl_multi_wakeup(transfers_.multi());
    }

    void Cancel(std::shared_ptr<HttpRequest> request) {
        {
            std::lock_guard lock(mutex_);
            cancels_.push_back(std::move(request));
        }
        curl_multi_wakeup(transfers_.multi());
    }

private:
    void Run() {
        for (;;) {
            std::vector<std::unique_ptr<Job>> adds;
            std::vector<std::shared_ptr<HttpRequest>> cancels;
            {
                std::lock_guard lock(mutex_);
                if (stop_) return;
                adds.swap(queue_);
                cancels.swap(cancels_);
            }
            for (auto& job : adds) transfers_.Add(std::move(job));
            for (const auto& request : cancels) transfers_.Cancel(request);
            transfers_.Perform();
            curl_multi_poll(transfers_.multi(), nullptr, 0, 1000, nullptr);
        }
    }

    Transfers transfers_;  // the network thread's
    std::thread thread_;
    std::mutex mutex_;
    bool stop_ = false;
    std::vector<std::unique_ptr<Job>> queue_;
    std::vector<std::shared_ptr<HttpRequest>> cancels_;
};

// In lockstep the main thread drives the requests it posts itself: a frame that waits for a reply polls
// their sockets, where a network thread would take two thread wakes more a request (the hand-over and the
// reply's way back), each slow on a core that has gone idle.
class MainThreadTransfers final : public engine::MainThread::Driver {
public:
    void Add(std::unique_ptr<Job> job) {
        engine::MainThread::SetDriver(this);
        transfers_.Add(std::move(job));
        transfers_.Perform();  // out now on an open connection; a new one's goes once it is connected
    }
    void Cancel(const std::shared_ptr<HttpRequest>& request) { transfers_.Cancel(request); }
    void DropAll() { transfers_.DropAll(); }

    bool busy() const override { return !transfers_.empty(); }
    // A frame that waits polls for a while before it sleeps: a reply here comes within a fraction of a
    // millisecond, and a thread asleep on a core gone idle is slow to wake (the frame waits either way).
    void Drive(double maxWaitSeconds) override {
        if (transfers_.Perform() > 0 || maxWaitSeconds <= 0) return;
        const auto spinEnd = std::chrono::steady_clock::now() + kSpin;
        while (std::chrono::steady_clock::now() < spinEnd) {
            int ready = 0;
            curl_multi_poll(transfers_.multi(), nullptr, 0, 0, &ready);
            if (ready > 0 && transfers_.Perform() > 0) return;
        }
        const int ms = static_cast<int>(std::ceil(maxWaitSeconds * 1000.0));
        curl_multi_poll(transfers_.multi(), nullptr, 0, ms, nullptr);
        transfers_.Perform();
    }

private:
    static constexpr std::chrono::microseconds kSpin{500};
    Transfers transfers_;
};

// Never destroyed: a frame may still run (and drive it) while the process exits.
MainThreadTransfers& OnMain() {
    static auto* transfers = new MainThreadTransfers;
    return *transfers;
}

std::mutex g_mutex;
std::unique_ptr<Worker> g_worker;

}  // namespace

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url, const HttpForm& form, HttpDone done) {
    return Post(url, form.data(), std::move(done));
}

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, std::string body, HttpDone done,
                                              std::string contentType) {
    auto job = std::make_unique<Job>();
    job->request = std::make_shared<HttpRequest>(url);
    job->done = std::move(done);
    job->transfer = std::make_unique<CurlTransfer>(url, g_timeoutMs.load(), g_maxReplyBytes.load(), true);
    std::shared_ptr<HttpRequest> request = job->request;
    // In lockstep the frame that takes the reply waits at most the transfer's own time-out (and a margin).
    HttpRequestAccess::SetTicket(*request, engine::MainThread::Begin(g_timeoutMs.load() / 1000.0 + 5.0));
    std::unique_lock lock(g_mutex);
    job->generation = g_generation.load();
    if (!job->transfer->valid()) {
        Deliver(*job, {0, {}, "Cannot start the request"});
        return request;
    }
    job->transfer->SetPost(std::move(body), contentType);
    if (HttpRequestAccess::Ticket(*request) != 0) {  // lockstep: only the main thread takes tickets
        lock.unlock();
        OnMain().Add(std::move(job));
        return request;
    }
    if (!g_worker) {
        // Stop the thread at exit before the main-thread queue it posts into is torn down.
        static const bool atExit = (std::atexit([] { HttpClient::Shutdown(); }), true);
        (void)atExit;
        g_worker = std::make_unique<Worker>();
    }
    g_worker->Enqueue(std::move(job));
    return request;
}

void HttpClient::Cancel(const std::shared_ptr<HttpRequest>& request) {
    if (!request) return;
    Drop(*request);
    if (HttpRequestAccess::Ticket(*request) != 0) {  // the main thread's own (elsewhere it just never calls back)
        if (engine::MainThread::IsMainThread()) OnMain().Cancel(request);
        return;
    }
    std::lock_guard lock(g_mutex);
    if (g_worker) g_worker->Cancel(request);
}

void HttpClient::Shutdown() {
    std::unique_ptr<Worker> worker;
    {
        std::lock_guard lock(g_mutex);
        worker = std::move(g_worker);
        ++g_generation;
    }
    worker.reset();  // joins the network thread
    if (engine::MainThread::IsMainThread()) OnMain().DropAll();
}

void HttpClient::SetTimeoutMs(long ms) { g_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs; }
HttpClient::Failure HttpClient::LastFailure() {
    std::lock_guard guard(g_failureLock);
    return g_lastFailure;
}

void HttpClient::ForgetLastFailure() {
    std::lock_guard guard(g_failureLock);
    g_lastFailure = {};
}

long HttpClient::TimeoutMs() { return g_timeoutMs.load(); }
void HttpClient::SetMaxReplyBytes(size_t bytes) { g_maxReplyBytes = bytes > 0 ? bytes : kDefaultMaxReplyBytes; }
size_t HttpClient::MaxReplyBytes() { return g_maxReplyBytes.load(); }

}  // namespace net
