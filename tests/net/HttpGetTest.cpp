#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/HttpGet.h"
#include "net/LoopbackServer.h"
#include "net/Reachability.h"

using net::HttpGet;
using net::HttpReply;
using namespace std::chrono_literals;

namespace {

class HttpGetTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.server.Get("/Ping.htm", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("pong", "text/html");
        });
        server_.server.Get("/list", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("a.example|b.example|" + req.get_param_value("mode"), "text/plain");
        });
        server_.server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            cv_.wait_for(lock, 5s, [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        server_.server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2 * 1024 * 1024, 'h'), "text/plain");
        });
        server_.Start();
    }
    void TearDown() override {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }

    LoopbackServer server_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
};

TEST_F(HttpGetTest, FetchFromAWorkerThread) {
    HttpReply reply;
    std::thread worker([&] { reply = HttpGet::Fetch(server_.Url("/list?mode=GetServerListInfo"), 3000); });
    worker.join();
    EXPECT_TRUE(reply.ok()) << reply.error;
    EXPECT_EQ(reply.body, "a.example|b.example|GetServerListInfo");

    struct Case {
        const char* name;
        std::string path;
        long timeoutMs;
        size_t maxBytes;
        std::string errorPart;
    };
    const std::vector<Case> failures = {
        {"time-out", "/stall", 200, 1u << 24, "timed out after 200 ms"},
        {"404", "/missing", 3000, 1u << 24, "404 Not Found"},
        {"too large", "/huge", 3000, 1024, "larger than 1024"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        HttpReply failed = HttpGet::Fetch(server_.Url(c.path), c.timeoutMs, c.maxBytes);
        EXPECT_FALSE(failed.ok());
        EXPECT_NE(failed.error.find(c.errorPart), std::string::npos) << failed.error;
    }
}

TEST_F(HttpGetTest, ProbeIsTrueOnlyForAnAnswerWithinTheTimeOut) {
    int closedPort = 0;
    {
        LoopbackServer gone;
        gone.Start();
        closedPort = gone.port();
    }
    DroppingServer dropping;
    struct Case {
        const char* name;
        std::string url;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"answers", server_.Url("/Ping.htm"), true},
        {"large body not read", server_.Url("/huge"), true},
        {"404", server_.Url("/nothing.htm"), false},
        {"stalls", server_.Url("/stall"), false},
        {"drops", dropping.Url("/Ping.htm"), false},
        {"nobody listening", "http://127.0.0.1:" + std::to_string(closedPort) + "/Ping.htm", false},
        {"not an address", "not a url", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpGet::Probe(c.url, 300), c.expected) << c.name;
}

TEST(Reachability, StartsReachableAndFollowsTheSetting) {
    EXPECT_TRUE(net::Reachability::IsReachable());
    net::Reachability::SetReachable(false);
    EXPECT_FALSE(net::Reachability::IsReachable());
    net::Reachability::SetReachable(true);
    EXPECT_TRUE(net::Reachability::IsReachable());
}

}  // namespace
