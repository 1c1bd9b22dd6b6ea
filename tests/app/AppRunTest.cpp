// The app as a player starts it: the built program on a data folder, with its local server, read by its
// output lines and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DevStore.h"
#include "app/AppProcess.h"
#include "codec/Json.h"
#include "server/SaveDataClass.h"

namespace {

// The last progress line's "gold N".
int64_t LastGold(const std::string& out) {
    const size_t at = out.rfind(", gold ");
    return at == std::string::npos ? -1 : std::stoll(out.substr(at + 7));
}

int64_t Account(const std::string& out) {
    const size_t at = out.rfind("| account ");
    return at == std::string::npos ? -1 : std::stoll(out.substr(at + 10));
}

class AppRun : public AppFolderTest {};

}  // namespace

// One run holds the folder: a second one on it refuses at once and touches nothing; once the first has
// ended, its lock file left behind blocks nobody.
TEST_F(AppRun, ASecondRunOnAFolderInUseRefuses) {
    FILE* first = ::popen((std::string(APP_PATH) + " " + Data() + " --minutes 1 2>&1").c_str(), "r");
    ASSERT_TRUE(first);
    std::string firstOut;
    char buffer[4096];
    while (firstOut.find("app: local game server on") == std::string::npos && std::fgets(buffer, sizeof buffer, first))
        firstOut += buffer;

    const Ran second = RunApp(Data() + " --minutes 0");
    EXPECT_EQ(second.code, 1) << second.out;
    EXPECT_NE(second.out.find("is in use by another run (process "), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("local game server on"), std::string::npos) << second.out;

    while (std::fgets(buffer, sizeof buffer, first)) firstOut += buffer;
    const int status = ::pclose(first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << firstOut;
    EXPECT_TRUE(std::filesystem::exists(data / "lock"));

    const Ran third = RunApp(Data() + " --minutes 0");
    EXPECT_EQ(third.code, 0) << third.out;
}

// A run and then a relaunch 600 minutes later (--away): the offline result of 600 minutes shows at once,
// the reloaded gold is the gold the first run ended with, and the mail is stored with its Korean title.
TEST_F(AppRun, AwayShowsTheOfflineResultOfThoseMinutes) {
    const Ran first = RunApp(Data() + " --minutes 1");
    ASSERT_EQ(first.code, 0) << first.out;
    const int64_t gold = LastGold(first.out);
    ASSERT_GT(gold, 0) << first.out;

    const Ran again = RunApp(Data() + " --minutes 0 --away 600");
    ASSERT_EQ(again.code, 0) << again.out;
    EXPECT_NE(again.out.find("offline result: away 600 min, gold "), std::string::npos) << again.out;
    const size_t loaded = again.out.find("loaded the game");
    ASSERT_NE(loaded, std::string::npos) << again.out;
    EXPECT_EQ(LastGold(again.out.substr(0, again.out.find('\n', loaded))), gold) << again.out;

    devserver::DevStore store;
    std::string error;
    ASSERT_TRUE(store.Open((data / "server").string(), &error)) << error;
    const auto saved = store.LoadSave(Account(again.out));
    ASSERT_TRUE(saved) << again.out;
    SaveDataClass record;
    ASSERT_TRUE(codec::FromJsonText(*saved, record, nullptr));
    ASSERT_TRUE(record._mailData);
    // Read as stored text: the mail part's own reader also raises the game's mail alarm.
    codec::Json mails;
    ASSERT_TRUE(codec::ParseJson(*record._mailData, mails) && mails.is_array()) << *record._mailData;
    int titled = 0;
    for (const codec::Json& mail : mails) {
        const std::string title = mail.value("title", std::string());
        EXPECT_FALSE(title.empty());
        titled += title == "자동 전투 보상";
    }
    EXPECT_GE(titled, 1);
}

// Flags that would make a run endless or meaningless are refused with the usage (exit 2), before any start.
TEST_F(AppRun, RefusesMinutesThatAreNotFinite) {
    for (const char* args : {"--minutes 1e9999", "--minutes nan", "--minutes -1", "--away inf",
                             "--language Latin", "--server http://127.0.0.1:1 --away 5"}) {
        SCOPED_TRACE(args);
        const Ran ran = RunApp(Data() + " " + args);
        EXPECT_EQ(ran.code, 2) << ran.out;
        EXPECT_NE(ran.out.find("usage: app"), std::string::npos) << ran.out;
    }
}

// A closed port: the run stops naming the address it could not reach and why.
TEST_F(AppRun, AFailureNamesTheAddressAndTheReason) {
    const Ran ran = RunApp(Data() + " --server http://127.0.0.1:1 --minutes 0");
    EXPECT_EQ(ran.code, 1) << ran.out;
    EXPECT_NE(ran.out.find("http://127.0.0.1:1/"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("onnect"), std::string::npos) << ran.out;  // curl's "Couldn't connect to server"
}
