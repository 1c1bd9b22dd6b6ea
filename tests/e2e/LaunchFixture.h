#pragma once
// One device against one local game server on loopback, launched as often as a test likes: each launch is
// a new process of the same device (nothing of the previous one is left but the data folder), run to the
// loaded game by the headless loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "DevServer.h"
#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "combat/Unit.h"
#include "core/DeploymentConfig.h"
#include "core/MainMenu.h"
#include "widgets/Button.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "phone/GamesService.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/GuideManager.h"
#include "scenes/HeadlessRun.h"
#include "server/WWWManager.h"
#include "server/iWWWResult.h"
#include "store/AttendanceReward.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"
#include "widgets/Finger.h"
#include "widgets/ScrollView.h"
#include "widgets/UICamera.h"
#include "support/PlatformReset.h"

class LaunchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "client");
        std::filesystem::create_directories(root / "server");
        devserver::DevServer::Options options;
        options.dataFolder = (root / "server").string();
        options.gamesServiceKey = DeploymentConfig::Get().gamesServiceKey;  // the stand-in service's, as the app's
        std::string error;
        ASSERT_TRUE(server.Start(options, &error)) << error;
    }
    void TearDown() override {
        HeadlessRun::ForgetPreviousLaunch();  // routines and requests go before the server does
        server.Stop();
        devserver::DevServer::SetClockOffset(0);
        testsupport::ResetPlatform();
        DeploymentConfig::Reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // A new process of the same device: nothing of the previous launch is left but the data folder.
    void NewProcess() {
        HeadlessRun::ForgetPreviousLaunch();
        auto unconfirmed = phone::PlatformStore::PendingPurchases();  // held by the store, not the app
        testsupport::ResetPlatform();
        phone::PlatformStore::HoldPending(std::move(unconfirmed));
        DeploymentConfig::Reset();
        const std::string client = (root / device).string();
        std::filesystem::create_directories(client);
        engine::Application::SetPersistentDataPath(client);
        ASSERT_TRUE(engine::Settings::OpenFile(client));
        engine::Application::SetIdentifier(DeploymentConfig::Get().packageId);
        if (!gamesPlayer.empty()) phone::GamesService::SetPlayer(gamesPlayer, gamesPlayer);
    }

    // Launches and steps to the loaded game.
    void LaunchToGame() {
        Launch();
        ASSERT_TRUE(run->RunToLoadedGame()) << run->failure() << "\n" << log;
        ASSERT_TRUE(user());
        EXPECT_EQ(user()->initLoadUserDataResult, eLoadingDataResult::Done);
        EXPECT_TRUE(GameManager::inited);
        // A new player's guide dialogue holds the game at the first stage's start; the run pages through it.
        for (int i = 0; i < 200 && (!GameManager::allInited || GuideManager::IsShow()); ++i)
            ASSERT_TRUE(run->Play(0.1)) << run->failure();
        // The day's attendance popup opens once the server has answered the first stage's check; a test that
        // is not about it dismisses it, as a player may.
        if (!keepAttendancePopup) DismissTheDaysAttendance();
    }
    void DismissTheDaysAttendance() {
        PlayUntil([] { return AttendanceReward::Instance()->inited; }, 5, 0.05);
        MessageBoxManager* stack = MessageBoxManager::Instance();
        if (stack->IsShowMessageBox(eMessageBoxType::AttendanceReward)) stack->CloseMessageBox();
    }
    void Launch() {
        NewProcess();
        HeadlessRun::Options options;
        options.bootstrapUrl = server.BaseUrl();
        options.wallLimitSeconds = wallLimitSeconds;
        options.followGuide = followGuide;
        options.frameLimitSeconds = frameLimitSeconds;
        options.progress = [this](const std::string& what) {
            log += what + "\n";
            gameTimes.emplace_back(what, engine::Time::timeAsDouble());
            if (user() && user()->initLoadUserDataResult == eLoadingDataResult::Done)
                lineGold = data()->GetAssetAmount(eAssetType::Gold);
        };
        run = std::make_unique<HeadlessRun>(options);
        run->Launch();
    }

    // The local server's clock moved to that UTC time (whole seconds), until the test ends.
    static void ServerClockAt(std::chrono::sys_seconds at) {
        const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        devserver::DevServer::SetClockOffset((at - now).count());
    }

    // Plays in steps of `step` game seconds until `done` holds, for at most `seconds`; false when it never
    // held or the run stopped.
    bool PlayUntil(const std::function<bool()>& done, double seconds, double step = 0.25) {
        for (double t = 0; t < seconds; t += step) {
            if (done()) return true;
            if (!run->Play(step)) return false;
        }
        return done();
    }

    // One server request's outcome, for the requests a test sends itself, waited for on the game's own loop.
    struct Reply : iWWWResult {
        bool got = false;
        eServerResult result = eServerResult::NONE;
        std::any data;
        void OnResult(eServerAPIType, eServerResult r, const std::any& d) override {
            got = true;
            result = r;
            data = d;
        }
    };
    Reply Call(eServerAPIType type, const std::string& body) {
        Reply reply;
        WWWManager::Instance()->CallServerAPI(&reply, type, body);
        AwaitReply(reply, type);
        return reply;
    }
    Reply Call(eServerAPIType type) {
        Reply reply;
        WWWManager::Instance()->CallServerAPI(&reply, type);
        AwaitReply(reply, type);
        return reply;
    }
    void AwaitReply(const Reply& reply, eServerAPIType type) {
        EXPECT_TRUE(PlayUntil([&] { return reply.got; }, 10, 0.1)) << static_cast<int>(type) << " " << run->failure();
    }

    static GameManager* game() { return GameManager::Instance(); }
    static UnitManager* roster() { return UnitManager::Instance(); }
    // A battle of that type under way: set up, not stopped or finished, enemies on the field.
    static bool Fighting(eGameType type) {
        return game()->currentGameType == type && !game()->stopBattle && !game()->finishedBattle &&
               !roster()->enemyList.empty();
    }
    // The enemies are left with 1 HP and the heroes given far more than the enemies can take, so that the
    // heroes win by their own hits.
    static void WeakenTheEnemies() {
        for (Unit* u : roster()->enemyList) u->SetHP(1);
        for (Unit* u : roster()->allyList) {
            u->SetHP(1'000'000'000);
            u->maxHP = 1'000'000'000;  // a hit clamps to the maximum: level-1 heroes would still fall
        }
    }
    bool BackOnTheLadder() { return PlayUntil([] { return Fighting(eGameType::Stage); }, 15); }

    // Keeps the stage ladder from fighting (its set-up stopped, the field empty, the battle held) so that
    // only what a test changes reaches the saves; the save timer still runs.
    static void HoldTheLadder() {
        GameManager* game = GameManager::Instance();
        game->StopStartCoroutine();
        UnitManager::Instance()->DestroyAll();
        game->stopBattle = true;
    }

    // The object at that path from the scene's root (object names joined by '/'), or null.
    static engine::GameObject* Control(const std::string& path) { return widgets::Finger::Find(path); }
    // A finger's touch at the middle of the control's touch box, through the UI cameras; answers the object
    // the touch reached (null when none).
    static engine::GameObject* Touch(engine::GameObject* control) {
        const std::optional<engine::Vector2> middle = control ? widgets::Finger::Middle(control) : std::nullopt;
        EXPECT_TRUE(middle) << (control ? widgets::Finger::PathOf(control) : "no control");
        return middle ? widgets::UICamera::Tap(*middle) : nullptr;
    }
    static engine::GameObject* Touch(const std::string& path) {
        engine::GameObject* control = Control(path);
        EXPECT_TRUE(control) << path;
        return Touch(control);
    }
    // Touches the control through the finger stand-in and expects the touch to reach it.
    static void TouchExpectingIt(engine::GameObject* control) {
        engine::GameObject* reached = nullptr;
        const widgets::eTouchOutcome outcome = widgets::Finger::Check(control, &reached);
        EXPECT_EQ(outcome, widgets::eTouchOutcome::Reached)
            << widgets::Describe(outcome) << ": " << (control ? widgets::Finger::PathOf(control) : "no control")
            << (reached && reached != control ? ", reached " + widgets::Finger::PathOf(reached) : "");
        if (outcome == widgets::eTouchOutcome::Reached) widgets::Finger::Tap(control);
    }

    // Swipes the list that the control sits in, from a row a touch reaches, towards the control until a touch
    // reaches the control too, as a finger scrolls to a row outside the list's view: each swipe drags the
    // control towards the row swiped from, by at most 100 px (a part of the smallest list's view) and
    // slowly, so that the list moves by about what the finger moved and does not throw the row past the view.
    // Answers whether a touch reaches it now; false too when the control is in no list or no row of the list
    // is in view to swipe from.
    bool SwipeToReach(engine::GameObject* control) {
        auto* view = control ? control->GetComponentInParent<widgets::ScrollView>() : nullptr;
        if (!view) return false;
        const bool vertical = view->canMoveVertically();
        std::optional<engine::Vector2> was;  // the control's middle before the last swipe
        for (int i = 0; i < 40 && widgets::Finger::Check(control) != widgets::eTouchOutcome::Reached; ++i) {
            std::optional<engine::Vector2> from;
            for (engine::GameObject* go : widgets::Finger::Reachable())
                if (go->IsChildOf(view->gameObject())) from = widgets::Finger::Middle(go);
            const std::optional<engine::Vector2> to = widgets::Finger::Middle(control);
            if (!from || !to) return false;
            if (was && std::fabs(vertical ? to->y - was->y : to->x - was->x) < 1.0f) break;  // moves no further
            was = to;
            const float along = std::clamp(vertical ? from->y - to->y : from->x - to->x, -100.0f, 100.0f);
            // A shorter move is no drag but a touch of the row swiped from.
            if (std::fabs(along) <= 2 * widgets::UICamera::dragThreshold) break;
            const engine::Vector2 swipe = vertical ? engine::Vector2{0, along} : engine::Vector2{along, 0};
            // About 3 px a frame: the list carries on by a few pixels once the finger lifts.
            engine::Input::InjectSwipe(*from, *from + swipe, std::max(4, static_cast<int>(std::fabs(along) / 3.0f)));
            PlayUntil([] { return engine::Input::PendingEvents() == 0; }, 3, 0.05);
            PlayUntil([] { return false; }, 0.5, 0.05);  // the list's momentum dies down
        }
        return widgets::Finger::Check(control) == widgets::eTouchOutcome::Reached;
    }
    void ScrollToReach(engine::GameObject* control) {
        ASSERT_TRUE(SwipeToReach(control)) << "no swipe of its list brings it under a finger: "
                                           << (control ? widgets::Finger::PathOf(control) : "no control");
    }
    // Touches the main menu's button of that tab, and plays on until the tab shows.
    void TouchMainMenu(eMainManu tab) {
        TouchExpectingIt(MainMenu::Instance()->menuButton[static_cast<int>(tab)]->gameObject());
        PlayUntil([] { return false; }, 0.3, 0.05);
    }
    // Touches a control of the main screen's top menu by name ("SettingIcon", "ChatIcon"); one of the right
    // menu's ("Ranking", "GuildRanking") once the right menu has slid open, as a player opens it first.
    void TouchTopMenu(const std::string& name) {
        const std::string top = "UI Root/Main/TopMenu/";
        engine::GameObject* control = Control(top + name);
        if (!control) {
            control = Control(top + "RightMenuPanel/RightMenu/" + name);
            ASSERT_TRUE(control) << name;
            if (!UIManager::Instance()->showMore) {
                TouchExpectingIt(Control(top + "ShowMoreIcon"));
                ASSERT_TRUE(run->Play(0.75)) << run->failure();
            }
        }
        TouchExpectingIt(control);
    }

    // The confirm of the battle result that shows: each result group (win, normal win, loss) has its own.
    static engine::GameObject* ResultsConfirm() {
        for (const char* path : {"UI Root/PvPInfoUI/Result/ResultUI/Win/Confirm1",
                                 "UI Root/PvPInfoUI/Result/ResultUI/NormalWin/Confirm2",
                                 "UI Root/PvPInfoUI/Result/ResultUI/Lose/Confirm3",
                                 "UI Root/DungeonInfoUI/Result/ResultUI/Win/Confirm1",
                                 "UI Root/DungeonInfoUI/Result/ResultUI/Lose/Confirm2"})
            if (engine::GameObject* confirm = Control(path); confirm && confirm->activeInHierarchy()) return confirm;
        ADD_FAILURE() << "no result's confirm shows";
        return nullptr;
    }

    static DataManager* data() { return DataManager::Instance(); }
    static UserData* user() { return DataManager::Instance()->userData.get(); }

    std::filesystem::path root;
    devserver::DevServer server;
    std::unique_ptr<HeadlessRun> run;
    std::string log;
    std::string device = "client";  // the device's data folder under root
    std::string gamesPlayer;        // the games-service player who signs in ("": the platform's default)
    double wallLimitSeconds = 20;   // of one launch's start-up
    double frameLimitSeconds = 0;   // of one frame once loaded (0: the run's own)
    bool keepAttendancePopup = false;  // LaunchToGame leaves the day's attendance popup open
    int64_t lineGold = -1;          // the gold the last progress line of a loaded game saw
    bool followGuide = false;       // a quiet start: the run only pages through the guide dialogue
    std::vector<std::pair<std::string, double>> gameTimes;  // each progress line and its game time
};
