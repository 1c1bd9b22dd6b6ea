#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "net/HttpClient.h"
#include "net/LoopbackServer.h"

using net::HttpClient;
using net::HttpForm;
using net::HttpReply;
using namespace std::chrono_literals;

namespace {

// Runs the main-thread queue until `done` holds (at most 10 s, so a fault fails instead of hanging).
bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000; ++i) {
        engine::MainThread::RunPending();
        if (done()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::MarkCurrentAsMain();
        engine::MainThread::RunPending();
        HttpClient::SetTimeoutMs(5000);
        // Read through a content reader: the plain handler refuses form bodies over 8 KiB.
        HttpServer().Post("/echo", [this](const httplib::Request&, httplib::Response& res,
                                          const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* data, size_t n) {
                body.append(data, n);
                return true;
            });
            {
                std::lock_guard lock(mutex_);
                params_.clear();
                httplib::detail::parse_query_text(body, params_);
                bodies_.push_back(std::move(body));
            }
            res.set_content("pong", "text/plain");
        });
        HttpServer().Post("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++stalled_;
            released_cv_.wait_for(lock, 5s, [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        HttpServer().Post("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2 * 1024 * 1024, 'h'), "text/plain");
        });
        HttpServer().Post("/huge-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 2u * 1024 * 1024) {
                    sink.done();
                    return true;
                }
                std::string chunk(64 * 1024, 'c');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        HttpServer().Post("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        server_.Start();
    }

    void TearDown() override {
        engine::MainThread::SetLockstepLatency(0);
        Release();
        HttpClient::Shutdown();
        engine::MainThread::RunPending();
        HttpClient::SetTimeoutMs(HttpClient::kDefaultTimeoutMs);
        HttpClient::SetMaxReplyBytes(HttpClient::kDefaultMaxReplyBytes);
    }

    httplib::Server& HttpServer() { return server_.server; }

    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        released_cv_.notify_all();
    }

    int Count(const std::function<int()>& read) {
        std::lock_guard lock(mutex_);
        return read();
    }

    // Posts and waits for the callback; fails the test when it never comes.
    HttpReply PostAndWait(const std::string& url, const HttpForm& form = {}) {
        HttpReply got;
        bool called = false;
        HttpClient::PostForm(url, form, [&](const HttpReply& reply) {
            got = reply;
            called = true;
        });
        EXPECT_TRUE(PumpUntil([&] { return called; })) << url;
        return got;
    }

    LoopbackServer server_;
    std::mutex mutex_;
    std::condition_variable released_cv_;
    bool released_ = false;
    int stalled_ = 0;
    std::vector<std::string> bodies_;
    httplib::Params params_;
};

TEST(HttpFormBody, EachByteIsEncodedAsTheFormEncodingSays) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"AZaz09-._*", "AZaz09-._*"},
        {"a b  c", "a+b++c"},
        {"+/=", "%2B%2F%3D"},
        {"ab==", "ab%3D%3D"},
        {"=ab", "%3Dab"},
        {"~!&%", "%7E%21%26%25"},
        {"\xC3\xBC", "%C3%BC"},
        {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
    };
    for (const auto& [in, out] : cases) {
        HttpForm one;
        one.AddField("k", in);
        std::string expected("k=");
        expected += out;
        EXPECT_EQ(one.data(), expected) << in;
    }

    HttpForm form;
    form.AddField("Mode", "1 2");
    form.AddField("Da ta", "x/y=");
    form.AddField("", "");
    EXPECT_EQ(form.data(), "Mode=1+2&Da+ta=x%2Fy%3D&=");
}

TEST_F(HttpClientTest, FieldsArriveExactlyAsSentAndInOrder) {
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"Mode", "12"},
        {"Korean", "길드 생성을 완료했습니다."},
        {"Amp", "a&b&&c"},
        {"Eq", "x=y=="},
        {"Plus", "1+1 = 2"},
        {"Percent", "100%25 %"},
        {"Empty", ""},
        {"Long", std::string(200000, 'z') + "끝"},
    };
    HttpForm form;
    for (const auto& [k, v] : fields) form.AddField(k, v);

    HttpReply reply = PostAndWait(server_.Url("/echo"), form);
    EXPECT_TRUE(reply.ok()) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "pong");

    std::lock_guard lock(mutex_);
    ASSERT_EQ(bodies_.size(), 1u);
    EXPECT_EQ(bodies_[0], form.data());  // the encoded bytes go out unchanged
    for (const auto& [k, v] : fields) {
        ASSERT_EQ(params_.count(k), 1u) << k;
        EXPECT_EQ(params_.find(k)->second, v) << k;
    }
    // Keys are plain ASCII here, so their order can be read off the raw body.
    std::vector<std::string> order;
    size_t pos = 0;
    while (pos < bodies_[0].size()) {
        size_t amp = bodies_[0].find('&', pos);
        if (amp == std::string::npos) amp = bodies_[0].size();
        std::string pair = bodies_[0].substr(pos, amp - pos);
        order.push_back(pair.substr(0, pair.find('=')));
        pos = amp + 1;
    }
    ASSERT_EQ(order.size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(order[i], fields[i].first);
}

