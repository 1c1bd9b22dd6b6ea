#pragma once
// The road from launch to the loaded game, run without a screen: loads the Start scene, steps frames,
// touches to start when the prompt shows, notices the loaded game, plays for a while and quits through
// the game's own quit (which saves). The app, the end-to-end test and the start-up benchmark all drive
// the game through this one loop.
//
// The caller opens the data folder first (settings store and persistent data path), so that the device
// and its account are the ones stored there.
#include <atomic>
#include <functional>
#include <string>

#include "scenes/GuidePlayer.h"

class HeadlessRun {
public:
    // Called with a short line of what the run just did ("launch", "touch to start", "loaded the game",
    // "playing", "quitting (saving first)", "stopped: ...").
    using Progress = std::function<void(const std::string& what)>;

    struct Options {
        std::string bootstrapUrl;      // the bootstrap server's base address
        bool realtime = false;         // wall-clock frames instead of fast-forward
        // The guard against a run that hangs: the start-up, in wall time (0: 120 s fast-forward, 600 s real
        // time), and each frame once the game is loaded (0: 30 s), so that a run plays as long as it was asked.
        double wallLimitSeconds = 0;
        double frameLimitSeconds = 0;
        double progressEvery = 30;     // game seconds between "playing" lines
        // Fast-forward only: the game time each request in flight costs. The loop waits for a reply (within
        // the request's time-out) rather than step ahead of it, so the run's game times do not depend on
        // the machine's load; 0 steps flat out.
        double requestLatencySeconds = 0.1;
        // The run pages through the guide dialogue as it touches to start; following, it also does what
        // the guide arrow shows and claims each beginner mission, as a new player does. Off for a quiet
        // start that changes nothing the player did not.
        bool followGuide = true;
        Progress progress;
    };

    explicit HeadlessRun(Options options);
    ~HeadlessRun();  // the loop no longer waits for requests
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // Resets the engine's world and clock, points the client at the bootstrap server and starts loading
    // the Start scene.
    void Launch();
    // Steps frames until the game is loaded, touching to start on the way. False when the wall-time limit
    // passes, a system popup shows, the app quits first or the game loads without the player's save.
    bool RunToLoadedGame();
    // Plays for that many seconds of game time. False as RunToLoadedGame; a loaded game that stops on a
    // failure saves first (failure() says whether that save was stored).
    bool Play(double gameSeconds);
    // Quits through the game's quit, which saves first, and steps until the app asks to stop. True when
    // the last save was stored by the server.
    bool Quit();

    // The platform closes the app (the app's signal handler; safe to call from one): the next step sends
    // the close to the game, whose last save goes out at once, waits for its answer and stops the run.
    static void RequestPlatformClose() { platformClose_ = true; }
    bool closedByPlatform() const { return closed_; }
    // The close's last save was stored by the server.
    bool closeSaveStored() const { return closeSaveStored_; }

    bool loaded() const { return loaded_; }
    int wins() const { return wins_; }      // stage battles won since this launch
    int losses() const { return losses_; }  // and lost
    // The ladder as a progress line shows it: "Forest stage 12 (best 13), 11 won, 1 lost".
    std::string LadderLine() const;
    // The current beginner mission: "mission HeroLevelUp", "mission HeroLevelUp (done)", "missions done".
    std::string MissionLine() const { return loaded_ ? GuidePlayer::MissionLine() : std::string(); }
    const GuidePlayer& guide() const { return guide_; }
    // What a player looks at, compactly: "heroes 2 (lv 3,1), gold 1971, silver 9855, jewels 30, mails 1,
    // bag 4/40"; empty before the game is loaded.
    std::string PlayerLine() const;
    const std::string& failure() const { return failure_; }  // why the last step returned false
    double loadedAt() const { return loadedAt_; }             // game time when the game was loaded

    // Forgets what an earlier launch left behind in this process (engine world, the game's singletons
    // and start-up flags), as a new process would start. The settings store and platform services are
    // the caller's to reset and re-open. For tests and benchmarks that launch more than once.
    static void ForgetPreviousLaunch();

private:
    bool Step();  // one frame and its checks; false on a failure
    void CountBattle();  // a stage battle decided in this frame counts once, as won or lost
    bool Fail(const std::string& why);
    void Report(const std::string& what) const;

    Options options_;
    double wallDeadline_ = 0;  // steady-clock seconds: the start-up's end
    double frameMark_ = 0;     // steady-clock seconds: the last frame's end (a loop's start)
    double nextLine_ = 0;
    double loadedAt_ = 0;
    bool touched_ = false;
    bool loaded_ = false;
    bool quitting_ = false;
    bool Close();  // the platform's close: the game's last save and its answer
    bool SaveAndStop();  // the last save at once, its answer, then the app's quit
    double FrameLimit() const { return options_.frameLimitSeconds > 0 ? options_.frameLimitSeconds : 30; }
    static inline std::atomic<bool> platformClose_{false};
    bool closed_ = false;
    bool closeSaveStored_ = false;
    bool decided_ = false;  // the running stage battle was decided (counted once)
    int wins_ = 0, losses_ = 0;
    GuidePlayer guide_;
    std::string failure_;
};
