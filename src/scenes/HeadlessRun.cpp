/*
 * Drives the whole game without a player, from launch through the start screen and a stretch of
 * play to a final save. Launch resets the engine and loads the first scene; RunToLoadedGame, Play
 * and Quit then loop over Step, which advances one engine frame, checks the stop conditions,
 * touches the start screen, steps the guide and counts battles. Stops that Step detects go through
 * Fail, which records the reason, saves a loaded game where that is still due and returns false,
 * so the loops unwind. Flags such as loaded_, quitting_ and closed_ decide which checks and saves
 * still apply.
 */
#include "scenes/HeadlessRun.h"

#include <chrono>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "combat/AutoBattleResult.h"
#include "core/DeploymentConfig.h"
#include "core/DeviceManager.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/ServerAccountManager.h"
#include "core/StartManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "items/ItemRandomManager.h"
#include "items/StatData.h"
#include "net/HttpClient.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "scenes/Scenes.h"
#include "server/SystemPopupManager.h"
#include "server/TimeManager.h"
#include "server/WWWManager.h"
#include "server/WebServerManager.h"
#include "widgets/Finger.h"
#include "widgets/TouchBox.h"

namespace {

// Steady clock, so a change of the system time cannot trip the deadline or the frame limit. Only
// differences between two readings mean anything.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// True only once the load has ended as Done; user data that exists but is still loading, or failed
// to load, does not count.
bool SaveLoaded() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user && user->initLoadUserDataResult == eLoadingDataResult::Done;
}

}  // namespace

HeadlessRun::HeadlessRun(Options options) : options_(std::move(options)) {}

// The latency is set on engine::MainThread itself and would outlive this object, so it goes back
// to 0 for whatever runs next.
HeadlessRun::~HeadlessRun() { engine::MainThread::SetLockstepLatency(0); }

void HeadlessRun::Launch() {
    touched_ = loaded_ = quitting_ = decided_ = closed_ = closeSaveStored_ = false;
    platformClose_ = false;
    wins_ = losses_ = 0;
    guide_.Reset();
    failure_.clear();
    net::HttpClient::ForgetLastFailure();
    // A positive option wins; zero or less falls back to 600 s on the real clock and 120 s on the
    // virtual one. The limit is wall time and binds only until the game has loaded.
    const double limit = options_.wallLimitSeconds > 0 ? options_.wallLimitSeconds : options_.realtime ? 600 : 120;
    wallDeadline_ = WallSeconds() + limit;

    engine::Engine::Reset();
    if (options_.realtime)
        engine::Engine::UseRealClock();
    else
        engine::Engine::UseVirtualClock();
    // Simulated request latency applies to the virtual clock only; on the real clock, requests
    // take their own time.
    engine::MainThread::SetLockstepLatency(options_.realtime ? 0 : options_.requestLatencySeconds);
    DeploymentConfig::SetBootstrapServerUrl(options_.bootstrapUrl);
    Scenes::RegisterAll();
    engine::SceneManager::LoadScene("Start");
    Report("launch");
}

bool HeadlessRun::RunToLoadedGame() {
    // The frame timer restarts here, so time the caller spent since Launch is not charged to the
    // first frame.
    frameMark_ = WallSeconds();
    while (!loaded_) {
        if (engine::Application::IsQuitRequested()) return Fail("stopped: the app quit before the game loaded");
        if (!Step()) return false;
    }
    return true;
}

// Loads the game first if needed, and counts gameSeconds from then on, so start-up time is not
// part of it. The last frame may run slightly past the end.
bool HeadlessRun::Play(double gameSeconds) {
    if (!loaded_ && !RunToLoadedGame()) return false;
    const double end = engine::Time::timeAsDouble() + gameSeconds;
    frameMark_ = WallSeconds();
    while (engine::Time::timeAsDouble() < end) {
        if (engine::Application::IsQuitRequested()) return Fail("stopped: the app quit while playing");
        if (!Step()) return false;
        if (engine::Time::timeAsDouble() >= nextLine_) {
            Report("playing");
            // Advances by the fixed interval rather than from now, so lines do not drift: loaded
            // at 12 s with an interval of 60, they fall due at 72, 132 and so on.
            nextLine_ += options_.progressEvery;
        }
    }
    return true;
}

