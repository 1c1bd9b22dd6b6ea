#include <gtest/gtest.h>

#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "DevServer.h"
#include "codec/Base64.h"
#include "codec/Gzip.h"
#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "net/HttpForm.h"
#include "server/SaveDataClass.h"
#include "support/AllocationPeak.h"
#include "worldmap/IceKingdomMineData.h"
#include "support/ResidentMemory.h"

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::AllocationPeak;
using testsupport::PeakResidentKiB;
using testsupport::ResetPeakResident;
using FieldList = std::vector<std::pair<std::string, std::string>>;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A client that writes raw bytes to the server and reads what comes back, as a stalling peer would.
class RawConnection {
public:
    explicit RawConnection(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        timeval wait{5, 0};  // a send the server never reads gives up
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    }
    ~RawConnection() { ::close(fd_); }
    bool connected() const { return connected_; }
    bool Send(const std::string& bytes) { return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size()); }

    // What arrives until the server closes the connection or `seconds` pass; `closed` says which.
    std::string Receive(double seconds, bool* closed = nullptr) {
        std::string got;
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        if (closed) *closed = false;
        while (Clock::now() < until) {
            pollfd p{fd_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (::poll(&p, 1, static_cast<int>(std::clamp<long long>(left, 1, 20))) <= 0) continue;
            char buf[4096];
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                if (closed) *closed = true;
                break;
            }
            got.append(buf, static_cast<size_t>(n));
        }
        return got;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

// The form of a game-server request: each field packed as the client packs it.
std::string PackedForm(const FieldList& fields) {
    net::HttpForm form;
    for (auto& [k, v] : fields) form.AddField(k, ExtensionMethods::ToZip(v));
    return form.data();
}

std::string PostHead(const std::string& path, const std::string& contentLength) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           "Content-Length: " + contentLength + "\r\n\r\n";
}

// The server side on its own, spoken to directly: what the client tests cannot reach.
class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        devserver::DevServer::Options options;
        options.maxRequestBytes = 64 * 1024;
        Start(options);
    }

    void Start(const devserver::DevServer::Options& options) {
        ASSERT_TRUE(server_.Start(options, &error_)) << error_;
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_.port());
        client_->set_read_timeout(5, 0);
    }

    // Posts packed fields to the game-server page of a main server; the answer's status (0: no answer).
    int Post(const FieldList& fields, int mainServer = 1, std::string* body = nullptr) {
        auto res = client_->Post("/ms" + std::to_string(mainServer) + "/Server77.aspx", PackedForm(fields),
                                 "application/x-www-form-urlencoded");
        if (res && body) *body = ExtensionMethods::ToUnZip(res->body).value_or("");
        return res ? res->status : 0;
    }

    // Loads (creating when new) the account of a device on a main server, slot 0; its user number.
    int64_t Load(const std::string& userID, int mainServer = 1) {
        std::string body;
        EXPECT_EQ(Post({{"Mode", "5"}, {"Request", ""}, {"Server", "0"}, {"Slot", "0"},
                        {"Data", R"({"userID":")" + userID + R"("})"}},
                       mainServer, &body),
                  200);
        SaveDataClass record;
        if (!codec::FromJsonText(body, record)) return 0;
        return nlohmann::json::parse(record._userSaveData.value_or("{}"), nullptr, false).value("no", int64_t{0});
    }

    // A request of the device's account at server 0, slot 0: the common fields, the body, the device last.
    int PostAs(const std::string& device, int64_t userNo, int mode, const std::string& data = "",
               std::string* body = nullptr) {
        FieldList fields = {{"Mode", std::to_string(mode)}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", std::to_string(userNo)}};
        if (!data.empty()) fields.emplace_back("Data", data);
        fields.emplace_back("UserID", device);
        return Post(fields, 1, body);
    }

    // The first column of the first row of a query of the store (-1 without one).
    int64_t Scalar(const std::string& query) {
        return server_.store().Locked([&](devserver::DevSql& sql) {
            auto row = sql.One(query.c_str());
            return row ? row->Int(0) : int64_t{-1};
        });
    }
    void Exec(const std::string& statement) {
        ASSERT_TRUE(server_.store().Locked([&](devserver::DevSql& sql) { return sql.Run(statement.c_str()); }))
            << statement;
    }

    devserver::DevServer server_;
    std::unique_ptr<httplib::Client> client_;
    std::string error_;
};

// The program is started with a --data folder that does not exist yet: it is made, not refused.
TEST(DevServerData, MakesAMissingDataFolder) {
    const auto top = std::filesystem::temp_directory_path() / ("devserver-data-" + std::to_string(::getpid()));
    std::filesystem::remove_all(top);
    devserver::DevServer server;
    devserver::DevServer::Options options;
    options.dataFolder = (top / "new" / "server").string();
    std::string error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
    EXPECT_TRUE(std::filesystem::exists(top / "new" / "server" / "devserver.db"));
    server.Stop();
    std::filesystem::remove_all(top);
}

TEST_F(DevServerTest, BootstrapPageAnswersPlainFields) {
    auto time = client_->Post("/Server.aspx", "Mode=GetInitServerTime", "application/x-www-form-urlencoded");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->body.size(), 19u) << time->body;  // "yyyy-MM-dd HH:mm:ss"
    auto address = client_->Post("/Server.aspx", "MainServer=20&UserID=d&CafeServerVersion=1",
                                 "application/x-www-form-urlencoded");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->body, server_.BaseUrl() + "/ms20");
    auto list = client_->Get("/Server.aspx?mode=GetServerListInfo");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->body, server_.HostPort());
}

TEST_F(DevServerTest, RefusesOversizedAndMalformedRequests) {
    auto big = client_->Post("/ms1/Server77.aspx", std::string(100 * 1024, 'a'), "application/x-www-form-urlencoded");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
    auto notPacked = client_->Post("/ms1/Server77.aspx", "Mode=76", "application/x-www-form-urlencoded");
    ASSERT_TRUE(notPacked);
    EXPECT_EQ(notPacked->status, 400);
    // A packed value may not declare more than the server is willing to unpack.
    std::string bomb = ExtensionMethods::ToZip(std::string(1000, 'x'));
    std::string raw;
    ASSERT_TRUE(codec::Base64Decode(bomb, raw));
    raw[3] = 0x7f;  // declared length ~2 GiB
    net::HttpForm form;
    form.AddField("Mode", codec::Base64Encode(raw));
    auto declared = client_->Post("/ms1/Server77.aspx", form.data(), "application/x-www-form-urlencoded");
    ASSERT_TRUE(declared);
    EXPECT_EQ(declared->status, 413);
}

