// The game against a server that fails: what the player did is never lost. A save the server does not
// store stays on the device and goes again (by the timer, at the next launch before the load); heartbeats
// that keep failing in play bring the connection popup; the quit's save holds a battle won just before it;
// a text from outside with ill-formed UTF-8 is saved.
#include "codec/Json.h"
#include "core/GameOption.h"
#include "e2e/LaunchFixture.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "player/UnsentSave.h"
#include "server/SaveDataClass.h"
#include "server/SystemPopupManager.h"
#include "social/MailData.h"
#include "ui/Toast.h"
#include "widgets/Label.h"

namespace {

constexpr int kCheckConnect = static_cast<int>(eServerAPIType::CheckConnect);
constexpr int kSave = static_cast<int>(eServerAPIType::SaveUserData);
constexpr int kJustCheckConnect = static_cast<int>(eServerAPIType::JustCheckConnect);

devserver::Fault Fault(devserver::FaultKind kind, int delayMs = 0) {
    devserver::Fault f;
    f.kind = kind;
    f.delayMs = delayMs;
    return f;
}

}  // namespace

class ServerFailuresRoad : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        wallLimitSeconds = 60;
    }

    // The server's stored record as another player's state (profile, heroes, runes).
    std::unique_ptr<UserData> Stored(int userNo) {
        const auto text = server.store().LoadSave(userNo);
        SaveDataClass record;
        if (!text || !codec::FromJsonText(*text, record)) return nullptr;
        return std::make_unique<UserData>(record);
    }
    static bool Kept() { return engine::Settings::HasKey(UnsentSave::Key()); }
    static std::string ToastText() {
        const widgets::Label* label = Toast::Instance()->normalLabel.get();
        return label ? label->text() : std::string();
    }
    // Waits for the answer of a save started now (the timer's own kind of save).
    bool SaveNow() {
        data()->ForceSaveData(true, false, false);
        return PlayUntil([] { return data()->savedDataResult != eServerResult::NONE; }, 30, 0.1);
    }
};

// Every save fails in one of the ways a server fails; the game is quit and launched again once the server
// is good: the kept record goes first and the launch loads it, with the jewels earned in the failed run.
TEST_F(ServerFailuresRoad, FailedSavesAreKeptAndStoredAtTheNextLaunchWithNothingLost) {
    struct Case {
        const char* name;
        devserver::FaultKind fault;
    };
    const Case cases[] = {{"500", devserver::FaultKind::ErrorStatus},
                          {"garbage 200", devserver::FaultKind::Garbage},
                          {"cut short", devserver::FaultKind::Truncate}};
    int64_t jewels = 0;
    int userNo = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchToGame();
        if (userNo == 0) userNo = user()->GetUserNo();
        ASSERT_EQ(user()->GetUserNo(), userNo);
        if (jewels != 0) {
            EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels);
        }
        EXPECT_FALSE(Kept());

        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the texts are their keys
        server.SetFault(kSave, Fault(c.fault));
        data()->UpdateAsset(eAssetType::Jewel, 500);
        jewels = data()->GetAssetAmount(eAssetType::Jewel);
        ASSERT_TRUE(SaveNow());
        EXPECT_EQ(data()->savedDataResult, eServerResult::ERROR);
        EXPECT_EQ(ToastText(), "게임을 저장하지 못했습니다.\n인터넷 연결을 확인하세요.");  // the player is told
        EXPECT_TRUE(Kept());
        // The save timer's next save fails too, and so does the quit's.
        ASSERT_TRUE(run->Play(35)) << run->failure();
        EXPECT_FALSE(run->Quit());
        EXPECT_EQ(run->failure(), "quit without a stored save");
        EXPECT_TRUE(Kept());

        server.ClearFaults();
        const int64_t saves = server.Count(kSave);
        LaunchToGame();
        EXPECT_GE(server.Count(kSave), saves + 1);  // the kept record went before the load
        EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels);
        EXPECT_FALSE(Kept());
        const auto stored = Stored(userNo);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->GetAssetAmount(eAssetType::Jewel), jewels);
        ASSERT_TRUE(run->Quit()) << run->failure();
    }
}