bool HeadlessRun::Quit() {
    if (!engine::Application::IsQuitRequested()) {
        // Set before the first step, because from here on a system popup no longer stops the run
        // and Fail no longer starts a save of its own.
        quitting_ = true;
        Report("quitting (saving first)");
        GameManager::Instance()->Quit();
        frameMark_ = WallSeconds();
        while (!engine::Application::IsQuitRequested())
            if (!Step()) return false;
    }
    const bool stored = DataManager::Instance()->savedDataResult == eServerResult::OK;
    Report(stored ? "saved and quit" : "quit without a stored save");
    // Set directly rather than through Fail, since the same text has just been reported.
    if (!stored) failure_ = "quit without a stored save";
    return stored;
}

bool HeadlessRun::Step() {
    if (platformClose_ && !closed_) return Close();
    // One clock read a frame (it shows in a fast-forward profile): a frame runs from the last one's end,
    // or from the loop's start.
    const double frameStart = frameMark_;
    engine::Engine::Step();
    const double frameEnd = frameMark_ = WallSeconds();

    // A start-up that hangs (server gone), a stuck frame or a popup ends the run instead of spinning for
    // ever; a long run is none of them.
    if (!loaded_ && frameEnd > wallDeadline_) return Fail("stopped: the start-up did not finish");
    if (frameEnd - frameStart > FrameLimit())
        return Fail(Format::Str("stopped: a frame took longer than {0} s", FrameLimit()));
    if (SystemPopupManager::isShow && !quitting_) {
        std::string why = "stopped: system popup " + std::string(codec::EnumName(SystemPopupManager::Instance()->popup));
        const net::HttpClient::Failure last = net::HttpClient::LastFailure();
        // Launch cleared the last failure, so a URL found here belongs to this launch; with none,
        // the popup's name stands alone.
        if (!last.url.empty()) why += " (" + last.url + ": " + last.error + ")";
        return Fail(why);
    }
    if (engine::SceneManager::ActiveSceneName() != "Game") return true;

    StartManager* start = StartManager::Instance();
    // Started by a finger on the screen-wide area, as a player does; a touch that does not reach yet
    // (the frame's layout not settled) is tried again on a later frame.
    if (!touched_ && start->CanTouchToStart() && start->collider &&
        widgets::Finger::Tap(start->collider->gameObject()) == widgets::eTouchOutcome::Reached) {
        touched_ = true;
        Report("touch to start");
    }
    if (!loaded_ && GameManager::allInited) {
        // Checked while loaded_ is still false, so Fail stops here without saving over a save that
        // did not load.
        if (!SaveLoaded()) return Fail("loaded, but the save did not load");
        loaded_ = true;
        loadedAt_ = engine::Time::timeAsDouble();
        nextLine_ = loadedAt_ + options_.progressEvery;
        Report("loaded the game");
        // What the time away paid, when the launch showed the offline result.
        if (!AutoBattleResult::lastSummary.empty()) Report(AutoBattleResult::lastSummary);
    }
    if (loaded_) guide_.Step(options_.followGuide);
    CountBattle();
    return true;
}

// Counts a battle on the frame its result first appears. finishedBattle may stay set over many
// frames, so decided_ holds the previous frame's state: false, true, true, false, true counts two
// battles. Only stage battles count, and anything but a win is a loss.
void HeadlessRun::CountBattle() {
    const GameManager* game = GameManager::Instance();
    const bool decided = GameManager::allInited && game->finishedBattle && game->currentGameType == eGameType::Stage;
    if (decided && !decided_) ++(game->battleResult == eBattleResult::Win ? wins_ : losses_);
    decided_ = decided;
}

std::string HeadlessRun::LadderLine() const {
    const GameManager* game = GameManager::Instance();
    const UserData* user = DataManager::Instance()->userData.get();
    if (!user || !GameManager::allInited) return {};
    const eStageMode mode = game->currentStageMode;
    return Format::Str("{0} stage {1} (best {2}), {3} won, {4} lost", codec::EnumName(mode), game->currentStage,
                       user->GetClearedMaxStageLevel(mode), wins_, losses_);
}

