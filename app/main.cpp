// The game, headless: boots the engine, runs the road from launch to the loaded game against a game server
// (by default a local one started here on a free loopback port, with its own data folder), touches to
// start by itself, plays for the given game minutes and quits through the game's own quit (which saves).
// A second run on the same data folder is the same device and account, and loads what the first saved.
//
// Ctrl-C (or SIGTERM) closes it as the platform would: one last save at once, then the exit.
//
//   app [--server URL] [--data DIR] [--minutes N] [--realtime]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

namespace {

struct Options {
    std::string server;          // bootstrap address; empty: a local game server
    std::string data = "run-data";
    double minutes = 2;          // game minutes of play after the start-up
    bool realtime = false;
};

int Usage(int code) {
    std::puts("usage: app [--server URL] [--data DIR] [--minutes N] [--realtime]\n"
              "  --server URL  the bootstrap server (default: a local game server on a free loopback port)\n"
              "  --data DIR    the player's data folder, also the local server's (default: run-data)\n"
              "  --minutes N   game minutes to play once the game is loaded (default: 2)\n"
              "  --realtime    wall-clock time instead of fast-forward");
    return code;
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
            char* end = nullptr;
            o.minutes = std::strtod(v, &end);
            if (end == v || *end != '\0') return false;  // "--minutes abc" is not a zero-minute run
        } else if (a == "--realtime") {
            o.realtime = true;
        } else {
            return false;
        }
    }
    return o.minutes >= 0 && !o.data.empty();
}

std::string Clock() {
    const int s = static_cast<int>(engine::Time::timeAsDouble());
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return text;
}

const HeadlessRun* theRun = nullptr;  // the run whose ladder the lines show

// One short line of what the game is doing.
void Progress(const std::string& what) {
    const DataManager* data = DataManager::Instance();
    const UserData* user = data->userData.get();
    std::string line = "[";
    line += Clock() + "] " + what;
    if (user && user->initLoadUserDataResult == eLoadingDataResult::Done) {
        const std::string ladder = theRun ? theRun->LadderLine() : std::string();
        if (!ladder.empty()) line += " | " + ladder;
        const std::string mission = theRun ? theRun->MissionLine() : std::string();
        if (!mission.empty()) line += ", " + mission;
        line += " | account " + std::to_string(user->GetUserNo()) + " on main server " +
                std::to_string(DataManager::settedMainServer) + ", gold " +
                std::to_string(data->GetAssetAmount(eAssetType::Gold)) + ", record saved before this run: " +
                (user->beforeLastSaveTime.empty() ? std::string("never") : user->beforeLastSaveTime) +
                (user->IsFinishedSave() ? ", last save stored" : "");
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help") return Usage(0);
    if (!Parse(argc, argv, options)) return Usage(2);

    const std::filesystem::path root = std::filesystem::absolute(options.data);
    const std::filesystem::path clientFolder = root / "client";
    std::error_code ec;
    std::filesystem::create_directories(clientFolder, ec);
    if (ec) {
        std::fprintf(stderr, "app: cannot make the data folder %s: %s\n", clientFolder.c_str(), ec.message().c_str());
        return 1;
    }

    // The device identifier and the settings live in the data folder, so a second run is the same account.
    engine::Application::SetPersistentDataPath(clientFolder.string());
    if (!engine::Settings::OpenFile(clientFolder.string())) {
        std::fprintf(stderr, "app: cannot open the settings store in %s\n", clientFolder.c_str());
        return 1;
    }
    engine::Application::SetIdentifier(DeploymentConfig::Get().packageId);

#ifdef HAVE_DEVSERVER
    devserver::DevServer local;
#endif
    std::string bootstrap = options.server;
    if (bootstrap.empty()) {
#ifdef HAVE_DEVSERVER
        devserver::DevServer::Options serverOptions;
        serverOptions.dataFolder = (root / "server").string();
        std::filesystem::create_directories(serverOptions.dataFolder, ec);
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
    HeadlessRun run(runOptions);
    theRun = &run;
    // Ctrl-C or a termination request is the platform closing the app: the game saves once more at once.
    std::signal(SIGINT, [](int) { HeadlessRun::RequestPlatformClose(); });
    std::signal(SIGTERM, [](int) { HeadlessRun::RequestPlatformClose(); });
    run.Launch();
    bool ok = run.RunToLoadedGame() && run.Play(options.minutes * 60) && run.Quit();
    if (run.closedByPlatform()) ok = run.closeSaveStored();
    const int exitCode = ok ? 0 : 1;
    engine::Engine::Reset();
#ifdef HAVE_DEVSERVER
    local.Stop();
#endif
    engine::Settings::Close();
    return exitCode;
}