TEST_F(HttpClientTest, ReplyIsHandedOverOnlyWhenTheMainThreadRunsPendingWork) {
    bool called = false;
    bool onMain = false;
    auto request = HttpClient::PostForm(server_.Url("/echo"), HttpForm{}, [&](const HttpReply& reply) {
        called = true;
        onMain = engine::MainThread::IsMainThread();
        EXPECT_EQ(reply.body, "pong");
    });
    // Let the transfer finish on the network thread without running the queue.
    for (int i = 0; i < 2500 && Count([this] { return static_cast<int>(bodies_.size()); }) == 0; ++i)
        std::this_thread::sleep_for(2ms);
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(called);
    EXPECT_FALSE(request->isDone());

    ASSERT_TRUE(PumpUntil([&] { return called; }));
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->reply().body, "pong");
}

// In lockstep a reply is handed over in the frame a fixed game time after its post, however long it took:
// a fast reply waits for that frame, that frame waits for a slow one, and a cancelled request holds no
// frame up.
TEST_F(HttpClientTest, InLockstepEachReplyComesAFixedGameTimeAfterItsPost) {
    engine::Engine::Reset();
    engine::Engine::UseVirtualClock(1.0 / 60.0);
    engine::MainThread::SetLockstepLatency(0.1);  // six frames
    struct Got {
        int64_t frame = -1;
        std::string body;
    };
    auto record = [](Got& got) {
        return [&got](const HttpReply& reply) {
            got.frame = engine::Time::frameCount();
            got.body = reply.body;
        };
    };
    Got fast, slow;
    HttpClient::PostForm(server_.Url("/echo"), HttpForm{}, record(fast));
    // The main thread drives its lockstep requests: running its queue, without a frame, sends this one.
    ASSERT_TRUE(PumpUntil([this] { return Count([this] { return static_cast<int>(bodies_.size()); }) > 0; }));
    std::this_thread::sleep_for(100ms);  // the reply is back by now
    engine::Engine::RunFrames(5);
    EXPECT_EQ(fast.frame, -1) << "not before its game time";
    engine::Engine::Step();
    EXPECT_EQ(fast.frame, 6);
    EXPECT_EQ(fast.body, "pong");

    HttpClient::PostForm(server_.Url("/stall"), HttpForm{}, record(slow));
    auto cancelled = HttpClient::PostForm(server_.Url("/stall"), HttpForm{},
                                          [](const HttpReply&) { ADD_FAILURE() << "a cancelled request called back"; });
    HttpClient::Cancel(cancelled);
    std::thread releaser([this] {
        std::this_thread::sleep_for(300ms);
        Release();
    });
    engine::Engine::RunFrames(6);  // posted at frame 6: due at frame 12, which waits for the release
    releaser.join();
    EXPECT_EQ(slow.frame, 12);
    EXPECT_EQ(slow.body, "late");
    engine::Engine::RunFrames(12);
}

// The main thread drives its lockstep requests itself: one whose ticket was let go still ends with the
// frames that follow, and a shutdown cancels one that no frame has driven to its end.
TEST_F(HttpClientTest, ALockstepRequestEndsOnceLetGoAndShutdownCancelsOne) {
    engine::MainThread::SetLockstepLatency(0.1);
    bool called = false;
    HttpClient::PostForm(server_.Url("/stall"), HttpForm{}, [&](const HttpReply& reply) {
        called = true;
        EXPECT_EQ(reply.body, "late");
    });
    ASSERT_TRUE(PumpUntil([this] { return Count([this] { return stalled_; }) > 0; }));
    engine::MainThread::SetLockstepLatency(0);
    Release();
    EXPECT_TRUE(PumpUntil([&] { return called; }));

    engine::MainThread::SetLockstepLatency(0.1);
    auto pending = HttpClient::PostForm(server_.Url("/echo"), HttpForm{},
                                        [](const HttpReply&) { ADD_FAILURE() << "a dropped request answered"; });
    HttpClient::Shutdown();
    EXPECT_TRUE(pending->isCancelled());
    for (int i = 0; i < 50; ++i) {
        engine::MainThread::RunPending();
        std::this_thread::sleep_for(2ms);
    }
}