std::string HeadlessRun::PlayerLine() const {
    DataManager* data = DataManager::Instance();
    const UserData* user = data->userData.get();
    if (!user || !GameManager::allInited) return {};
    // Comma-separated in list order, for example "12,7,3" for three heroes; empty when there are
    // none.
    std::string levels;
    const auto heroes = user->userCharacterData.GetPurchasedCharacterList();
    for (const UserCharacterInfo* hero : heroes) {
        if (!levels.empty()) levels += ',';
        levels += std::to_string(hero->level);
    }
    InventoryManager* bag = InventoryManager::Instance();
    return Format::Str("heroes {0} (lv {1}), gold {2}, silver {3}, jewels {4}, mails {5}, bag {6}/{7}", heroes.size(),
                       levels, data->GetAssetAmount(eAssetType::Gold),
                       data->GetAssetAmount(eAssetType::Silver),
                       data->GetAssetAmount(eAssetType::Jewel), user->mailData.mailList.size(), bag->GetItemCount(),
                       bag->GetAllSlotCount());
}

bool HeadlessRun::Close() {
    // Set first, so that Step does not come back here and Fail below does not save a second time.
    // The result is false even when the save was stored, because the run ends either way.
    closed_ = true;
    Report("closed by the platform (saving at once)");
    closeSaveStored_ = SaveAndStop();
    return Fail(closeSaveStored_ ? "closed by the platform, last save stored" : "closed by the platform without a stored save");
}

// Steps the engine directly instead of through Step, so popups, limits and the guide cannot
// interrupt the save. Before the game is initialised or without user data there is nothing to wait
// for: the quit still goes out, and the result is false.
bool HeadlessRun::SaveAndStop() {
    DataManager* data = DataManager::Instance();
    const bool saving = GameManager::inited && data->userData;
    engine::Engine::SendApplicationQuit();
    const double until = WallSeconds() + 30;  // the request's own time-out (20 s) answers it sooner
    while (saving && data->savedDataResult == eServerResult::NONE && WallSeconds() < until) engine::Engine::Step();
    engine::Application::Quit();
    return saving && data->savedDataResult == eServerResult::OK;
}

bool HeadlessRun::Fail(const std::string& why) {
    failure_ = why;
    // A loaded game that stops here would lose what it played since its last timed save.
    if (loaded_ && !quitting_ && !closed_ && !engine::Application::IsQuitRequested()) {
        failure_ += SaveAndStop() ? " (saved first)" : " (the save before stopping was not stored)";
    }
    Report(failure_);
    return false;
}

void HeadlessRun::Report(const std::string& what) const {
    // The callback is optional; without one, progress lines are dropped.
    if (options_.progress) options_.progress(what);
}

// Clears the static and singleton state that one launch leaves for the next. Launch does not call
// it, so a caller starting again in the same process does so first. Any new static that a launch
// changes needs its reset here, or the next launch starts with the old value.
void HeadlessRun::ForgetPreviousLaunch() {
    engine::Engine::Reset();  // scene objects and their routines go first, then what they pointed at
    GameManager::ResetForLaunch();
    AutoBattleResult::lastSummary.clear();
    DataManager::Instance()->Dispose();
    ItemData::Instance()->Dispose();
    StatData::Instance()->Dispose();
    ItemRandomManager::ResetTable();
    DataManager::DEFAULT_SERVER_URL.clear();
    DataManager::URL.clear();
    DataManager::setServer = false;
    DataManager::server = 0;
    DataManager::slot = 0;
    DataManager::settedMainServer = -1;
    StartManager::initServerTime.clear();
    ServerAccountManager::createTimeForDefaultAccount.clear();
    SystemPopupManager::isShow = false;
    WebServerManager::waitForCheckDelay = 0.0f;
    TimeManager::serverTime = {};
    TimeManager::playTime = 0.0;
    DeviceManager::backMenuQueue.clear();
    DeviceManager::wipeEvent.clear();
    Global::LATEST_VERSION = Version(1, 0, 0);
}
