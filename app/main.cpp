// The game, headless: boots the engine, runs the road from launch to the loaded game against a game server
// (by default a local one started here on a free loopback port, with its own data folder), touches to
// start by itself, plays for the given game minutes and quits through the game's own quit (which saves).
// A second run on the same data folder is the same device and account, and loads what the first saved.
//
// Ctrl-C (or SIGTERM) closes it as the platform would: one last save at once, then the exit. One run at
// a time holds a data folder (its lock file); the local server's clock follows the game's and is kept
// in the data folder, so that the next run's time away is measured on the clock the saves were stamped by.
//
// With --script it plays by a file's lines instead of the given minutes (ScriptRunner.h), and exits 3
// when a line could not be carried out.
//
//   app [--server URL] [--data DIR] [--minutes N] [--realtime] [--away MINUTES] [--language NAME] [--script FILE]
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "core/DeploymentConfig.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "scenes/HeadlessRun.h"
#ifdef HAVE_DEVSERVER
#include "DevServer.h"
#endif
#include "ScriptRunner.h"

namespace {

struct Options {
    std::string server;          // bootstrap address; empty: a local game server
    std::string data = "run-data";
    double minutes = 2;          // game minutes of play after the start-up
    bool realtime = false;
    double away = 0;             // minutes the local server's clock moves on before the launch
    engine::SystemLanguage language = engine::SystemLanguage::Korean;
    std::string script;          // the lines to play by ("-": standard input); empty: the guided run
};

// The languages the text table carries, by the names the flag takes.
constexpr std::pair<const char*, engine::SystemLanguage> kLanguages[] = {
    {"Korean", engine::SystemLanguage::Korean},         {"English", engine::SystemLanguage::English},
    {"Japanese", engine::SystemLanguage::Japanese},     {"ChineseSimplified", engine::SystemLanguage::ChineseSimplified},
    {"German", engine::SystemLanguage::German},         {"Russian", engine::SystemLanguage::Russian},
    {"Portuguese", engine::SystemLanguage::Portuguese}, {"Polish", engine::SystemLanguage::Polish},
    {"Spanish", engine::SystemLanguage::Spanish},       {"French", engine::SystemLanguage::French},
    {"Italian", engine::SystemLanguage::Italian},       {"Indonesian", engine::SystemLanguage::Indonesian},
    {"Thai", engine::SystemLanguage::Thai},             {"Danish", engine::SystemLanguage::Danish},
    {"Swedish", engine::SystemLanguage::Swedish},       {"Norwegian", engine::SystemLanguage::Norwegian},
    {"Dutch", engine::SystemLanguage::Dutch},           {"Vietnamese", engine::SystemLanguage::Vietnamese},
    {"Turkish", engine::SystemLanguage::Turkish},
};

int Usage(int code) {
    std::puts("usage: app [--server URL] [--data DIR] [--minutes N] [--realtime] [--away MINUTES] [--language NAME]\n"
              "           [--script FILE]\n"
              "  --server URL      the bootstrap server (default: a local game server on a free loopback port)\n"
              "  --data DIR        the player's data folder, also the local server's (default: run-data)\n"
              "  --minutes N       game minutes to play once the game is loaded (default: 2)\n"
              "  --realtime        wall-clock time instead of fast-forward\n"
              "  --away MINUTES    the local server's clock moves on that far before the launch (time away)\n"
              "  --language NAME   the device's language (default: Korean; English, Japanese, German, ...)\n"
              "  --script FILE     plays by the file's lines (tap, back, wait, look, state; - for standard input)\n"
              "                    instead of following the guide; exits 3 when a line could not be carried out");
    return code;
}

// A finite number of minutes, zero or more: "abc", "1e9999" and "nan" are refused.
bool ParseMinutes(const char* text, double& minutes) {
    char* end = nullptr;
    minutes = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(minutes) && minutes >= 0;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--server" && (v = value())) {
            o.server = v;
        } else if (a == "--data" && (v = value())) {
            o.data = v;
        } else if (a == "--minutes" && (v = value())) {
            if (!ParseMinutes(v, o.minutes)) return false;
        } else if (a == "--away" && (v = value())) {
            if (!ParseMinutes(v, o.away)) return false;
        } else if (a == "--language" && (v = value())) {
            bool known = false;
            for (const auto& [name, language] : kLanguages)
                if (v == std::string(name)) known = true, o.language = language;
            if (!known) return false;
        } else if (a == "--script" && (v = value())) {
            o.script = v;
        } else if (a == "--realtime") {
            o.realtime = true;
        } else {
            return false;
        }
    }
    // The time away moves the local server's clock; another server's is not ours to move.
    if (o.away > 0 && !o.server.empty()) return false;
    return !o.data.empty();
}

