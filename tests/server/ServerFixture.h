#pragma once
// A fresh engine, settings store and local game server for every test of the server client.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "DevServer.h"
#include "RunUntil.h"
#include "battle/GameManager.h"
#include "core/DeploymentConfig.h"
#include "core/Global.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/SaveDataClass.h"
#include "server/StartupRequests.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "server/WebServerManager.h"
#include "ui/Toast.h"

// Records every reply it gets.
struct Recorder : iWWWResult {
    struct Call {
        eServerAPIType apiType;
        eServerResult result;
        std::any data;
    };
    std::vector<Call> calls;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override {
        calls.push_back({apiType, result, data});
    }
    std::string Text(size_t i = 0) const { return WWWText(calls.at(i).data); }
};

class ServerFixture : public ::testing::Test {
protected:
    static constexpr const char* kGamesServiceKey = "test-games-service-key";  // the server's and the tests'

    void SetUp() override {
        engine::Engine::Reset();
        engine::Settings::OpenInMemory();
        net::Reachability::SetReachable(true);
        net::HttpClient::SetTimeoutMs(WWWManager::REQUEST_TIMEOUT_MS);
        GameManager::inited = false;
        SystemPopupManager::isShow = false;
        WebServerManager::waitForCheckDelay = 0.0f;
        DataManager::Instance()->userData.reset();
        DataManager::Instance()->savedDataResult = eServerResult::NONE;
        Global::LATEST_VERSION = Version(1, 0, 0);
        Global::PACKAGE.clear();  // taken from this fixture's configuration on the first request

        std::string error;
        devserver::DevServer::Options options;
        options.keepLastBodies = true;  // the form tests read what was posted
        options.gamesServiceKey = kGamesServiceKey;
        ASSERT_TRUE(server.Start(options, &error)) << error;
        UseServer(server);
        DataManager::server = 0;
        DataManager::slot = 0;
        DataManager::settedMainServer = 1;
        ASSERT_TRUE(DataManager::SetServerURL(server.GameServerBase(1), true, false));
        WebServerManager::waitForCheckDelay = 0.0f;
    }

    void TearDown() override {
        engine::Engine::Reset();  // drops the routines before the server goes
        net::HttpClient::SetTimeoutMs(WWWManager::REQUEST_TIMEOUT_MS);
        GameManager::inited = false;
        SystemPopupManager::isShow = false;
        DataManager::DEFAULT_SERVER_URL.clear();
        DataManager::URL.clear();
        DeploymentConfig::Reset();
    }

    // The configuration names this server's bootstrap page and allows only loopback hosts.
    static void UseServer(const devserver::DevServer& s) {
        ASSERT_TRUE(DeploymentConfig::LoadFromText(R"({"bootstrapServerUrl":")" + s.BaseUrl() +
                                                   R"(","allowedHosts":["127.0.0.1"],"packageId":"dev.test",)"
                                                   R"("currentEditionPackageId":"dev.test"})"));
    }

    static bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        return testserver::RunUntil(done, seconds);
    }
    static bool Wait(const Recorder& r, size_t calls = 1, double seconds = 10.0) {
        return RunUntil([&] { return r.calls.size() >= calls; }, seconds);
    }

    // A player state whose profile carries the account of the load reply.
    void MakePlayer(int userNo) {
        DataManager::Instance()->Init();
        DataManager::Instance()->userData->userSaveData.no = userNo;
    }

    // Loads (creating) the account of this device on the current server and slot; returns its number.
    int LoadAccount() {
        Recorder r;
        RequestUserDataClass request;
        request.userID = DataManager::GetUserID();
        www()->CallServerAPI(&r, eServerAPIType::LoadUserData, request.ToJson());
        EXPECT_TRUE(Wait(r));
        const auto* record = WWWRecord<SaveDataClass>(r.calls.at(0).data);
        if (!record || !record->_userSaveData) return 0;
        auto profile = nlohmann::json::parse(*record->_userSaveData, nullptr, false);
        return profile.is_object() && profile.contains("no") ? profile["no"].get<int>() : 0;
    }

    static devserver::Fault Fault(devserver::FaultKind kind, int arg = 0) {
        devserver::Fault f;
        f.kind = kind;
        if (kind == devserver::FaultKind::Delay) f.delayMs = arg;
        if (kind == devserver::FaultKind::ErrorStatus) f.status = arg;
        return f;
    }

    WWWManager* www() { return WWWManager::Instance(); }

    devserver::DevServer server;
};