TEST_F(HttpClientTest, FailuresComeBackAsErrorTexts) {
    DroppingServer dropping;
    int closedPort = 0;
    {
        LoopbackServer gone;
        gone.Start();
        closedPort = gone.port();
    }
    struct Case {
        const char* name;
        std::string url;
        long timeoutMs;
        size_t maxBytes;
        std::string errorPart;  // the error text contains this
        long status;  // checked when not -1
    };
    const std::vector<Case> cases = {
        {"time-out", server_.Url("/stall"), 300, HttpClient::kDefaultMaxReplyBytes, "timed out", -1},
        {"dropped", dropping.Url("/echo"), 5000, HttpClient::kDefaultMaxReplyBytes, "", 0},
        {"nobody listening", "http://127.0.0.1:" + std::to_string(closedPort) + "/echo", 5000,
         HttpClient::kDefaultMaxReplyBytes, "", 0},
        {"huge with length", server_.Url("/huge"), 5000, 1024 * 1024, "larger than 1048576", -1},
        {"huge chunked", server_.Url("/huge-chunked"), 5000, 1024 * 1024, "larger than 1048576", -1},
        {"404", server_.Url("/missing"), 5000, HttpClient::kDefaultMaxReplyBytes, "404 Not Found", 404},
        {"500", server_.Url("/fail"), 5000, HttpClient::kDefaultMaxReplyBytes, "500 Internal Server Error", 500},
        {"not http", "file:///etc/hostname", 5000, HttpClient::kDefaultMaxReplyBytes, "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpClient::SetTimeoutMs(c.timeoutMs);
        HttpClient::SetMaxReplyBytes(c.maxBytes);
        HttpReply reply = PostAndWait(c.url);
        EXPECT_FALSE(reply.ok());
        EXPECT_NE(reply.error.find(c.errorPart), std::string::npos) << reply.error;
        if (c.status >= 400) {
            EXPECT_EQ(reply.error, c.errorPart);  // exactly the status line text
        } else {
            EXPECT_TRUE(reply.body.empty());
        }
        if (c.status != -1) {
            EXPECT_EQ(reply.status, c.status);
        }
    }
    EXPECT_GE(dropping.dropped(), 1);
}

// Each post after a failed one goes out as a fresh request: its own limit, address, headers and body,
// and no error text left over from the one before.
TEST_F(HttpClientTest, APostAfterFailedOnesStartsFresh) {
    std::vector<std::string> contentTypes, expects;
    HttpServer().Post("/headers", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        contentTypes.push_back(req.get_header_value("Content-Type"));
        expects.push_back(req.has_header("Expect") ? req.get_header_value("Expect") : "(none)");
        bodies_.push_back(req.body);
        res.set_content("seen", "text/plain");
    });
    HttpClient::SetTimeoutMs(300);
    EXPECT_NE(PostAndWait(server_.Url("/stall")).error.find("timed out"), std::string::npos);
    Release();
    HttpClient::SetTimeoutMs(5000);
    HttpClient::SetMaxReplyBytes(1024 * 1024);
    EXPECT_EQ(PostAndWait(server_.Url("/huge")).error, "Reply larger than 1048576 bytes");
    EXPECT_EQ(PostAndWait(server_.Url("/missing")).error, "404 Not Found");
    HttpClient::SetMaxReplyBytes(HttpClient::kDefaultMaxReplyBytes);

    HttpReply huge = PostAndWait(server_.Url("/huge"));
    EXPECT_TRUE(huge.ok()) << huge.error;
    EXPECT_EQ(huge.body.size(), 2097152u);
    HttpForm form;
    form.AddField("Mode", "7");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PostAndWait(server_.Url("/headers"), form).body, "seen");
    std::lock_guard lock(mutex_);
    ASSERT_EQ(bodies_.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bodies_[i], "Mode=7");
        EXPECT_EQ(contentTypes[i], "application/x-www-form-urlencoded");
        EXPECT_EQ(expects[i], "(none)");
    }
}

TEST_F(HttpClientTest, ShutdownDropsPendingRequestsWithoutCallbacks) {
    int callbacks = 0;
    for (int i = 0; i < 3; ++i)
        HttpClient::PostForm(server_.Url("/stall"), HttpForm{}, [&](const HttpReply&) { ++callbacks; });
    HttpClient::PostForm(server_.Url("/echo"), HttpForm{}, [&](const HttpReply&) { ++callbacks; });
    // Wait until the server holds the stalled ones and has answered the quick one, whose reply then
    // most likely sits in the main-thread queue already.
    for (int i = 0; i < 2500 && Count([this] { return stalled_ < 3 || bodies_.empty(); }); ++i)
        std::this_thread::sleep_for(2ms);
    std::this_thread::sleep_for(100ms);

    HttpClient::Shutdown();
    Release();
    for (int i = 0; i < 50; ++i) {
        engine::MainThread::RunPending();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(callbacks, 0);

    // Posting again after a shutdown starts a new network thread.
    EXPECT_EQ(PostAndWait(server_.Url("/echo")).body, "pong");
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    bool cancelledCalled = false;
    auto stalled = HttpClient::PostForm(server_.Url("/stall"), HttpForm{}, [&](const HttpReply&) {
        cancelledCalled = true;
    });
    for (int i = 0; i < 2500 && Count([this] { return stalled_; }) == 0; ++i) std::this_thread::sleep_for(2ms);
    HttpClient::Cancel(stalled);
    Release();
    EXPECT_EQ(PostAndWait(server_.Url("/echo")).body, "pong");
    for (int i = 0; i < 50; ++i) {
        engine::MainThread::RunPending();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(cancelledCalled);
    EXPECT_TRUE(stalled->isCancelled());
    EXPECT_FALSE(stalled->isDone());
}

}  // namespace