// The data folder's lock, held while the process lives: the kernel lets go of it when the process ends,
// so a lock file left by a run that died does not block the next one.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            const std::string pid = std::to_string(::getpid()) + "\n";
            const bool wrote = ::ftruncate(fd_, 0) == 0 && ::write(fd_, pid.data(), pid.size()) > 0;
            (void)wrote;  // the pid only informs the message of a refused run
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }
    std::string Holder() const {  // the pid the holder wrote
        char text[32] = {};
        const ssize_t n = fd_ >= 0 ? ::pread(fd_, text, sizeof text - 1, 0) : -1;
        std::string pid = n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == '\r')) pid.pop_back();
        return pid;
    }

private:
    int fd_ = -1;
    bool held_ = false;
};

// The local server's clock offset in seconds, kept in its data folder between runs.
int64_t ReadClockOffset(const std::filesystem::path& file) {
    std::ifstream in(file);
    long long seconds = 0;
    return in >> seconds ? seconds : 0;
}
void WriteClockOffset(const std::filesystem::path& file, int64_t seconds) {
    const std::filesystem::path next = file.string() + ".new";
    {
        std::ofstream out(next, std::ios::trunc);
        out << seconds << "\n";
        if (!out.flush()) return;
    }
    std::error_code ec;
    std::filesystem::rename(next, file, ec);  // whole or not at all
}

std::string Clock() {
    const int s = static_cast<int>(engine::Time::timeAsDouble());
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return text;
}

const HeadlessRun* theRun = nullptr;  // the run whose ladder the lines show
std::function<void()> onLine;        // the local server's clock follows the game's at each line