// The server goes away in play (each post meets a closed port): the save and the quit's save fail and
// stay on the device; the server back on its port, the next launch stores and loads them.
TEST_F(ServerFailuresRoad, SavesToAServerThatWentAwayAreStoredWhenItIsBack) {
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    const std::string hostPort = server.HostPort();
    data()->UpdateAsset(eAssetType::Jewel, 600);
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    server.Stop();
    ASSERT_TRUE(SaveNow());
    EXPECT_EQ(data()->savedDataResult, eServerResult::ERROR);
    EXPECT_FALSE(run->Quit());
    EXPECT_TRUE(Kept());

    devserver::DevServer::Options options;
    options.dataFolder = (root / "server").string();
    options.port = std::stoi(hostPort.substr(hostPort.rfind(':') + 1));
    std::string error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
    LaunchToGame();
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels);
    EXPECT_FALSE(Kept());
    ASSERT_TRUE(Stored(userNo));
    EXPECT_EQ(Stored(userNo)->GetAssetAmount(eAssetType::Jewel), jewels);
}

// The server stays unable to store at the next launch but still loads: the launch plays on from the kept
// record, not from the server's older one, and the first save that is stored drops the copy.
TEST_F(ServerFailuresRoad, ALaunchWhoseResendFailsPlaysOnFromTheKeptRecord) {
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    ASSERT_TRUE(run->Quit()) << run->failure();
    LaunchToGame();
    server.SetFault(kSave, Fault(devserver::FaultKind::ErrorStatus));
    data()->UpdateAsset(eAssetType::Jewel, 700);
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    EXPECT_FALSE(run->Quit());
    ASSERT_TRUE(Stored(userNo));
    EXPECT_LT(Stored(userNo)->GetAssetAmount(eAssetType::Jewel), jewels);

    LaunchToGame();
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels);
    EXPECT_TRUE(Kept());
    server.ClearFaults();
    ASSERT_TRUE(SaveNow());
    EXPECT_EQ(data()->savedDataResult, eServerResult::OK);
    EXPECT_FALSE(Kept());
    EXPECT_EQ(Stored(userNo)->GetAssetAmount(eAssetType::Jewel), jewels);
}

// A record kept on the device loses to a newer one on the server (the account played elsewhere since).
TEST_F(ServerFailuresRoad, AKeptRecordOlderThanTheServersIsDropped) {
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    ASSERT_TRUE(SaveNow());
    const std::string kept = codec::ToJsonText(UnsentSave::Take());  // a copy of an earlier moment
    data()->UpdateAsset(eAssetType::Jewel, 900);
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    ASSERT_TRUE(run->Play(2)) << run->failure();
    ASSERT_TRUE(run->Quit()) << run->failure();
    UnsentSave::Keep(kept);

    server.SetFault(kSave, Fault(devserver::FaultKind::ErrorStatus));  // the old copy is not stored either
    LaunchToGame();
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels);
    server.ClearFaults();
    EXPECT_EQ(Stored(userNo)->GetAssetAmount(eAssetType::Jewel), jewels);
}

// Only the heartbeat fails in play: after five failures in a row the connection popup opens and stops
// the game (the run ends there); what was played stays on the device and loads at the next launch.
TEST_F(ServerFailuresRoad, HeartbeatsThatKeepFailingInPlayOpenTheConnectionPopup) {
    LaunchToGame();
    const int64_t beats = server.Count(kCheckConnect);
    server.SetFault(kCheckConnect, Fault(devserver::FaultKind::ErrorStatus));
    data()->UpdateAsset(eAssetType::Jewel, 300);
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    EXPECT_FALSE(run->Play(120));
    EXPECT_NE(run->failure().find("stopped: system popup RetryConnectToServer"), std::string::npos) << run->failure();
    EXPECT_EQ(server.Count(kCheckConnect), beats + 5);
    EXPECT_TRUE(Kept());  // the save behind the popup may not go out: the state stays on the device

    server.ClearFaults();
    LaunchToGame();
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels);
    EXPECT_FALSE(Kept());
}

