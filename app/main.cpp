// The game, headless: boots the engine, runs the road from launch to the loaded game against a game server
// (by default a local one started here on a free loopback port, with its own data folder), touches to
// start by itself, plays for the given game minutes and quits through the game's own quit (which saves).
// A second run on the same data folder is the same device and account, and loads what the first saved.
//
// Ctrl-C (or SIGTERM) closes it as the platform would: one last save at once, then the exit. One run at
// a time holds a data folder (its lock file); the local server's clock follows the game's and is kept
// in the data folder, so that the next run's time away is measured on the clock the saves were stamped by.
//
//   app [--server URL] [--data DIR] [--minutes N] [--every SECONDS] [--realtime] [--away MINUTES]
//       [--language NAME] [--script FILE]      (Options.cpp reads them)
//
// With --script it plays by a file's lines instead of the given minutes (ScriptRunner.h), and exits 3
// when a line could not be carried out.
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <string>

#include "DataFolder.h"
#include "Lines.h"
#include "Options.h"
#include "core/DeploymentConfig.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "scenes/HeadlessRun.h"
#ifdef HAVE_DEVSERVER
#include "DevServer.h"
#endif
#include "ScriptRunner.h"

namespace {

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

const HeadlessRun* theRun = nullptr;  // the run whose state the lines show
std::function<void()> onLine;        // the local server's clock follows the game's at each line

void Progress(const std::string& what) {
    if (onLine) onLine();
    std::printf("%s\n", ProgressLine(theRun, what).c_str());
    std::fflush(stdout);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "app: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    // The engine's warnings and errors as they happen; its other lines stay in its log.
    engine::Debug::SetEcho(true);
    std::unique_ptr<std::istream> script;
    if (!options.script.empty() && !(script = ScriptRunner::Open(options.script, error))) {
        std::fprintf(stderr, "app: %s\n", error.c_str());
        return 2;
    }

    const std::filesystem::path root = std::filesystem::absolute(options.data);
    const std::filesystem::path clientFolder = root / "client";
    FolderLock lock;
    if (!lock.Take(root, error)) {
        std::fprintf(stderr, "app: %s\n", error.c_str());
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
        serverOptions.gamesServiceKey = DeploymentConfig::Get().gamesServiceKey;  // the stand-in service's
        clockOffset = ReadClockOffset(clockFile) + static_cast<int64_t>(std::llround(options.away * 60));
        devserver::DevServer::SetClockOffset(clockOffset);
        WriteClockOffset(clockFile, clockOffset);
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
    // No lines between the loaded one and the last: the next line is never due.
    runOptions.progressEvery = options.every > 0 ? options.every : std::numeric_limits<double>::infinity();
    runOptions.progress = Progress;
    runOptions.followGuide = !script;  // the script's lines play instead
    HeadlessRun run(runOptions);
    theRun = &run;
    // The game's clock runs ahead of the wall clock in fast-forward and stamps the saves with its time:
    // the local server's clock keeps up with it at every frame, so the saves are never in that server's
    // future, and the data folder keeps it at every line and at the end.
    [[maybe_unused]] const double wallStart = WallSeconds();
    auto keepUp = [&] {
#ifdef HAVE_DEVSERVER
        if (!options.server.empty()) return;
        const double ahead = engine::Time::timeAsDouble() - (WallSeconds() - wallStart);
        devserver::DevServer::SetClockOffset(clockOffset + static_cast<int64_t>(std::llround(ahead)));
#endif
    };
    auto followGameClock = [&] {
#ifdef HAVE_DEVSERVER
        if (!options.server.empty()) return;
        keepUp();
        WriteClockOffset(clockFile, devserver::DevServer::ClockOffset());
#endif
    };
    engine::Engine::AddFrameEndHook(keepUp);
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
