#include "GuardedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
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
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace devserver {

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

constexpr size_t kReadChunk = 16 * 1024;
constexpr Ms kDrainTime{200};  // a refused connection's late body bytes are read and dropped this long
constexpr size_t kMaxChunkLine = 1024;  // a chunk's size line, extensions included

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

int64_t ThreadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int MsUntil(Clock::time_point when) {
    auto ms = std::chrono::duration_cast<Ms>(when - Clock::now()).count();
    return static_cast<int>(std::clamp<int64_t>(ms, 0, INT32_MAX));
}

// The last moment by which a request that began at `start` and has `arrived` bytes so far must have sent
// more: its first second is free, then it must keep up the minimum rate on average.
Clock::time_point TooSlowAt(const GuardedHttpServer::Limits& limits, Clock::time_point start, size_t arrived) {
    const auto earned = std::chrono::duration<double>(static_cast<double>(arrived) /
                                                      static_cast<double>(std::max<size_t>(1, limits.minBytesPerSecond)));
    return start + std::max<Clock::duration>(Ms(limits.slowStartMs), std::chrono::duration_cast<Clock::duration>(earned));
}

std::optional<uint64_t> DeclaredLength(std::string_view text) {
    text = Trimmed(text);
    uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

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

}  // namespace

struct GuardedHttpServer::Connection {
    explicit Connection(socket_t s) : sock(s) {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        int port = 0;
        if (::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0) AddressOf(addr, peer, port);
    }
    ~Connection() {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    size_t Buffered() const { return in.size() - off; }
    // What was read is dropped, and a large buffer once the request that needed it is done.
    void Compact() {
        if (off < in.size()) return;
        if (in.capacity() > 4 * kReadChunk) std::string().swap(in);
        in.clear();
        off = 0;
    }

    socket_t sock;
    std::string peer;  // the peer's address, without its port
    std::string in;  // received and not read yet, from `off` on
    size_t off = 0;
    std::optional<Clock::time_point> firstByte;  // of the request now arriving
    Clock::time_point since = Clock::now();      // when it last came to the lobby
    size_t served = 0;                           // requests answered on it
    bool peerClosed = false;                     // the client sends nothing more
    bool draining = false;                       // refused: what still comes is dropped, then it closes
    size_t counted = 0;                          // of the lobby's held bytes, this connection's
    bool overBound = false;                      // it would hold more than the lobby allows: it closes
    // A chunked body arriving: how far its framing was read (from the request's first byte) and the
    // data it carried so far, so that each arrival reads only what is new.
    size_t chunkScan = 0;
    size_t chunkData = 0;
};

// The threads that serve whole requests: added while every one is busy, up to a cap; their processor time
// is counted once a request.
class GuardedHttpServer::Workers {
public:
    using Serve = std::function<void(std::unique_ptr<Connection>)>;
    Workers(size_t maxThreads, Serve serve, std::atomic<int64_t>& cpuNs)
        : maxThreads_(std::max<size_t>(1, maxThreads)), serve_(std::move(serve)), cpuNs_(cpuNs) {}
    ~Workers() { Shutdown(); }

    // The worker that went idle last takes the request: its code and data are the likeliest still in a
    // cache, where the one idle longest has gone cold.
    void Enqueue(std::unique_ptr<Connection> connection) {
        std::lock_guard guard(mutex_);
        if (stopping_) return;  // closes it
        if (!idle_.empty()) {
            Seat* seat = idle_.back();
            idle_.pop_back();
            seat->job = std::move(connection);
            seat->wake.notify_one();
            return;
        }
        jobs_.push_back(std::move(connection));
        if (threads_.size() < maxThreads_) threads_.emplace_back([this] { Work(); });
    }

    // Requests being served finish; those still waiting for a worker are closed.
    void Shutdown() {
        {
            std::lock_guard guard(mutex_);
            stopping_ = true;
            jobs_.clear();
            for (Seat* seat : idle_) seat->wake.notify_one();
        }
        for (std::thread& t : threads_)
            if (t.joinable()) t.join();
    }

private:
    struct Seat {
        std::condition_variable wake;
        std::unique_ptr<Connection> job;
    };

    void Work() {
        Seat seat;
        int64_t cpuMark = ThreadCpuNs();
        for (;;) {
            std::unique_ptr<Connection> job;
            {
                std::unique_lock lock(mutex_);
                if (jobs_.empty() && !stopping_) {
                    idle_.push_back(&seat);
                    seat.wake.wait(lock, [&] { return stopping_ || seat.job; });
                    if (!seat.job) std::erase(idle_, &seat);
                }
                if (stopping_) return;  // a request handed over but not begun is closed
                if (seat.job) {
                    job = std::move(seat.job);
                } else {
                    job = std::move(jobs_.front());
                    jobs_.pop_front();
                }
            }
            serve_(std::move(job));
            // Read once a request, after its answer went: on this thread the clock is a system call.
            const int64_t now = ThreadCpuNs();
            cpuNs_.fetch_add(now - cpuMark);
            cpuMark = now;
        }
    }

    const size_t maxThreads_;
    Serve serve_;
    std::atomic<int64_t>& cpuNs_;
    std::mutex mutex_;
    std::deque<std::unique_ptr<Connection>> jobs_;  // waiting for a worker: none is idle
    std::vector<Seat*> idle_;                       // the idle workers, the last one to go idle last
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

// One thread polls every connection that has no whole request yet: it gathers what they send, hands a
// connection to the workers once its request is all there (or its head alone is what the workers must
// see: a body they read themselves, or one they refuse), and closes those that stay silent too long,
// send too slowly or are past their request's deadline.
class GuardedHttpServer::Lobby {
public:
    using Dispatch = std::function<void(std::unique_ptr<Connection>)>;
    Lobby(const Limits& limits, int keepAliveMs, Dispatch dispatch, std::atomic<int64_t>& cpuNs)
        : limits_(limits), keepAliveMs_(keepAliveMs), dispatch_(std::move(dispatch)), cpuNs_(cpuNs) {
        wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        thread_ = std::thread([this] { Run(); });
    }
    ~Lobby() {
        Stop();
        ::close(wakeFd_);
    }

    // The connection waits here for its next request (draining: for its end).
    void Park(std::unique_ptr<Connection> c) {
        c->since = Clock::now();
        c->Compact();
        c->firstByte.reset();
        c->chunkScan = c->chunkData = 0;
        if (c->Buffered() > 0) c->firstByte = c->since;  // the next request came with the last one
        if (c->draining) ::shutdown(c->sock, SHUT_WR);   // the reply is out: the client sees the end
        {
            std::lock_guard guard(mutex_);
            if (stopping_) return;
            arriving_.push_back(std::move(c));
        }
        Wake();
    }

    void Stop() {
        {
            std::lock_guard guard(mutex_);
            if (stopping_) return;
            stopping_ = true;
        }
        Wake();
        if (thread_.joinable()) thread_.join();
        arriving_.clear();
    }

private:
    enum class Next { Wait, Serve, Close };

    void Wake() {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
    }

    void Run() {
        std::vector<std::unique_ptr<Connection>> waiting;
        std::vector<pollfd> fds;
        int64_t cpuMark = ThreadCpuNs();
        for (;;) {
            {
                std::lock_guard guard(mutex_);
                if (stopping_) break;
                for (auto& c : arriving_)
                    if (Admit(*c)) waiting.push_back(std::move(c));
                arriving_.clear();
            }
            // Decide first: a connection may come back with its next request already here.
            Clock::time_point wake = Clock::now() + Ms(1000);
            Sweep(waiting, wake);
            fds.assign(1, pollfd{wakeFd_, POLLIN, 0});
            for (const auto& c : waiting) fds.push_back(pollfd{c->sock, POLLIN, 0});
            int ready = ::poll(fds.data(), fds.size(), MsUntil(wake));
            if (ready > 0) {
                if (fds[0].revents) {
                    uint64_t count;
                    [[maybe_unused]] ssize_t n = ::read(wakeFd_, &count, sizeof count);
                }
                for (size_t i = 1; i < fds.size(); ++i)
                    if (fds[i].revents) Receive(*waiting[i - 1]);
            }
            // Once a round, after the requests that came went on: a sleeping thread's clock stands still.
            const int64_t now = ThreadCpuNs();
            cpuNs_.fetch_add(now - cpuMark);
            cpuMark = now;
        }
        // Stopping: every waiting connection closes.
    }

    // A new connection waits only while the lobby has room, in all and for its peer: it is full from the
    // moment a connection passed a bound until it holds half of that bound again. Otherwise the new
    // connection is told so at once and closed. A connection coming back after a request stays.
    bool Admit(Connection& c) {
        if (c.served > 0 || c.draining) return true;
        auto peer = perPeer_.find(c.peer);
        const size_t peerHeld = peer == perPeer_.end() ? 0 : peer->second;
        if (full_ && held_ < limits_.maxWaitingBytes / 2) full_ = false;
        if (fullPeers_.count(c.peer) && peerHeld < limits_.maxWaitingBytesPerPeer / 2) fullPeers_.erase(c.peer);
        if (!full_ && !fullPeers_.count(c.peer) && held_ < limits_.maxWaitingBytes &&
            peerHeld < limits_.maxWaitingBytesPerPeer)
            return true;
        static constexpr std::string_view kBusy =
            "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
        [[maybe_unused]] ssize_t n = ::send(c.sock, kBusy.data(), kBusy.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        return false;
    }

    // The connection's part of the held bytes is now `bytes` (0: it leaves the lobby).
    void Count(Connection& c, size_t bytes) {
        if (bytes == c.counted) return;
        size_t& peer = perPeer_[c.peer];
        held_ = held_ - c.counted + bytes;
        peer = peer - c.counted + bytes;
        c.counted = bytes;
        if (peer == 0) perPeer_.erase(c.peer);
    }

    // Serves or closes the connections whose time has come; `wake` becomes the earliest time of the rest.
    void Sweep(std::vector<std::unique_ptr<Connection>>& waiting, Clock::time_point& wake) {
        const Clock::time_point now = Clock::now();
        size_t kept = 0;
        for (auto& c : waiting) {
            Clock::time_point when = wake;
            const Next next = c->overBound ? Next::Close : Decide(*c, now, when);
            if (next != Next::Wait) Count(*c, 0);
            switch (next) {
                case Next::Serve: dispatch_(std::move(c)); break;
                case Next::Close: c.reset(); break;
                case Next::Wait:
                    wake = std::min(wake, when);
                    waiting[kept++] = std::move(c);
                    break;
            }
        }
        waiting.resize(kept);
    }

    Next Decide(Connection& c, Clock::time_point now, Clock::time_point& wake) {
        if (c.peerClosed) return !c.draining && c.Buffered() > 0 && Complete(c) ? Next::Serve : Next::Close;
        if (c.draining) {
            wake = c.since + kDrainTime;
            return now >= wake ? Next::Close : Next::Wait;
        }
        if (c.Buffered() == 0) {
            wake = c.since + Ms(c.served == 0 ? limits_.readTimeoutMs : keepAliveMs_);
            return now >= wake ? Next::Close : Next::Wait;
        }
        if (Complete(c)) return Next::Serve;
        const Clock::time_point start = c.firstByte.value_or(c.since);
        wake = std::min(start + Ms(limits_.requestDeadlineMs), TooSlowAt(limits_, start, c.Buffered()));
        return now >= wake ? Next::Close : Next::Wait;
    }

    // All a request may hold in the lobby: its head, its body and a chunked body's framing. The workers'
    // stream allows no more, so a request handed over at this size is read from what is here.
    size_t Cap() const { return 2 * limits_.maxHeadBytes + limits_.maxRequestBytes; }

    // Whether the workers should see the request now: all of it is here, or its head tells them enough
    // (a body they refuse, a head past its bound). Every body, declared or chunked, arrives here, inside
    // the lobby's bounds, so that no worker waits on a slow sender. A client that waits for "100 Continue"
    // is told so from here, and the workers see its request without the Expect line.
    bool Complete(Connection& c) {
        const std::string_view view = std::string_view(c.in).substr(c.off);
        const size_t headEnd = view.find("\r\n\r\n");
        if (headEnd == std::string_view::npos) return view.size() >= limits_.maxHeadBytes;
        std::string_view head = view.substr(0, headEnd);
        std::optional<std::string_view> length, encoding;
        size_t expectAt = std::string_view::npos, expectSize = 0;
        for (size_t eol = head.find("\r\n"); eol != std::string_view::npos; eol = head.find("\r\n")) {
            head.remove_prefix(eol + 2);
            const std::string_view line = head.substr(0, head.find("\r\n"));
            const size_t colon = line.find(':');
            if (colon == std::string_view::npos) continue;
            const std::string_view name = line.substr(0, colon);
            if (SameName(name, "Transfer-Encoding") && !encoding) encoding = Trimmed(line.substr(colon + 1));
            if (SameName(name, "Content-Length") && !length) length = line.substr(colon + 1);
            if (SameName(name, "Expect") && expectAt == std::string_view::npos &&
                SameName(Trimmed(line.substr(colon + 1)), "100-continue")) {
                expectAt = static_cast<size_t>(line.data() - view.data());
                expectSize = line.size() + 2;
            }
        }
        const size_t bodyStart = headEnd + 4;
        bool waitsForBody;
        if (encoding) {
            if (!SameName(*encoding, "chunked")) return true;  // refused from the head
            waitsForBody = true;
        } else if (length) {
            const std::optional<uint64_t> declared = DeclaredLength(*length);
            if (!declared || *declared > limits_.maxRequestBytes) return true;  // refused from the head
            waitsForBody = *declared > 0;
        } else {
            return true;
        }
        if (waitsForBody && expectAt != std::string_view::npos) {
            static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            [[maybe_unused]] ssize_t n = ::send(c.sock, kContinue.data(), kContinue.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            c.in.erase(c.off + expectAt, expectSize);
            return Complete(c);
        }
        if (!encoding) return view.size() >= bodyStart + DeclaredLength(*length).value_or(0);
        return ChunkedBodyHere(c, bodyStart);
    }

    // Reads the chunked body's framing as far as it has arrived: true once its last chunk (and trailers)
    // are here, or when the workers must refuse it (bad framing, more data than a request may carry, or
    // framing past what the lobby holds for one request).
    bool ChunkedBodyHere(Connection& c, size_t bodyStart) {
        const std::string_view view = std::string_view(c.in).substr(c.off);
        if (view.size() >= Cap()) return true;
        size_t at = std::max(c.chunkScan, bodyStart);
        for (;;) {
            const size_t eol = view.find("\r\n", at);
            if (eol == std::string_view::npos) return view.size() - at > kMaxChunkLine;  // a size line without end
            std::string_view line = view.substr(at, eol - at);
            line = line.substr(0, line.find(';'));  // chunk extensions
            uint64_t size = 0;
            const std::string_view digits = Trimmed(line);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
            if (digits.empty() || digits.size() > 8 || ec != std::errc() || end != digits.data() + digits.size())
                return true;
            if (size == 0) {
                // Trailer lines, then an empty one.
                for (size_t from = eol + 2;;) {
                    const size_t next = view.find("\r\n", from);
                    if (next == std::string_view::npos) return false;
                    if (next == from) return true;
                    from = next + 2;
                }
            }
            if (c.chunkData + size > limits_.maxRequestBytes) return true;
            if (view.size() < eol + 2 + size + 2) return false;  // this chunk is still arriving
            if (view.substr(eol + 2 + size, 2) != "\r\n") return true;
            c.chunkData += size;
            at = eol + 2 + size + 2;
            c.chunkScan = at;
        }
    }

    // Takes what the socket holds now (the lobby never waits on one connection), within the lobby's bounds.
    void Receive(Connection& c) {
        char chunk[kReadChunk];
        const size_t cap = Cap();
        for (;;) {
            if (!c.draining && c.Buffered() >= cap) return;  // all a request may be; the rest waits
            ssize_t n = ::recv(c.sock, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (n <= 0) {
                c.peerClosed = true;
                return;
            }
            if (c.draining) continue;
            if (c.Buffered() == 0) c.firstByte = Clock::now();
            c.in.append(chunk, static_cast<size_t>(n));
            Count(c, c.in.capacity());
            auto peer = perPeer_.find(c.peer);
            const bool allOver = held_ > limits_.maxWaitingBytes;
            const bool peerOver = peer != perPeer_.end() && peer->second > limits_.maxWaitingBytesPerPeer;
            if (allOver || peerOver) {
                c.overBound = true;  // the sweep closes it, and its bytes go
                full_ = full_ || allOver;
                if (peerOver) fullPeers_.insert(c.peer);
                return;
            }
        }
    }

    const Limits& limits_;
    const int keepAliveMs_;
    Dispatch dispatch_;
    std::atomic<int64_t>& cpuNs_;
    int wakeFd_ = -1;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> arriving_;
    bool stopping_ = false;
    std::thread thread_;
    // The lobby thread's own: the bytes the waiting connections hold, in all and by peer address.
    size_t held_ = 0;
    std::map<std::string, size_t> perPeer_;
    bool full_ = false;                 // a connection passed the bound in all
    std::set<std::string> fullPeers_;   // one of theirs passed the bound per peer
};

namespace {

// The socket of a connection with a whole request (or the head of one) at hand: reads come from what the
// lobby gathered, then from the socket, bounded in bytes per request and ending at the request's deadline
// or when it falls below the minimum rate; every wait gives up soon once the server stops listening.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(GuardedHttpServer::Connection& c, const GuardedHttpServer::Limits& limits,
                     const std::atomic<socket_t>& listening)
        : c_(c), limits_(limits), listening_(listening) {}

    // The request starts (at its first byte): its own deadline, and room for its head only.
    void StartRequest() {
        start_ = c_.firstByte.value_or(Clock::now());
        deadline_ = start_ + Ms(limits_.requestDeadlineMs);
        expired_ = false;
        remaining_ = limits_.maxHeadBytes;
        consumed_ = 0;
    }
    // The head was read and accepted: room for a body of that many bytes.
    void AllowBody(size_t bytes) { remaining_ += bytes; }
    bool expired() const { return expired_; }

    bool is_readable() const override {
        if (c_.Buffered() > 0) return true;
        const auto giveUp = std::min(deadline_, TooSlowAt(limits_, start_, consumed_));
        if (Wait(POLLIN, std::min(giveUp, Clock::now() + Ms(limits_.readTimeoutMs)))) return true;
        if (Clock::now() >= giveUp) expired_ = true;
        return false;
    }
    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + Ms(limits_.writeTimeoutMs)); }

    ssize_t read(char* ptr, size_t size) override {
        if (remaining_ == 0) return -1;  // more than the request may be
        size = std::min(size, remaining_);
        if (c_.Buffered() == 0) {
            if (!Flush()) return -1;  // what was written goes out before waiting for the peer
            if (!is_readable()) return -1;
            c_.Compact();
            char chunk[kReadChunk];
            ssize_t n;
            do n = ::recv(c_.sock, chunk, sizeof chunk, 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0) {
                c_.peerClosed = true;
                return n;
            }
            c_.in.append(chunk, static_cast<size_t>(n));
        }
        size_t n = std::min(size, c_.Buffered());
        std::memcpy(ptr, c_.in.data() + c_.off, n);
        c_.off += n;
        remaining_ -= n;
        consumed_ += n;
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
        if (::getpeername(c_.sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0) AddressOf(addr, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (::getsockname(c_.sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0) AddressOf(addr, ip, port);
    }
    socket_t socket() const override { return c_.sock; }

private:
    // Polls in short slices so that a stopping server is not held by a silent client.
    bool Wait(short events, Clock::time_point until) const {
        for (;;) {
            if (listening_.load() == INVALID_SOCKET) return false;
            pollfd p{c_.sock, events, 0};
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
            do n = ::send(c_.sock, ptr, size, MSG_NOSIGNAL);
            while (n < 0 && errno == EINTR);
            if (n <= 0) return false;
            ptr += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    static constexpr size_t kOutLimit = 256 * 1024;
    GuardedHttpServer::Connection& c_;
    const GuardedHttpServer::Limits& limits_;
    const std::atomic<socket_t>& listening_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point deadline_ = Clock::now();
    mutable bool expired_ = false;
    size_t remaining_ = 0;
    size_t consumed_ = 0;  // bytes of this request read so far
    std::string out_;
};

thread_local ConnectionStream* currentStream = nullptr;
thread_local bool closeAfterReply = false;

// Takes the accepted sockets from the library's accept loop: handing one to the lobby never blocks, so it
// runs on that loop's own thread.
class AcceptQueue : public httplib::TaskQueue {
public:
    explicit AcceptQueue(std::function<void()> stop) : stop_(std::move(stop)) {}
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override { stop_(); }

private:
    std::function<void()> stop_;
};

}  // namespace

GuardedHttpServer::GuardedHttpServer(const Limits& limits, std::atomic<int64_t>& cpuNs)
    : limits_(limits), cpuNs_(cpuNs) {
    set_payload_max_length(limits_.maxRequestBytes);
    new_task_queue = [this] { return new AcceptQueue([this] { StopServing(); }); };
    // Runs once the head is read and before the body is: a body the server would refuse is not waited for.
    set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        size_t body = 0;
        if (req.has_header("Transfer-Encoding")) {
            // Only chunked bodies are read; the lobby held all of it, the framing included.
            if (!SameName(Trimmed(req.get_header_value("Transfer-Encoding")), "chunked")) {
                res.status = 501;
                res.set_header("Connection", "close");
                res.set_content("transfer encoding not supported", "text/plain");
                CloseAfterReply();
                return HandlerResponse::Handled;
            }
            body = limits_.maxRequestBytes + limits_.maxHeadBytes;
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

GuardedHttpServer::~GuardedHttpServer() { StopServing(); }

int GuardedHttpServer::Bind(const std::string& host, int port) {
    int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    // The library listens with a short queue; a burst of connections would have some wait a second
    // for their connect to be tried again.
    if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
    return bound;
}

void GuardedHttpServer::CloseAfterReply() { closeAfterReply = true; }

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    if (!lobby_) {
        // Made with the first connection, once the keep-alive settings are final.
        workers_ = std::make_unique<Workers>(
            limits_.maxWorkers, [this](std::unique_ptr<Connection> c) { Serve(std::move(c)); }, cpuNs_);
        lobby_ = std::make_unique<Lobby>(
            limits_, static_cast<int>(keep_alive_timeout_sec_ * 1000),
            [this](std::unique_ptr<Connection> c) { workers_->Enqueue(std::move(c)); }, cpuNs_);
    }
    lobby_->Park(std::make_unique<Connection>(sock));
    return true;
}

void GuardedHttpServer::Serve(std::unique_ptr<Connection> c) {
    ConnectionStream stream(*c, limits_, svr_sock_);
    currentStream = &stream;
    closeAfterReply = false;
    stream.StartRequest();
    const bool last = ++c->served >= std::max<size_t>(1, keep_alive_max_count_);
    bool closed = false;
    const bool ok = process_request(stream, last, closed, nullptr);
    const bool flushed = stream.Flush();
    currentStream = nullptr;
    if (!flushed) return;  // the client is gone
    if (closeAfterReply || stream.expired()) {
        // Refused: body bytes may still come; they are read and dropped, so that the close does not reset
        // the connection and lose the reply on its way.
        c->draining = true;
        lobby_->Park(std::move(c));
        return;
    }
    if (!ok || closed || last || c->peerClosed) return;
    lobby_->Park(std::move(c));
}

void GuardedHttpServer::StopServing() {
    if (!lobby_) return;
    lobby_->Stop();       // no connection goes to a worker any more
    workers_->Shutdown();  // the requests being served end (their waits see the server stop)
    lobby_.reset();
    workers_.reset();
}

}  // namespace devserver
