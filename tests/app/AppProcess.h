#pragma once
// The built app run as a player starts it, to its end: its output lines (stdout and stderr) and exit code;
// each test on a data folder of its own, removed when it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Ran {
    int code = -1;
    std::string out;  // stdout and stderr
};

// Runs those shell commands to their end; the code is the last one's.
Ran RunShell(const std::string& commands) {
    Ran ran;
    FILE* pipe = ::popen(("{\n" + commands + "\n} 2>&1").c_str(), "r");
    if (!pipe) return ran;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) ran.out += buffer;
    const int status = ::pclose(pipe);
    ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// Runs the app with those arguments (a shell's: "< file" works) to its end.
[[maybe_unused]] Ran RunApp(const std::string& args) { return RunShell(std::string(APP_PATH) + " " + args); }

class AppFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::filesystem::temp_directory_path() / ("app-run-" + std::to_string(::getpid()) + "-" +
                                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(data);
    }
    void TearDown() override { std::filesystem::remove_all(data); }
    std::string Data() const { return "--data " + data.string(); }
    std::filesystem::path data;
};

}  // namespace
