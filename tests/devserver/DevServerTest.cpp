#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "codec/Base64.h"
#include "core/ExtensionMethods.h"
#include "net/HttpForm.h"
#include "server/SaveDataClass.h"

namespace {

// The server side on its own, spoken to directly: what the client tests cannot reach.
class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        devserver::DevServer::Options options;
        options.maxRequestBytes = 64 * 1024;
        ASSERT_TRUE(server_.Start(options, &error_)) << error_;
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_.port());
        client_->set_read_timeout(5, 0);
    }

    // Posts packed fields to the game-server page of main server 1.
    httplib::Result Post(std::initializer_list<std::pair<const char*, std::string>> fields) {
        net::HttpForm form;
        for (auto& [k, v] : fields) form.AddField(k, ExtensionMethods::ToZip(v));
        return client_->Post("/ms1/Server77.aspx", form.data(), "application/x-www-form-urlencoded");
    }

    std::string Load(const std::string& userID, int slot) {
        auto res = Post({{"Mode", "5"}, {"Request", ""}, {"Server", "0"}, {"Slot", std::to_string(slot)},
                         {"Data", R"({"userID":")" + userID + R"("})"}});
        EXPECT_TRUE(res && res->status == 200);
        return res ? ExtensionMethods::ToUnZip(res->body).value_or("") : "";
    }

    devserver::DevServer server_;
    std::unique_ptr<httplib::Client> client_;
    std::string error_;
};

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
    EXPECT_EQ(declared->status, 400);
}

TEST_F(DevServerTest, SavesOnlyIntoTheAccountThatOwnsThem) {
    // A new account's load hands out its number; the save must name the same account and device.
    SaveDataClass fresh;
    ASSERT_TRUE(codec::FromJsonText(Load("device-a", 0), fresh));
    auto profile = nlohmann::json::parse(fresh._userSaveData.value_or("{}"));
    int userNo = profile["no"];
    EXPECT_GT(userNo, 0);
    EXPECT_EQ(profile["userID"], "device-a");

    auto save = [&](const std::string& owner, int no, int slot) {
        SaveDataClass record;
        record._userSaveData = R"({"no":)" + std::to_string(no) + R"(,"userID":")" + owner + R"(","nickName":"Kim"})";
        auto res = Post({{"Mode", "6"}, {"Server", "0"}, {"Slot", std::to_string(slot)}, {"UserNo", std::to_string(no)},
                         {"Data", codec::ToJsonText(record)}});
        return res ? res->status : 0;
    };
    EXPECT_EQ(save("device-b", userNo, 0), 403);  // another device
    EXPECT_EQ(save("device-a", userNo + 1, 0), 403);  // another account number
    EXPECT_EQ(save("device-a", userNo, 1), 403);  // another slot
    EXPECT_EQ(save("device-a", userNo, 0), 200);
    SaveDataClass back;
    ASSERT_TRUE(codec::FromJsonText(Load("device-a", 0), back));
    EXPECT_NE(back._userSaveData->find("Kim"), std::string::npos);
}

}  // namespace
