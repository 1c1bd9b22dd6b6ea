// What the player state sends to the game server: the public stage-clear event and the PvP standing.
#include "DevServer.h"
#include "PlayerFixture.h"
#include "core/DeploymentConfig.h"
#include "server/RunUntil.h"

using testserver::RunUntil;

class PlayerServer : public PlayerTest {
protected:
    // The server has to be running before the other steps, because both the configuration text and
    // the game server address are built from what it reports. A failed ASSERT here ends the set-up
    // and keeps the test body from running.
    void SetUp() override {
        PlayerTest::SetUp();
        net::Reachability::SetReachable(true);
        std::string error;
        ASSERT_TRUE(server.Start(devserver::DevServer::Options{}, &error)) << error;
        ASSERT_TRUE(DeploymentConfig::LoadFromText(R"({"bootstrapServerUrl":")" + server.BaseUrl() +
                                                   R"(","allowedHosts":["127.0.0.1"]})"));
        ASSERT_TRUE(DataManager::SetServerURL(server.GameServerBase(1), true, false));
    }
    void TearDown() override {
        engine::Engine::Reset();  // drops the requests' routines before the server goes
        // These addresses and the configuration are static, so without clearing them the next test
        // would start with the address of a server that is gone.
        DataManager::DEFAULT_SERVER_URL.clear();
        DataManager::URL.clear();
        DeploymentConfig::Reset();
        PlayerTest::TearDown();
    }
    int64_t Events() const { return server.Count(static_cast<int>(eServerAPIType::SendEventInfo)); }

    devserver::DevServer server;
};

TEST_F(PlayerServer, StageClearEventForNewForestMarksOfTwenty) {
    const struct {
        eStageMode mode;
        int stage;
        int64_t events;  // sent so far
    } steps[] = {
        {eStageMode::Forest, 10, 0},      // not a multiple of 20
        {eStageMode::Forest, 20, 1},
        {eStageMode::Forest, 40, 2},
        {eStageMode::Forest, 40, 2},      // already the best stage
        {eStageMode::IceKingdom, 60, 2},  // other modes send nothing
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.stage);
        game->currentStageMode = s.mode;
        user->SetClearedStageLevel(s.stage);
        // The wait ends at once when the expected number is already reached, so the steps that
        // should send nothing pass here in any case. The extra frames after the loop give a
        // surplus event time to arrive, and the exact count then exposes it.
        ASSERT_TRUE(RunUntil([&] { return Events() >= s.events; }));
    }
    engine::Engine::RunFrames(30);
    EXPECT_EQ(Events(), 2);
}

TEST_F(PlayerServer, PvPStandingIsReplacedOnlyByAGoodReply) {
    save->SetRating(ePvPType::Normal, 1500);
    server.SetFault(static_cast<int>(eServerAPIType::GetMyPvPInfo), [] {
        devserver::Fault f;
        f.kind = devserver::FaultKind::ErrorStatus;
        return f;
    }());
    const auto count = [&] { return server.Count(static_cast<int>(eServerAPIType::GetMyPvPInfo)); };
    save->UpdateMyPvPInfo();
    ASSERT_TRUE(RunUntil([&] { return count() >= 1; }));
    // The server counts the request when it arrives; these frames let the error reply travel back
    // and be handled before the rating is read.
    engine::Engine::RunFrames(30);
    EXPECT_EQ(save->GetRating(ePvPType::Normal), 1500);

    MyPvPInfoClass reply;
    reply.rating[0] = 1720;
    reply.totalBattleWin = 4;
    // The same reply is handed in three times: first with a failed result, then under another
    // request type, and last with both right. Only the last may move the rating from 1500 to 1720.
    save->OnResult(eServerAPIType::GetMyPvPInfo, eServerResult::ERROR, std::any(reply));
    save->OnResult(eServerAPIType::GetRefreshMyPvPInfo, eServerResult::OK, std::any(reply));
    EXPECT_EQ(save->GetRating(ePvPType::Normal), 1500);
    save->OnResult(eServerAPIType::GetMyPvPInfo, eServerResult::OK, std::any(reply));
    EXPECT_EQ(save->GetRating(ePvPType::Normal), 1720);
    EXPECT_EQ(save->myPvPInfo.totalBattleWin, 4);
}