// A stage battle won in the same game second as the quit: the quit's save holds the stage as cleared,
// and the next launch counts it as the best.
TEST_F(ServerFailuresRoad, TheQuitsSaveHoldsABattleWonInTheSameSecond) {
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    auto winTheStage = [&] {
        EXPECT_TRUE(BackOnTheLadder()) << run->failure();
        WeakenTheEnemies();
        EXPECT_TRUE(PlayUntil([] { return game()->finishedBattle && game()->battleResult == eBattleResult::Win; }, 30,
                              1.0 / 60))
            << run->failure();
    };
    winTheStage();  // stage 1
    winTheStage();  // stage 2
    const int won = game()->currentStage;
    ASSERT_EQ(won, 2);
    ASSERT_EQ(user()->GetClearedMaxStageLevel(eStageMode::Forest), 1);  // the step up comes 2 s later
    ASSERT_TRUE(run->Quit()) << run->failure();
    ASSERT_TRUE(Stored(userNo));
    EXPECT_EQ(Stored(userNo)->userSaveData.maxStageLevel, 2);

    LaunchToGame();
    EXPECT_EQ(user()->GetClearedMaxStageLevel(eStageMode::Forest), 2);
}

// An earlier save's upload still on its way when the game quits answers before the quit's own: the quit
// waits for its own record, which holds what changed after the earlier one was taken.
TEST_F(ServerFailuresRoad, TheQuitWaitsForItsOwnRecordNotAnEarlierUpload) {
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    server.SetFault(kJustCheckConnect, Fault(devserver::FaultKind::Delay, 600));
    server.SetFault(kSave, Fault(devserver::FaultKind::Delay, 200));
    const int64_t taken = WWWManager::Instance()->saveRecordsTaken;
    data()->ForceSaveData(true, false, false);
    ASSERT_TRUE(PlayUntil([&] { return WWWManager::Instance()->saveRecordsTaken > taken; }, 10, 0.05));
    data()->UpdateAsset(eAssetType::Jewel, 400);  // after the earlier record was taken
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    ASSERT_TRUE(run->Quit()) << run->failure();
    EXPECT_EQ(WWWManager::Instance()->saveRecordsTaken, taken + 2);
    ASSERT_TRUE(Stored(userNo));
    EXPECT_EQ(Stored(userNo)->GetAssetAmount(eAssetType::Jewel), jewels);
}

// A mail whose title came from outside with ill-formed UTF-8 is saved and loads with the replacement
// character; a text that reached the mail list past that check does not stop the save either.
TEST_F(ServerFailuresRoad, AnIllFormedTextFromOutsideIsSaved) {
    LaunchToGame();
    MailInfo outside;
    outside.title = "보상\xFF\xC3";
    user()->AddMail(outside, 7);
    MailInfo past;
    past.title = "x";
    user()->AddMail(past, 7);
    user()->mailData.mailList.back().title = "x\xE2\x82";
    ASSERT_TRUE(SaveNow());
    EXPECT_EQ(data()->savedDataResult, eServerResult::OK);
    ASSERT_TRUE(run->Quit()) << run->failure();

    LaunchToGame();
    std::vector<std::string> titles;
    for (const MailInfo& m : user()->mailData.mailList) titles.push_back(m.title);
    EXPECT_NE(std::find(titles.begin(), titles.end(), "보상\xEF\xBF\xBD\xEF\xBF\xBD"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "x\xEF\xBF\xBD"), titles.end());
}