// One short line of what the game is doing.
void Progress(const std::string& what) {
    if (onLine) onLine();
    const DataManager* data = DataManager::Instance();
    const UserData* user = data->userData.get();
    std::string line = "[";
    line += Clock() + "] " + what;
    if (user && user->initLoadUserDataResult == eLoadingDataResult::Done) {
        for (const std::string& part : {theRun ? theRun->LadderLine() : std::string(),
                                        theRun ? theRun->MissionLine() : std::string(),
                                        theRun ? theRun->PlayerLine() : std::string()})
            if (!part.empty()) line += " | " + part;
        line += " | account " + std::to_string(user->GetUserNo()) + " on main server " +
                std::to_string(DataManager::settedMainServer) + ", record saved before this run: " +
                (user->beforeLastSaveTime.empty() ? std::string("never") : user->beforeLastSaveTime) +
                (user->IsFinishedSave() ? ", last save stored" : "");
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help") return Usage(0);
    if (!Parse(argc, argv, options)) return Usage(2);
    std::unique_ptr<std::istream> script;
    if (!options.script.empty()) {
        std::string error;
        if (!(script = ScriptRunner::Open(options.script, error))) {
            std::fprintf(stderr, "app: %s\n", error.c_str());
            return 2;
        }
    }

    const std::filesystem::path root = std::filesystem::absolute(options.data);
    const std::filesystem::path clientFolder = root / "client";
    std::error_code ec;
    std::filesystem::create_directories(clientFolder, ec);
    if (ec) {
        std::fprintf(stderr, "app: cannot make the data folder %s: %s\n", clientFolder.c_str(), ec.message().c_str());
        return 1;
    }
    // Two runs on one folder would overwrite each other's saves: the second refuses before it touches any.
    const FolderLock lock(root / "lock");
    if (!lock.held()) {
        const std::string holder = lock.Holder();
        std::fprintf(stderr, "app: the data folder %s is in use by another run%s; wait for it or pass another --data\n",
                     root.c_str(), holder.empty() ? "" : (" (process " + holder + ")").c_str());
        return 1;
    }

    // The device identifier and the settings live in the data folder, so a second run is the same account.
    engine::Application::SetPersistentDataPath(clientFolder.string());
    if (!engine::Settings::OpenFile(clientFolder.string())) {
        std::fprintf(stderr, "app: cannot open the settings store in %s\n", clientFolder.c_str());
        return 1;
    }
    engine::Application::SetIdentifier(DeploymentConfig::Get().packageId);
    engine::Application::SetSystemLanguage(options.language);

#ifdef HAVE_DEVSERVER
    devserver::DevServer local;
#endif
    std::string bootstrap = options.server;
    const std::filesystem::path clockFile = root / "server" / "clock";
    [[maybe_unused]] int64_t clockOffset = 0;  // the local server's clock, ahead of the wall clock by that many seconds
    if (bootstrap.empty()) {
#ifdef HAVE_DEVSERVER
        devserver::DevServer::Options serverOptions;
        serverOptions.dataFolder = (root / "server").string();
        std::filesystem::create_directories(serverOptions.dataFolder, ec);
        clockOffset = ReadClockOffset(clockFile) + static_cast<int64_t>(std::llround(options.away * 60));
        devserver::DevServer::SetClockOffset(clockOffset);
        WriteClockOffset(clockFile, clockOffset);
        std::string error;
        if (!local.Start(serverOptions, &error)) {
            std::fprintf(stderr, "app: the local game server did not start: %s\n", error.c_str());
            return 1;
        }
        bootstrap = local.BaseUrl();
        std::printf("app: local game server on %s (data in %s)\n", bootstrap.c_str(), serverOptions.dataFolder.c_str());
#else
        std::fprintf(stderr, "app: built without the local game server; pass --server URL\n");
        return 2;
#endif
    }

    HeadlessRun::Options runOptions;
    runOptions.bootstrapUrl = bootstrap;
    runOptions.realtime = options.realtime;
    runOptions.progress = Progress;
    runOptions.followGuide = !script;  // the script's lines play instead
    HeadlessRun run(runOptions);
    theRun = &run;
    // The game's clock runs ahead of the wall clock in fast-forward and stamps the saves with its time:
    // the local server's clock keeps up with it, so the saves are never in that server's future.
    [[maybe_unused]] const double wallStart = WallSeconds();
    auto followGameClock = [&] {
#ifdef HAVE_DEVSERVER
        if (!options.server.empty()) return;
        const double ahead = engine::Time::timeAsDouble() - (WallSeconds() - wallStart);
        devserver::DevServer::SetClockOffset(clockOffset + static_cast<int64_t>(std::llround(ahead)));
        WriteClockOffset(clockFile, devserver::DevServer::ClockOffset());
#endif
    };
    onLine = followGameClock;
    // Ctrl-C or a termination request is the platform closing the app: the game saves once more at once.
    std::signal(SIGINT, [](int) { HeadlessRun::RequestPlatformClose(); });
    std::signal(SIGTERM, [](int) { HeadlessRun::RequestPlatformClose(); });
    run.Launch();
    ScriptRunner runner(run, std::cout);
    const auto play = [&] { return script ? runner.Run(*script) : run.Play(options.minutes * 60); };
    bool ok = run.RunToLoadedGame() && play() && run.Quit();
    if (run.closedByPlatform()) ok = run.closeSaveStored();
    followGameClock();
    onLine = nullptr;
    const int exitCode = !ok ? 1 : runner.failedLines() > 0 ? 3 : 0;
    engine::Engine::Reset();
#ifdef HAVE_DEVSERVER
    local.Stop();
#endif
    engine::Settings::Close();
    return exitCode;
}
