#include "GuardedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

namespace {

using Clock = std::chrono::steady_clock;

int64_t ThreadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int MsUntil(Clock::time_point when) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now()).count();
    return static_cast<int>(std::clamp<int64_t>(ms, 0, INT32_MAX));
}

// Workers added while every one is busy, up to a cap; each connection's CPU time is counted.
class WorkerPool : public httplib::TaskQueue {
public:
    WorkerPool(size_t maxThreads, std::atomic<int64_t>& cpuNs) : maxThreads_(std::max<size_t>(1, maxThreads)), cpuNs_(cpuNs) {}
    ~WorkerPool() override { shutdown(); }

    void enqueue(std::function<void()> fn) override {
        std::lock_guard guard(mutex_);
        jobs_.push_back(std::move(fn));
        if (jobs_.size() > idle_ && threads_.size() < maxThreads_) threads_.emplace_back([this] { Work(); });
        wake_.notify_one();
    }

    void shutdown() override {
        {
            std::lock_guard guard(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            if (t.joinable()) t.join();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                ++idle_;
                wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
                --idle_;
                if (jobs_.empty()) return;  // stopping, nothing left
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            int64_t start = ThreadCpuNs();
            job();
            cpuNs_.fetch_add(ThreadCpuNs() - start);
        }
    }

    const size_t maxThreads_;
    std::atomic<int64_t>& cpuNs_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

void AddressOf(const sockaddr_storage& addr, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto& a = reinterpret_cast<const sockaddr_in&>(addr);
        inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
        port = ntohs(a.sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto& a = reinterpret_cast<const sockaddr_in6&>(addr);
        inet_ntop(AF_INET6, &a.sin6_addr, text, sizeof text);
        port = ntohs(a.sin6_port);
    }
    ip = text;
}

// One connection's socket: reads are buffered, bounded in bytes per request and end at the request's
// deadline; every wait gives up soon once the server stops listening.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(socket_t sock, const GuardedHttpServer::Limits& limits, const std::atomic<socket_t>& listening)
        : sock_(sock), limits_(limits), listening_(listening) {}

    // Waits for the first byte of the next request (or one already buffered).
    bool WaitForRequest(int ms) const { return off_ < len_ || Wait(POLLIN, Clock::now() + std::chrono::milliseconds(ms)); }

    // The next request starts: its own deadline, and room for its head only.
    void StartRequest() {
        deadline_ = Clock::now() + std::chrono::milliseconds(limits_.requestDeadlineMs);
        expired_ = false;
        remaining_ = limits_.maxHeadBytes;
    }
    // The head was read and accepted: room for a body of that many bytes.
    void AllowBody(size_t bytes) { remaining_ += bytes; }
    bool expired() const { return expired_; }

    bool is_readable() const override {
        if (off_ < len_) return true;
        auto until = std::min(deadline_, Clock::now() + std::chrono::milliseconds(limits_.readTimeoutMs));
        if (Wait(POLLIN, until)) return true;
        if (Clock::now() >= deadline_) expired_ = true;
        return false;
    }
    bool is_writable() const override {
        return Wait(POLLOUT, Clock::now() + std::chrono::milliseconds(limits_.writeTimeoutMs));
    }

    ssize_t read(char* ptr, size_t size) override {
        if (remaining_ == 0) return -1;  // more than the request may be
        size = std::min(size, remaining_);
        if (off_ == len_) {
            if (!Flush()) return -1;  // what was written goes out before waiting for the peer
            if (!is_readable()) return -1;
            ssize_t n;
            do n = ::recv(sock_, buffer_, sizeof buffer_, 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            off_ = 0;
            len_ = static_cast<size_t>(n);
        }
        size_t n = std::min(size, len_ - off_);
        std::memcpy(ptr, buffer_ + off_, n);
        off_ += n;
        remaining_ -= n;
        return static_cast<ssize_t>(n);
    }

    // Writes are gathered and sent together (the head and body of a reply in one segment, not two
    // with the second waiting on the first one's ack); Flush sends them.
    ssize_t write(const char* ptr, size_t size) override {
        if (out_.size() + size > kOutLimit && !Flush()) return -1;
        if (size > kOutLimit) return SendAll(ptr, size) ? static_cast<ssize_t>(size) : -1;
        out_.append(ptr, size);
        return static_cast<ssize_t>(size);
    }

    bool Flush() {
        if (out_.empty()) return true;
        bool sent = SendAll(out_.data(), out_.size());
        out_.clear();
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) AddressOf(addr, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) AddressOf(addr, ip, port);
    }
    socket_t socket() const override { return sock_; }

private:
    // Polls in short slices so that a stopping server is not held by a silent client.
    bool Wait(short events, Clock::time_point until) const {
        for (;;) {
            if (listening_.load() == INVALID_SOCKET) return false;
            pollfd p{sock_, events, 0};
            int rc = ::poll(&p, 1, std::min(MsUntil(until), 100));
            if (rc > 0) return true;  // ready, or closed or failed: the read or write says which
            if (rc < 0 && errno != EINTR) return false;
            if (Clock::now() >= until) return false;
        }
    }

    bool SendAll(const char* ptr, size_t size) {
        while (size > 0) {
            if (!is_writable()) return false;
            ssize_t n;
            do n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
            while (n < 0 && errno == EINTR);
            if (n <= 0) return false;
            ptr += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    static constexpr size_t kOutLimit = 256 * 1024;
    socket_t sock_;
    const GuardedHttpServer::Limits& limits_;
    const std::atomic<socket_t>& listening_;
    Clock::time_point deadline_ = Clock::now();
    mutable bool expired_ = false;
    size_t remaining_ = 0;
    char buffer_[16 * 1024];
    size_t off_ = 0, len_ = 0;
    std::string out_;
};

thread_local ConnectionStream* currentStream = nullptr;
thread_local bool closeAfterReply = false;

// A connection whose request was refused may still have sent body bytes: read what has come before
// closing, so that the close does not reset the connection and lose the reply on its way.
void CloseSocket(socket_t sock, bool refused) {
    if (refused) {
        ::shutdown(sock, SHUT_WR);
        const auto until = Clock::now() + std::chrono::milliseconds(200);
        char sink[4096];
        for (;;) {
            pollfd p{sock, POLLIN, 0};
            if (::poll(&p, 1, MsUntil(until)) <= 0 || ::recv(sock, sink, sizeof sink, 0) <= 0) break;
        }
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

std::optional<uint64_t> DeclaredLength(const std::string& text) {
    uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

GuardedHttpServer::GuardedHttpServer(const Limits& limits, std::atomic<int64_t>& cpuNs) : limits_(limits) {
    set_payload_max_length(limits_.maxRequestBytes);
    new_task_queue = [this, &cpuNs] { return new WorkerPool(limits_.maxWorkers, cpuNs); };
    // Runs once the head is read and before the body is: a body the server would refuse is not waited for.
    set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        size_t body = 0;
        if (req.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos) {
            body = limits_.maxRequestBytes + limits_.maxHeadBytes;  // the handler bounds the data; this, the framing
        } else if (req.has_header("Content-Length")) {
            auto declared = DeclaredLength(req.get_header_value("Content-Length"));
            if (!declared || *declared > limits_.maxRequestBytes) {
                res.status = 413;
                res.set_header("Connection", "close");
                res.set_content("request too large", "text/plain");
                CloseAfterReply();
                return HandlerResponse::Handled;
            }
            body = static_cast<size_t>(*declared);
        }
        if (currentStream) currentStream->AllowBody(body);
        return HandlerResponse::Unhandled;
    });
}

int GuardedHttpServer::Bind(const std::string& host, int port) {
    int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    // The library listens with a short queue; a burst of connections would have some wait a second
    // for their connect to be tried again.
    if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
    return bound;
}

void GuardedHttpServer::CloseAfterReply() { closeAfterReply = true; }

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    ConnectionStream stream(sock, limits_, svr_sock_);
    currentStream = &stream;
    bool refused = false;
    int waitMs = limits_.readTimeoutMs;  // for the first request; later ones, as long as a connection may idle
    for (size_t count = std::max<size_t>(1, keep_alive_max_count_); count > 0; --count) {
        if (!stream.WaitForRequest(waitMs)) break;
        waitMs = static_cast<int>(keep_alive_timeout_sec_ * 1000);
        stream.StartRequest();
        closeAfterReply = false;
        bool closed = false;
        bool ok = process_request(stream, count == 1, closed, nullptr);
        if (!stream.Flush()) break;
        if (closeAfterReply || stream.expired()) {
            refused = true;
            break;
        }
        if (!ok || closed) break;
    }
    currentStream = nullptr;
    CloseSocket(sock, refused);
    return true;
}

}  // namespace devserver