TEST_F(DevServerTest, ManyFieldsEachWithinTheLimitAreRefusedTogether) {
    // 192 fields of 16 MiB of zeros each: every one within the limit, 3 GiB together, 4 MB on the wire.
    server_.Stop();
    devserver::DevServer::Options options;
    options.maxRequestBytes = 8u << 20;  // lets the body through, so that the unpacked total is what refuses
    Start(options);
    const std::string zeros = ExtensionMethods::ToZip(std::string(16u << 20, '\0'));
    net::HttpForm form;
    form.AddField("Mode", ExtensionMethods::ToZip("76"));
    for (int i = 0; i < 192; ++i) form.AddField(fmt::format("F{}", i), zeros);
    ASSERT_GT(form.data().size(), 3u << 20);
    ASSERT_LT(form.data().size(), 8u << 20);

    ResetPeakResident();
    const int64_t before = PeakResidentKiB();
    const auto start = Clock::now();
    auto res = client_->Post("/ms1/Server77.aspx", form.data(), "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    EXPECT_LT(SecondsSince(start), 5.0);
    // The body and its copies, not the unpacked gigabytes.
    EXPECT_LT(PeakResidentKiB() - before, 256 * 1024) << "KiB";
    EXPECT_EQ(Post({{"Mode", "76"}}), 200);  // and it goes on serving
}

TEST_F(DevServerTest, ServesOthersWhileConnectionsStall) {
    // Each sends the head of a request and then nothing.
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int i = 0; i < 32; ++i) {
        stalled.push_back(std::make_unique<RawConnection>(server_.port()));
        ASSERT_TRUE(stalled.back()->connected());
        ASSERT_TRUE(stalled.back()->Send(PostHead("/ms1/Server77.aspx", "1000")));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // all of them taken up by the server
    const auto start = Clock::now();
    auto ping = client_->Get("/ms1/Ping.htm");
    ASSERT_TRUE(ping);
    EXPECT_EQ(ping->status, 200);
    EXPECT_LT(SecondsSince(start), 1.0);
}

// A request goes to the worker that went idle last, whose caches are still warm: once three requests at
// once have made three workers, requests one after another are all served by one of them.
TEST_F(DevServerTest, RequestsOneAfterAnotherGoToTheWorkerIdleLast) {
    std::mutex lock;
    std::condition_variable arrived;
    int waiting = 0;
    bool together = true;  // the first three meet in the handler, so that each holds a worker
    std::vector<std::thread::id> servedBy;
    server_.SetCheckConnectHook([&](CheckConnectClass&, const RequestCheckConnectClass&) {
        std::unique_lock guard(lock);
        servedBy.push_back(std::this_thread::get_id());
        if (!together) return;
        if (++waiting == 3) arrived.notify_all();
        arrived.wait_for(guard, std::chrono::seconds(5), [&] { return waiting == 3; });
    });
    const FieldList beat = {{"Mode", "1"}, {"Data", "{}"}};
    std::vector<std::thread> clients;
    std::atomic<int> answered{0};
    for (int i = 0; i < 3; ++i)
        clients.emplace_back([&] {
            httplib::Client own("127.0.0.1", server_.port());
            auto res = own.Post("/ms1/Server77.aspx", PackedForm(beat), "application/x-www-form-urlencoded");
            if (res && res->status == 200) ++answered;
        });
    for (std::thread& c : clients) c.join();
    ASSERT_EQ(answered.load(), 3);
    {
        std::lock_guard guard(lock);
        ASSERT_EQ(std::set<std::thread::id>(servedBy.begin(), servedBy.end()).size(), 3u);
        together = false;
        servedBy.clear();
    }
    for (int i = 0; i < 6; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the last request's worker is idle again
        ASSERT_EQ(Post(beat), 200);
    }
    std::lock_guard guard(lock);
    ASSERT_EQ(servedBy.size(), 6u);
    EXPECT_EQ(std::set<std::thread::id>(servedBy.begin(), servedBy.end()).size(), 1u);
    server_.SetCheckConnectHook(nullptr);
}

// Connections that send their requests a byte at a time hold no worker: while 200 of them trickle (more
// than there are workers) a ping is answered at once, and each of them is closed once it falls below the
// minimum rate after its first second. A client whose head comes in pieces within that second is served.
TEST_F(DevServerTest, TricklingConnectionsStallNobody) {
    const std::string head = PostHead("/ms1/Server77.aspx", "1000");
    std::vector<std::unique_ptr<RawConnection>> trickling;
    for (int i = 0; i < 200; ++i) {
        trickling.push_back(std::make_unique<RawConnection>(server_.port()));
        ASSERT_TRUE(trickling.back()->connected());
        ASSERT_TRUE(trickling.back()->Send(head.substr(0, 1)));
    }
    const auto start = Clock::now();
    RawConnection pieces(server_.port());
    ASSERT_TRUE(pieces.Send("GET /ms1/Ping.htm HTTP/1.1\r\n"));

    // The machine runs other builds at once: the middle of several pings is what counts, not the slowest.
    std::vector<double> pings;
    for (size_t sent = 1; SecondsSince(start) < 0.8; ++sent) {
        for (auto& t : trickling) t->Send(head.substr(sent % head.size(), 1));
        if (sent == 2) pieces.Send("Host: 127.0.0.1\r\n");
        if (sent == 4) pieces.Send("\r\n");
        const auto asked = Clock::now();
        auto ping = client_->Get("/ms1/Ping.htm");
        pings.push_back(SecondsSince(asked));
        ASSERT_TRUE(ping);
        EXPECT_EQ(ping->status, 200);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_GE(pings.size(), 3u);
    std::sort(pings.begin(), pings.end());
    EXPECT_LT(pings[pings.size() / 2], 0.100) << "the middle ping, in seconds";
    EXPECT_EQ(pieces.Receive(2.0).rfind("HTTP/1.1 200", 0), 0u);

    // Five bytes in their first second, far below the minimum: each is closed soon after it.
    int closed = 0;
    for (auto& t : trickling) {
        bool gone = false;
        t->Receive(std::max(0.05, 3.0 - SecondsSince(start)), &gone);
        closed += gone;
    }
    EXPECT_EQ(closed, 200);
    EXPECT_LT(SecondsSince(start), 3.5);
}

// A packed field that declares 16 MiB and holds two bytes is refused at the cost of those two bytes: the
// length it declares bounds the unpacked text, it reserves nothing.
TEST_F(DevServerTest, ADeclaredLengthReservesNoMemory) {
    std::string bytes("\x00\x00\x00\x01", 4);  // 16 MiB, little-endian
    bytes += codec::GzipCompress("76");
    net::HttpForm form;
    form.AddField("Mode", codec::Base64Encode(bytes));
    ASSERT_LT(form.data().size(), 100u);
    auto post = [&] {
        auto res = client_->Post("/ms1/Server77.aspx", form.data(), "application/x-www-form-urlencoded");
        return res ? res->status : 0;
    };
    ASSERT_EQ(post(), 400);  // and the server's threads are there

    ResetPeakResident();
    const int64_t before = PeakResidentKiB();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(post(), 400);
    EXPECT_LT(PeakResidentKiB() - before, 4 * 1024) << "KiB";
    EXPECT_EQ(Post({{"Mode", "76"}}), 200);
}

TEST_F(DevServerTest, ARequestMustArriveByItsDeadline) {
    server_.Stop();
    devserver::DevServer::Options options;
    options.requestDeadlineMs = 600;
    options.readTimeoutMs = 400;
    Start(options);
    // Every read comes well within the read timeout, yet the request as a whole never ends.
    RawConnection trickle(server_.port());
    ASSERT_TRUE(trickle.Send(PostHead("/ms1/Server77.aspx", "1000")));
    const auto start = Clock::now();
    bool closed = false;
    while (!closed && SecondsSince(start) < 5.0) {
        trickle.Send("a");
        trickle.Receive(0.1, &closed);
    }
    EXPECT_TRUE(closed);
    EXPECT_LT(SecondsSince(start), 3.0);
}

TEST_F(DevServerTest, AnUnacceptableDeclaredLengthIsRefusedBeforeTheBody) {
    RawConnection peer(server_.port());
    ASSERT_TRUE(peer.Send(PostHead("/ms1/Server77.aspx", "99999999999") + "Mode=7"));
    const auto start = Clock::now();
    bool closed = false;
    std::string reply = peer.Receive(3.0, &closed);
    EXPECT_EQ(reply.rfind("HTTP/1.1 413", 0), 0u) << reply;
    EXPECT_TRUE(closed);  // and the connection is dropped rather than read on
    EXPECT_LT(SecondsSince(start), 1.0);
}

TEST_F(DevServerTest, AccountRequestsComeOnlyFromTheDeviceThatOwnsTheAccount) {
    const int64_t a = Load("device-a");
    ASSERT_GT(a, 0);
    ASSERT_GT(Load("device-b"), a);
    const std::string no = std::to_string(a);
    auto& store = server_.store();

    // Mail deletion: only mails handed out, only by the owner.
    store.AddMail(a, R"({"title":"t"})");
    ASSERT_EQ(store.TakeMails(a).size(), 1u);
    const FieldList deleteBy[] = {
        {{"Mode", "25"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no}, {"UserID", "device-b"}},
        {{"Mode", "25"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no}},  // no device id at all
        {{"Mode", "25"}, {"Server", "0"}, {"Slot", "1"}, {"UserNo", no}, {"UserID", "device-a"}},  // another slot
    };
    for (const FieldList& fields : deleteBy) EXPECT_EQ(Post(fields), 403);
    EXPECT_EQ(store.CountMails(a), 1);
    EXPECT_EQ(Post({{"Mode", "25"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no}, {"UserID", "device-a"}}), 200);
    EXPECT_EQ(store.CountMails(a), 0);

    // The heartbeat hands the mails only to the owner.
    store.AddMail(a, R"({"title":"t"})");
    auto beat = [&](const std::string& device) {
        return Post({{"Mode", "1"}, {"Server", "0"}, {"Slot", "0"},
                     {"Data", R"({"userNo":)" + no + R"(,"userID":")" + device + R"(","requestMailList":true})"}});
    };
    EXPECT_EQ(beat("device-b"), 403);
    EXPECT_EQ(store.CountMails(a), 1);
    EXPECT_EQ(beat("device-a"), 200);

    // A load naming another device's account by its number.
    const std::string loadData = R"({"userID":"device-b"})";
    EXPECT_EQ(Post({{"Mode", "5"}, {"Request", ""}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no}, {"Data", loadData}}),
              403);
    std::string body;
    EXPECT_EQ(Post({{"Mode", "5"}, {"Request", ""}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no},
                    {"Data", R"({"userID":"device-a"})"}},
                   1, &body),
              200);
    EXPECT_NE(body.find(R"(\"no\":)" + no), std::string::npos) << body;

    // The transfer off a main server being merged (5 goes to 1).
    const int64_t moving = Load("device-a", 5);
    ASSERT_GT(moving, 0);
    const std::string movingNo = std::to_string(moving);
    EXPECT_EQ(Post({{"Mode", "100"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", movingNo}, {"UserID", "device-b"}}, 5),
              403);
    EXPECT_EQ(store.FindAccountByUserNo(moving)->mainServer, 5);
    EXPECT_EQ(Post({{"Mode", "100"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", movingNo}, {"UserID", "device-a"}}, 5),
              200);
    EXPECT_EQ(store.FindAccountByUserNo(moving)->mainServer, 1);
}

// A new account's record, read by the client's mine part: the first mine of each town works from the start
// (mines 1 and 4, one miner each), the others wait for the mine before them.
TEST_F(DevServerTest, ANewAccountsRecordOpensTheFirstMineOfEachTown) {
    std::string body;
    ASSERT_EQ(Post({{"Mode", "5"}, {"Request", ""}, {"Server", "0"}, {"Slot", "0"}, {"Data", R"({"userID":"device-a"})"}},
                   99, &body),
              200);
    SaveDataClass record;
    ASSERT_TRUE(codec::FromJsonText(body, record)) << body;
    ASSERT_TRUE(record._iceKingdomMineData.has_value());
    IceKingdomMineData mines;
    ASSERT_TRUE(mines.SetData(*record._iceKingdomMineData));
    for (int n = 1; n <= 6; ++n) {
        const bool first = n == 1 || n == 4;
        EXPECT_EQ(mines.GetMine(n)->IsOpenMine(), first) << "mine " << n;
        EXPECT_EQ(mines.GetMine(n)->GetAllocatedMinerCount(), first ? 1 : 0) << "mine " << n;
    }
}

TEST_F(DevServerTest, SavesOnlyIntoTheAccountThatOwnsThem) {
    // A new account's load hands out its number; the save must name the same account and device.
    const int64_t userNo = Load("device-a");
    EXPECT_GT(userNo, 0);

    auto save = [&](const std::string& owner, int64_t no, int slot) {
        SaveDataClass record;
        record._userSaveData = R"({"no":)" + std::to_string(no) + R"(,"userID":")" + owner + R"(","nickName":"Kim"})";
        return Post({{"Mode", "6"}, {"Server", "0"}, {"Slot", std::to_string(slot)}, {"UserNo", std::to_string(no)},
                     {"Data", codec::ToJsonText(record)}});
    };
    EXPECT_EQ(save("device-b", userNo, 0), 403);  // another device
    EXPECT_EQ(save("device-a", userNo + 1, 0), 403);  // another account number
    EXPECT_EQ(save("device-a", userNo, 1), 403);  // another slot
    EXPECT_EQ(save("device-a", userNo, 0), 200);
    std::string back;
    EXPECT_EQ(Post({{"Mode", "5"}, {"Request", ""}, {"Server", "0"}, {"Slot", "0"}, {"Data", R"({"userID":"device-a"})"}},
                   1, &back),
              200);
    EXPECT_NE(back.find("Kim"), std::string::npos);
}

// The save's body is read once, for the check and the record: a record that passes the check but holds a
// part of the wrong type is still refused whole, and the stored save stays.
TEST_F(DevServerTest, ASaveWhoseRecordCannotBeReadKeepsTheStoredOne) {
    const int64_t userNo = Load("device-a");
    ASSERT_GT(userNo, 0);
    const std::string no = std::to_string(userNo);
    const std::string profile = R"({\"no\":)" + no + R"(,\"userID\":\"device-a\",\"nickName\":\"Kim\"})";
    auto save = [&](const std::string& rest) {
        return Post({{"Mode", "6"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no},
                     {"Data", R"({"_userSaveData":")" + profile + "\"" + rest + "}"}});
    };
    ASSERT_EQ(save(R"(,"_questData":"kept")"), 200);
    EXPECT_EQ(save(R"(,"_questData":7)"), 400);
    EXPECT_EQ(save(R"(,"_questData":"lost"])"), 403) << "not JSON at all: no device to check";
    // A member the record does not know is still held to the request bounds.
    EXPECT_EQ(save(R"(,"_questData":"lost","_more":)" + std::string(70, '[') + std::string(70, ']')), 403);
    const std::string stored = server_.store().LoadSave(userNo).value_or("");
    EXPECT_NE(stored.find("kept"), std::string::npos);
    EXPECT_EQ(stored.find("lost"), std::string::npos);
}

// Every request's account check reads a cached account: a change of it (a new nickname by a save, its
// deletion) is seen by the very next request.
TEST_F(DevServerTest, TheAccountCheckSeesEachChangeOfTheAccountAtOnce) {
    const int64_t userNo = Load("device-a");
    ASSERT_GT(userNo, 0);
    const std::string no = std::to_string(userNo);
    auto save = [&](const std::string& nickname) {
        SaveDataClass record;
        record._userSaveData = R"({"no":)" + no + R"(,"userID":"device-a","nickName":")" + nickname + R"("})";
        return Post({{"Mode", "6"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no}, {"Data", codec::ToJsonText(record)}});
    };
    auto chat = [&](const std::string& message) {
        return Post({{"Mode", "102"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no},
                     {"Data", R"({"chatType":"Normal","language":"ko","message":")" + message + R"("})"},
                     {"UserID", "device-a"}});
    };
    ASSERT_EQ(save("Kim"), 200);
    ASSERT_EQ(chat("one"), 200);
    ASSERT_EQ(save("Lee"), 200);
    ASSERT_EQ(chat("two"), 200);
    std::string list;
    ASSERT_EQ(Post({{"Mode", "50"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no},
                    {"Data", R"({"userID":"device-a","communityLang":"ko","lastChatNo":0})"}},
                   1, &list),
              200);
    auto lines = nlohmann::json::parse(list)["chatList"];
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["userNickname"], "Kim");
    EXPECT_EQ(lines[1]["userNickname"], "Lee");

    const FieldList attendance = {{"Mode", "98"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no}, {"UserID", "device-a"}};
    EXPECT_EQ(Post(attendance), 200);
    EXPECT_EQ(Post({{"Mode", "105"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no}, {"UserID", "device-a"}}), 200);
    EXPECT_EQ(Post(attendance), 403);
}

// The texts every player is handed are bounded where they enter: a device id by the 32 characters the
// client makes, a nickname by the nickname windows' width of 114 (a letter 1, a Korean syllable 2). Beyond
// that the request is refused with 400 and nothing stored changes.
TEST_F(DevServerTest, DeviceIdsAndNicknamesBeyondTheirBoundsAreRefused) {
    auto& store = server_.store();
    const std::string longDevice(100 * 1024, 'd');
    auto load = [&](const std::string& device) {
        return Post({{"Mode", "5"}, {"Request", ""}, {"Server", "0"}, {"Slot", "0"}, {"Data", R"({"userID":")" + device + R"("})"}});
    };
    EXPECT_EQ(load(longDevice), 400);
    EXPECT_EQ(load(std::string(33, 'd')), 400);
    EXPECT_EQ(store.CountAccounts(1, longDevice), 0);
    EXPECT_EQ(store.CountAccounts(1, std::string(33, 'd')), 0);
    EXPECT_EQ(load(std::string(32, 'd')), 200);
    EXPECT_EQ(store.CountAccounts(1, std::string(32, 'd')), 1);
    // Named in the field or the body of any other request, the same.
    EXPECT_EQ(Post({{"Mode", "42"}, {"UserID", longDevice}}), 400);
    EXPECT_EQ(Post({{"Mode", "1"}, {"Server", "0"}, {"Slot", "0"}, {"Data", R"({"userNo":0,"userID":")" + longDevice + R"("})"}}),
              400);

    const int64_t userNo = Load("device-a");
    ASSERT_GT(userNo, 0);
    const std::string no = std::to_string(userNo);
    auto save = [&](const std::string& nickname) {
        SaveDataClass record;
        record._userSaveData = R"({"no":)" + no + R"(,"userID":"device-a","nickName":")" + nickname + R"("})";
        return Post({{"Mode", "6"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", no}, {"Data", codec::ToJsonText(record)}});
    };
    std::string korean57;
    for (int i = 0; i < 57; ++i) korean57 += "용";
    struct Case {
        std::string nickname;
        int status;
    };
    const Case cases[] = {
        {std::string(114, 'a'), 200}, {std::string(115, 'a'), 400}, {korean57, 200}, {korean57 + "용", 400},
        {std::string(100 * 1024, 'a'), 400}, {"Kim", 200}, {std::string(100 * 1024, 'b'), 400},
    };
    for (const Case& c : cases) EXPECT_EQ(save(c.nickname), c.status) << c.nickname.size() << " bytes";
    EXPECT_TRUE(store.FindAccountByUserNo(userNo)->nickname == "Kim");  // the last save that passed
    std::string back;
    ASSERT_EQ(Post({{"Mode", "5"}, {"Request", ""}, {"Server", "0"}, {"Slot", "0"}, {"Data", R"({"userID":"device-a"})"}}, 1,
                   &back),
              200);
    EXPECT_NE(back.find(R"(\"nickName\":\"Kim\")"), std::string::npos);
}

// A 22 KB request whose body unpacks to 16 MiB of "0,0,0,..." is refused at about what it sent: the
// account check reads what it needs of the body while it unpacks, and the read stops at the bounds of a
// request's JSON (some 100,000 values), so neither the 16 MiB text nor the 8 million values (some 290 MB)
// a full parse would build are ever held; nor is it unpacked for a request type that passes the check.
TEST_F(DevServerTest, ABodyThatUnfoldsToMillionsOfValuesIsRefusedEarly) {
    const int64_t owner = Load("device-a");
    ASSERT_GT(owner, 0);
    std::string zeros = "[";
    zeros.reserve(16u << 20);
    while (zeros.size() < (16u << 20) - 64) zeros += "0,";
    zeros += "0]";
    const std::string packed = ExtensionMethods::ToZip(zeros);
    zeros = std::string();
    ASSERT_LT(packed.size(), 40u * 1024);
    auto post = [&](const char* mode, const std::string& userNo) {
        net::HttpForm form;
        for (auto [k, v] : FieldList{{"Mode", mode}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", userNo}})
            form.AddField(k, ExtensionMethods::ToZip(v));
        form.AddField("Data", packed);
        auto res = client_->Post("/ms1/Server77.aspx", form.data(), "application/x-www-form-urlencoded");
        return res ? res->status : 0;
    };
    ASSERT_EQ(Post({{"Mode", "76"}}), 200);  // the threads are there before the peak is taken
    struct Case {
        const char* mode;
        std::string userNo;
    };
    // The save reads its device from the body (an account that exists, and one that does not), the
    // heartbeat its account, a family type without the "UserID" field its device; the connection probe
    // reads no account and passes the check.
    for (const Case& c : {Case{"6", std::to_string(owner)}, Case{"6", "999"}, Case{"1", "1"}, Case{"102", "1"},
                          Case{"76", "1"}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.userNo);
        AllocationPeak peak;
        const int status = post(c.mode, c.userNo);
        EXPECT_TRUE(status == 400 || status == 403) << status;
        EXPECT_LT(peak.RiseKiB(), 1024) << "KiB";
    }
    // The other fields are unpacked before the check; together they may hold no more than a few of the
    // client's would.
    net::HttpForm form;
    form.AddField("Mode", ExtensionMethods::ToZip("76"));
    form.AddField("Message", packed);
    AllocationPeak peak;
    auto res = client_->Post("/ms1/Server77.aspx", form.data(), "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    EXPECT_LT(peak.RiseKiB(), 1024) << "KiB";
    EXPECT_EQ(Post({{"Mode", "76"}}), 200);
}

// Connections that each send all of a large body but its last byte wait in the lobby, whether the body's
// length is declared (with or without waiting for "100 Continue") or it comes in chunks; what the lobby
// holds for them is bounded in all and per peer address (every test peer is 127.0.0.1): beyond it a new
// connection is refused at once with 503, and once they go the server serves again.
TEST_F(DevServerTest, WaitingBodiesAreBoundedInAllAndPerPeer) {
    struct Bounds {
        size_t all, perPeer;
    };
    const std::string mib = std::to_string(1u << 20);
    const std::string head = PostHead("/ms1/Server77.aspx", mib);
    const std::string expecting = head.substr(0, head.size() - 2) + "Expect: 100-continue\r\n\r\n";
    const std::string chunked =
        "POST /ms1/Server77.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
        fmt::format("{:x}\r\n", (1u << 20) - 1);  // one chunk, its data all but the last byte
    const std::string body((1u << 20) - 1, 'a');
    for (const std::string& framing : {head, expecting, chunked}) {
        for (const Bounds c : {Bounds{8u << 20, 64u << 20}, Bounds{64u << 20, 8u << 20}}) {
            SCOPED_TRACE(framing.substr(framing.find("\r\n\r\n") - 20, 20) + " " + std::to_string(c.all));
            server_.Stop();
            devserver::DevServer::Options options;
            options.maxRequestBytes = 1u << 20;
            options.maxWaitingBytes = c.all;
            options.maxWaitingBytesPerPeer = c.perPeer;
            Start(options);
            std::vector<std::unique_ptr<RawConnection>> peers;
            AllocationPeak peak;
            for (int i = 0; i < 128; ++i) {
                auto peer = std::make_unique<RawConnection>(server_.port());
                ASSERT_TRUE(peer->connected());
                if (peer->Send(framing)) peer->Send(body);
                peers.push_back(std::move(peer));
            }
            // What each peer was told, read until at most the bound's worth still wait (on a busy machine
            // the server's refusals may take a while to arrive).
            std::vector<std::string> told(peers.size());
            std::vector<bool> closed(peers.size(), false);
            int busy = 0, waiting = 0;
            for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);;) {
                busy = waiting = 0;
                for (size_t i = 0; i < peers.size(); ++i) {
                    if (!closed[i]) {
                        bool ended = false;
                        told[i] += peers[i]->Receive(0.001, &ended);
                        closed[i] = ended;
                    }
                    if (told[i].find(" 503 ") != std::string::npos) ++busy;
                    if (!closed[i]) ++waiting;
                }
                if ((waiting <= 8 && busy > 0) || std::chrono::steady_clock::now() > until) break;
            }
            // 128 bodies of 1 MiB, unbounded, held 128 MiB and more.
            EXPECT_LT(peak.RiseKiB(), 24 * 1024) << "KiB";
            EXPECT_LE(waiting, 8) << "no more than the bound's worth of bodies wait";
            EXPECT_GT(busy, 0) << "a new connection beyond the bound is told so";
            peers.clear();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_EQ(Post({{"Mode", "76"}}), 200);
        }
    }
}

// Bodies in chunks and bodies sent after "100 Continue" are served like any other (the lobby answers the
// Expect line once, itself); a transfer coding other than chunked is refused from the head.
TEST_F(DevServerTest, ChunkedAndContinuedBodiesAreServed) {
    net::HttpForm form;
    form.AddField("Mode", ExtensionMethods::ToZip("76"));
    const std::string& data = form.data();
    const std::string path = "POST /ms1/Server77.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const size_t half = data.size() / 2;
    struct Case {
        std::string head, body;
        const char* reply;
    };
    const Case cases[] = {
        {path + "Transfer-Encoding: chunked\r\n\r\n",
         fmt::format("{:x};x=1\r\n{}\r\n{:X}\r\n{}\r\n0\r\n\r\n", half, data.substr(0, half),
                     data.size() - half, data.substr(half)),
         "HTTP/1.1 200"},
        {path + "Content-Length: " + std::to_string(data.size()) + "\r\nExpect: 100-continue\r\n\r\n", data,
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200"},
        {path + "Transfer-Encoding: gzip, chunked\r\n\r\n", "", "HTTP/1.1 501"},
        {path + "Transfer-Encoding: chunked\r\n\r\n", "zz\r\n", "HTTP/1.1 400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head + c.body);
        RawConnection peer(server_.port());
        ASSERT_TRUE(peer.Send(c.head));
        std::string reply = peer.Receive(0.2);
        if (!c.body.empty()) {
            ASSERT_TRUE(peer.Send(c.body));
            reply += peer.Receive(0.5);
        }
        EXPECT_EQ(reply.rfind(c.reply, 0), 0u) << reply;
        EXPECT_EQ(reply.find("100 Continue", 30), std::string::npos) << "told once";
    }
}

// The raw bodies of requests are kept for LastBody only when the server is told to (the tests of what the
// client posts); otherwise a request, refused or not, leaves only its count.
TEST_F(DevServerTest, RequestBodiesOutliveTheirRequestsOnlyWhenAsked) {
    const std::string big(40 * 1024, 'x');
    EXPECT_EQ(Post({{"Mode", "25"}, {"Server", "0"}, {"Slot", "0"}, {"UserNo", "7"}, {"UserID", big}}), 400);
    EXPECT_EQ(Post({{"Mode", "76"}, {"Data", big}}), 200);
    EXPECT_EQ(server_.LastBody(25), "");
    EXPECT_EQ(server_.LastBody(76), "");
    EXPECT_EQ(server_.Count(25), 1);
    EXPECT_EQ(server_.Count(76), 1);

    server_.Stop();
    devserver::DevServer::Options options;
    options.keepLastBodies = true;
    Start(options);
    EXPECT_EQ(Post({{"Mode", "76"}, {"Data", "kept"}}), 200);
    EXPECT_NE(server_.LastBody(76), "");
}

// Lines one account adds are counted per period: beyond its count a request is answered 429 and stores
// nothing, while another account still gets through; and a channel keeps ten lines of one sender, so a
// flood cannot push everyone else out of the 30-line list.
TEST_F(DevServerTest, FloodsFromOneAccountAreAnswered429) {
    const int64_t a = Load("device-a"), b = Load("device-b");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    const std::string chat = R"({"chatType":0,"language":"KR","message":"hi"})";
    ASSERT_EQ(PostAs("device-b", b, 102, chat), 200);
    struct Case {
        int mode;
        std::string body;
        int allowed;  // in the period
        const char* table;
    };
    const Case cases[] = {
        {102, chat, 20, "chats"},
        {96, R"({"log":"x"})", 60, "logs"},
        {27, R"({"email":"a@b.c","contact":"help"})", 10, "contacts"},
        {7, R"({"eventType":0})", 60, "events"},
        {41, R"({"couponNo":"NOPE"})", 10, "coupon_tries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        for (int i = 0; i < c.allowed; ++i) ASSERT_EQ(PostAs("device-a", a, c.mode, c.body), 200) << i;
        const int64_t stored = Scalar(std::string("SELECT COUNT(*) FROM ") + c.table);
        EXPECT_EQ(PostAs("device-a", a, c.mode, c.body), 429);
        EXPECT_EQ(PostAs("device-a", a, c.mode, c.body), 429);
        EXPECT_EQ(Scalar(std::string("SELECT COUNT(*) FROM ") + c.table), stored) << "a refused line is not kept";
    }
    EXPECT_EQ(PostAs("device-b", b, 102, chat), 200) << "another account is not held back";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM chats WHERE userNo = " + std::to_string(a)), 10);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM chats WHERE userNo = " + std::to_string(b)), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM events WHERE userNo = " + std::to_string(a)), 5);
}

// What one account keeps of its log lines, contacts and coupon tries is bounded: at the bound, a new line
// takes the place of its oldest, and another account's lines stay.
TEST_F(DevServerTest, OneAccountKeepsItsNewestLinesOnly) {
    const int64_t a = Load("device-a"), b = Load("device-b");
    ASSERT_GT(b, 0);
    struct Case {
        int mode;
        const char* body;
        const char* table;
        const char* row;  // the values of a seeded row, after its user number
        int kept;
    };
    const Case cases[] = {
        {96, R"({"log":"new"})", "logs", "96, 'old', ''", 500},
        {27, R"({"email":"a@b.c","contact":"new"})", "contacts", "'a@b.c', 'old', ''", 20},
        {41, R"({"couponNo":"NEW"})", "coupon_tries", "'OLD', ''", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string table = c.table;
        const std::string columns = table == "logs" ? "(userNo, apiType, text, date)"
                                    : table == "contacts" ? "(userNo, email, contact, date)"
                                                          : "(userNo, couponNo, date)";
        for (int64_t who : {b, a})
            for (int i = 0; i < c.kept; ++i)
                Exec(fmt::format("INSERT INTO {} {} VALUES ({}, {})", table, columns, who, c.row));
        const int64_t oldest = Scalar(fmt::format("SELECT MIN(id) FROM {} WHERE userNo = {}", table, a));
        ASSERT_EQ(PostAs("device-a", a, c.mode, c.body), 200);
        EXPECT_EQ(Scalar(fmt::format("SELECT COUNT(*) FROM {} WHERE userNo = {}", table, a)), c.kept);
        EXPECT_EQ(Scalar(fmt::format("SELECT COUNT(*) FROM {} WHERE id = {}", table, oldest)), 0) << "the oldest went";
        EXPECT_EQ(Scalar(fmt::format("SELECT COUNT(*) FROM {} WHERE userNo = {}", table, b)), c.kept);
    }
}

// A guild battle search needs a ticket left today, and each counted win one spent: with none, nothing
// moves the standings or the guild's points.
TEST_F(DevServerTest, GuildBattleSearchAndWinNeedTheDaysTickets) {
    const int64_t a = Load("device-a"), b = Load("device-b");
    ASSERT_GT(a, 0);
    SaveDataClass record;
    record._userSaveData = R"({"no":)" + std::to_string(b) + R"(,"userID":"device-b","nickName":"Bea"})";
    ASSERT_EQ(PostAs("device-b", b, 6, codec::ToJsonText(record)), 200);
    Exec(fmt::format("INSERT INTO guilds (guildNo, mainServer, name, welcome, mark, joinManual, language, masterNo,"
                     " createTime) VALUES (1, 1, 'Ann''s', '', 0, 0, 0, {0}, '2026-01-01 00:00:00'),"
                     " (2, 1, 'Bea''s', '', 0, 0, 0, {1}, '2026-01-01 00:00:00')",
                     a, b));
    Exec(fmt::format("INSERT INTO guild_members (userNo, guildNo, joinTime) VALUES ({0}, 1, ''), ({1}, 2, '')", a, b));
    auto search = [&] {
        std::string body;
        const int status = PostAs("device-a", a, 9, R"({"battleType":0,"guildNo":1})", &body);
        return status == 200 ? nlohmann::json::parse(body, nullptr, false).value("pvpNo", 0) : -status;
    };
    auto win = [&](int pvpNo) { return PostAs("device-a", a, 11, R"({"guildNo":1,"pvpNo":)" + std::to_string(pvpNo) + "}"); };
    auto consume = [&] { return PostAs("device-a", a, 68); };

    const int first = search();
    ASSERT_GT(first, 0);
    EXPECT_EQ(win(first), 409) << "no ticket spent for it";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM guild_battle_standings"), 0);
    EXPECT_EQ(Scalar("SELECT point FROM guilds WHERE guildNo = 1"), 0);
    EXPECT_EQ(consume(), 200);
    EXPECT_EQ(win(first), 200);
    EXPECT_EQ(Scalar("SELECT wins FROM guild_battle_standings WHERE guildNo = 1"), 1);

    const int second = search();
    ASSERT_GT(second, 0);
    EXPECT_EQ(win(second), 409) << "one ticket, one win";
    EXPECT_EQ(Scalar("SELECT wins FROM guild_battle_standings WHERE guildNo = 1"), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(consume(), 200);
    EXPECT_EQ(consume(), 409) << "five a day";
    EXPECT_EQ(search(), -409);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM guild_battle_matches"), 2) << "the refused search handed out no match";
}

// Island fights and captures take what the phone pays for: a guardian fight a ticket (free, then bought),
// a capture a guardian fight on that island, a second leave of the season the cancel ticket; a refused one
// stores nothing.
TEST_F(DevServerTest, IslandFightsAndCapturesNeedWhatThePhonePays) {
    const int64_t a = Load("device-a");
    ASSERT_GT(a, 0);
    auto fight = [&] {
        std::string body;
        const int status = PostAs("device-a", a, 79, R"({"level":1})", &body);
        if (status != 200) return status;
        return nlohmann::json::parse(body, nullptr, false).value("usedPurchasedTicket", false) ? 2 : 1;
    };
    const std::string holders = "SELECT COUNT(*) FROM island_holders";

    EXPECT_EQ(PostAs("device-a", a, 81, R"({"level":1})"), 409) << "no guardian fought";
    EXPECT_EQ(Scalar(holders), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM island_shields"), 0) << "nor the free shield";

    for (int i = 0; i < 3; ++i) EXPECT_EQ(fight(), 1) << "free ticket " << i;
    EXPECT_EQ(fight(), 409) << "no free ticket left and none bought";
    Exec(fmt::format("INSERT INTO billings (userNo, productID, market, verified, date) VALUES"
                     " ({}, 'resourceislandticket', 0, 1, '')",
                     a));
    ASSERT_EQ(PostAs("device-a", a, 84, R"({"ticketType":"Battle","purchased":true,"increaseCount":3})"), 200);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fight(), 2) << "bought ticket " << i;
    EXPECT_EQ(fight(), 409) << "the bought ones are spent";
    EXPECT_EQ(Scalar("SELECT count FROM island_tickets WHERE userNo = " + std::to_string(a)), 0);

    EXPECT_EQ(PostAs("device-a", a, 81, R"({"level":2})"), 409) << "the fight was on another island";
    EXPECT_EQ(PostAs("device-a", a, 81, R"({"level":1})"), 200);
    EXPECT_EQ(Scalar(holders), 1);

    auto toggle = [&] {
        std::string body;
        const int status = PostAs("device-a", a, 80, "", &body);
        return status == 200 ? nlohmann::json::parse(body, nullptr, false).value("participant", false) : false;
    };
    EXPECT_TRUE(toggle());
    EXPECT_FALSE(toggle());  // left with the season's free cancel ticket
    EXPECT_TRUE(toggle());
    EXPECT_EQ(PostAs("device-a", a, 80), 409) << "a second leave without a cancel ticket";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM island_participants"), 1);
}

// Bought island tickets are added only as the store's offer gives them (3 battle tickets, 2 cancel
// tickets), each verified purchase of that product once; anything else is refused and adds nothing.
TEST_F(DevServerTest, BoughtIslandTicketsNeedTheirPurchase) {
    const int64_t a = Load("device-a"), b = Load("device-b");
    ASSERT_GT(b, 0);
    Exec(fmt::format("INSERT INTO billings (userNo, productID, market, verified, date) VALUES"
                     " ({0}, 'resourceislandticket', 0, 1, ''), ({0}, 'islandparticipantcancelticket', 0, 0, ''),"
                     " ({1}, 'islandparticipantcancelticket', 0, 1, '')",
                     a, b));
    auto add = [&](const char* type, bool purchased, int count) {
        return PostAs("device-a", a, 84,
                      fmt::format(R"({{"ticketType":"{}","purchased":{},"increaseCount":{}}})", type, purchased, count));
    };
    const std::string kept = "SELECT COALESCE(SUM(count), 0) FROM island_tickets";
    struct Case {
        const char* type;
        bool purchased;
        int count;
        int status;
    };
    for (const Case c : {Case{"Battle", true, 1, 400}, Case{"Battle", true, 999, 400}, Case{"Battle", false, 3, 400},
                         Case{"Battle", true, 2, 400}, Case{"Participant", true, 3, 400},
                         Case{"Participant", true, 2, 409}}) {  // its purchase never verified; b's is b's
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.count));
        EXPECT_EQ(add(c.type, c.purchased, c.count), c.status);
        EXPECT_EQ(Scalar(kept), 0);
    }
    EXPECT_EQ(add("Battle", true, 3), 200);
    EXPECT_EQ(add("Battle", true, 3), 409) << "one purchase, one addition";
    EXPECT_EQ(Scalar("SELECT count FROM island_tickets WHERE ticketType = 0 AND purchased = 1 AND userNo = " +
                     std::to_string(a)),
              3);
    EXPECT_EQ(Scalar(kept), 3);
}

// The daily package's reward is due only to an account whose purchase of such a package was verified.
TEST_F(DevServerTest, TheDailyPackageIsDueOnlyToItsBuyer) {
    const int64_t a = Load("device-a");
    ASSERT_GT(a, 0);
    const std::string lite = R"({"userID":"device-a","packageType":1})", other = R"({"userID":"device-a","packageType":0})";
    EXPECT_EQ(PostAs("device-a", a, 28, lite), 403);
    EXPECT_EQ(PostAs("device-a", a, 28, other), 403);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM daily_packages"), 0);
    Exec(fmt::format("INSERT INTO billings (userNo, productID, market, verified, date) VALUES"
                     " ({0}, 'litedailyjewelpackage', 0, 0, ''), ({0}, 'starterpackage1', 0, 1, '')",
                     a));
    EXPECT_EQ(PostAs("device-a", a, 28, lite), 403) << "a billing that never passed its check";
    std::string body;
    EXPECT_EQ(PostAs("device-a", a, 28, other, &body), 200);
    EXPECT_EQ(nlohmann::json::parse(body, nullptr, false).value("needToSendReward", false), true);
}

// An update of the cleared stages of other players' armies with a good entry and a bad one is refused
// whole: the good entry stays as it was.
TEST_F(DevServerTest, ARefusedClearedStageUpdateChangesNothing) {
    const int64_t a = Load("device-a"), b = Load("device-b"), c = Load("device-c");
    ASSERT_GT(c, 0);
    Exec(fmt::format("INSERT INTO army_lists (userNo, slot, otherNo, clearedStageCount) VALUES ({0}, 0, {1}, 3),"
                     " ({0}, 1, {2}, 4)",
                     a, b, c));
    const std::string bad = fmt::format(R"({{"otherUsers":[{{"userNo":{0},"clearedStage":9}},{{"userNo":{1},"clearedStage":-1}}]}})", b, c);
    EXPECT_EQ(PostAs("device-a", a, 38, bad), 400);
    EXPECT_EQ(Scalar(fmt::format("SELECT clearedStageCount FROM army_lists WHERE otherNo = {}", b)), 3);
    const std::string good = fmt::format(R"({{"otherUsers":[{{"userNo":{0},"clearedStage":9}}]}})", b);
    EXPECT_EQ(PostAs("device-a", a, 38, good), 200);
    EXPECT_EQ(Scalar(fmt::format("SELECT clearedStageCount FROM army_lists WHERE otherNo = {}", b)), 9);
}

}  // namespace

