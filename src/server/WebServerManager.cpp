/*
 * Watches the web server in use from one endless routine and moves the game to another server when
 * it stops answering. Blocking calls run in Work objects on threads of their own; the routine
 * holds each Work and polls its done flag before it reads the result. A round goes from the ping
 * to the list fetch, then pings the candidates one after another and picks at random among those
 * that answered.
 */
#include "server/WebServerManager.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "net/HttpGet.h"
#include "player/DataManager.h"
#include "server/SystemPopupManager.h"

namespace {

// One piece of blocking network work on its own thread; the routine polls `done` once per frame.
struct Work {
    std::atomic<bool> done{false};
    bool answered = false;
    std::string text;
    std::thread thread;

    ~Work() {
        // Destroying a joinable std::thread ends the program, so the join is needed even when the
        // routine is dropped in the middle of a wait.
        if (thread.joinable()) thread.join();  // at most one probe's time-out when the manager goes away
    }
};

// Runs job(work) on the work's own thread, then marks it done.
template <class Job>
std::shared_ptr<Work> RunInBackground(Job job) {
    auto work = std::make_shared<Work>();
    // The thread gets a bare pointer, not a share: a worker holding the last share would run the
    // destructor itself and try to join its own thread.
    work->thread = std::thread([w = work.get(), job = std::move(job)] {
        job(*w);
        // Set last, because a reader that sees done as true takes answered and text as complete.
        w->done = true;
    });
    return work;
}

std::shared_ptr<Work> Probe(const std::string& url) {
    return RunInBackground([url](Work& w) { w.answered = WebServerManager::CheckConnectWeb(url); });
}

std::shared_ptr<Work> Fetch(const std::string& url) {
    return RunInBackground([url](Work& w) { w.text = WebServerManager::GetWebPage(url); });
}

// The part of an address after its host (the path), "" when there is none.
std::string PathOf(const std::string& url) {
    size_t scheme = url.find("://");
    size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    size_t slash = url.find('/', start);
    return slash == std::string::npos ? std::string() : url.substr(slash);
}

}  // namespace

void WebServerManager::Init() {
    if (running_) return;
    running_ = true;
    StartCoroutine(coCheckWebServer());
}

bool WebServerManager::CheckConnectWeb(const std::string& url) { return net::HttpGet::Probe(url, PROBE_TIMEOUT_MS); }

std::string WebServerManager::GetWebPage(const std::string& url) {
    net::HttpReply reply = net::HttpGet::Fetch(url, PROBE_TIMEOUT_MS, 1u << 20);
    return reply.ok() ? reply.body : std::string();
}

std::optional<std::string> WebServerManager::GetServerURL(const std::string& candidate) {
    return SystemPopupManager::ToAllowedServerURL(candidate + PathOf(DataManager::GetDefaultServerURL()));
}

engine::Routine WebServerManager::coCheckWebServer() {
    float gathered = 0.0f;
    for (;;) {
        co_await engine::NextFrame{};
        if (waitForCheckDelay > 0.0f) {
            waitForCheckDelay -= engine::Time::deltaTime();
            continue;
        }
        if (gathered < checkTime) {
            gathered += engine::Time::deltaTime();
            continue;
        }
        // The time the probes take is not added, so the next period counts from the end of this
        // round.
        gathered = 0.0f;

        ++probesMade;
        auto probe = Probe(DataManager::GetDefaultServerURL() + "/Ping.htm");
        co_await engine::WaitUntil{[w = probe.get()] { return w->done.load(); }};
        if (probe->answered) continue;

        auto list = Fetch(DataManager::GetLoadServerURL() + "?mode=GetServerListInfo");
        co_await engine::WaitUntil{[w = list.get()] { return w->done.load(); }};
        if (list->text.empty()) continue;

        std::vector<std::string> reachable;
        std::string text = list->text;
        size_t start = 0;
        for (;;) {
            size_t bar = text.find('|', start);
            std::string candidate = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            // An empty piece, as in the middle of a||b, is found at position 0 and is skipped just
            // like the server in use.
            if (DataManager::GetDefaultServerURL().find(candidate) == std::string::npos) {
                if (auto base = GetServerURL(candidate)) {
                    ++probesMade;
                    auto check = Probe(*base + "/Ping.htm");
                    co_await engine::WaitUntil{[w = check.get()] { return w->done.load(); }};
                    if (check->answered) reachable.push_back(*base);
                } else {
                    engine::Debug::LogWarning("watchdog: skipped a web server whose host is not allowed");
                }
            }
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        if (!reachable.empty()) {
            const std::string& chosen = reachable[engine::Random::Range(0, static_cast<int>(reachable.size()))];
            // After a switch the 30 s delay runs off first and then a whole checkTime, so with the
            // shortest period the next ping comes after about 60 s.
            if (DataManager::SetServerURL(chosen, true, true)) {
                ++switchesMade;
                SetWaitCheckDelay(30.0f);
            }
        }
    }
}
