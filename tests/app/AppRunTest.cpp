// The app as a player starts it: the built program on a data folder, with its local server, read by its
// output lines and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevStore.h"
#include "app/AppProcess.h"
#include "codec/Json.h"
#include "server/SaveDataClass.h"

namespace {

// Standard output and standard error apart.
struct Split {
    int code = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the app with those arguments to its end; `before` goes in front of the program (another user, a
// namespace).
Split RunAppSplit(const std::string& args, const std::string& before = "") {
    Split ran;
    const std::filesystem::path errFile = std::filesystem::temp_directory_path() /
                                          ("app-run-err-" + std::to_string(::getpid()));
    FILE* pipe = ::popen((before + std::string(APP_PATH) + " " + args + " 2>" + errFile.string()).c_str(), "r");
    if (!pipe) return ran;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) ran.out += buffer;
    const int status = ::pclose(pipe);
    ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ran.err = ReadFile(errFile);
    std::filesystem::remove(errFile);
    return ran;
}

// The last progress line's "gold N".
int64_t LastGold(const std::string& out) {
    const size_t at = out.rfind(", gold ");
    return at == std::string::npos ? -1 : std::stoll(out.substr(at + 7));
}

int64_t Account(const std::string& out) {
    const size_t at = out.rfind("loaded the game: account ");
    return at == std::string::npos ? -1 : std::stoll(out.substr(at + 25));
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

    const Split second = RunAppSplit(Data() + " --minutes 0");
    EXPECT_EQ(second.code, 1) << second.err;
    EXPECT_NE(second.err.find("is in use by another run (process "), std::string::npos) << second.err;
    EXPECT_EQ(second.out.find("local game server on"), std::string::npos) << second.out;

    while (std::fgets(buffer, sizeof buffer, first)) firstOut += buffer;
    const int status = ::pclose(first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << firstOut;
    EXPECT_TRUE(std::filesystem::exists(data / "lock"));

    const Split third = RunAppSplit(Data() + " --minutes 0");
    EXPECT_EQ(third.code, 0) << third.out;
}

// A run and then a relaunch 600 minutes later (--away): the offline result of 600 minutes shows at once,
// the reloaded gold is the gold the first run ended with, and the mail is stored with its Korean title.
TEST_F(AppRun, AwayShowsTheOfflineResultOfThoseMinutes) {
    const Split first = RunAppSplit(Data() + " --minutes 1");
    ASSERT_EQ(first.code, 0) << first.out;
    const int64_t gold = LastGold(first.out);
    ASSERT_GT(gold, 0) << first.out;

    const Split again = RunAppSplit(Data() + " --minutes 0 --away 600");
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

// A closed port: the run stops naming the address it could not reach and why.
TEST_F(AppRun, AFailureNamesTheAddressAndTheReason) {
    const Split ran = RunAppSplit(Data() + " --server http://127.0.0.1:1 --minutes 0");
    EXPECT_EQ(ran.code, 1) << ran.out;
    EXPECT_NE(ran.out.find("http://127.0.0.1:1/"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("onnect"), std::string::npos) << ran.out;  // curl's "Couldn't connect to server"
}

// A bad command line names the argument and what is wrong with it on standard error, then the usage with
// every language; nothing starts and nothing is printed on standard output.
TEST_F(AppRun, ABadCommandLineSaysWhatIsWrong) {
    struct Case {
        const char* args;
        const char* says;
    };
    for (const Case c : {
             Case{"--minutes abc", "app: --minutes: \"abc\" is not a number of minutes (a finite number, 0 or more)"},
             Case{"--minutes 1e9999", "app: --minutes: \"1e9999\" is not a number of minutes"},
             Case{"--minutes nan", "app: --minutes: \"nan\" is not a number of minutes"},
             Case{"--away -1", "app: --away: \"-1\" is not a number of minutes"},
             Case{"--every soon", "app: --every: \"soon\" is not a number of seconds"},
             Case{"--minutes", "app: --minutes needs a value"},
             Case{"--fast", "app: unknown argument \"--fast\""},
             Case{"--language Latin", "app: --language: \"Latin\" is not one of the languages (Korean, English, Japanese,"},
             Case{"--server http://127.0.0.1:1 --away 5", "app: --away moves the local server's clock and cannot go with --server"},
         }) {
        SCOPED_TRACE(c.args);
        const Split ran = RunAppSplit(Data() + " " + c.args);
        EXPECT_EQ(ran.code, 2);
        EXPECT_EQ(ran.err.rfind(c.says, 0), 0u) << ran.err;
        const size_t usage = ran.err.find("usage: app");
        EXPECT_NE(usage, std::string::npos) << ran.err;
        EXPECT_NE(ran.err.find("Vietnamese, Turkish", usage), std::string::npos) << ran.err;
        EXPECT_EQ(ran.out, "");
        EXPECT_FALSE(std::filesystem::exists(data));
    }
    const Split help = RunAppSplit("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("usage: app", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
}

// Each state a data folder can be in that keeps a run from using it: the run says which folder and why
// (exit 1), and starts nothing. Folders of another user and ones without write permission are tried as
// an ordinary user (uid 65534) when the tests run as root, whom permissions do not stop; the read-only
// file system is a read-only mount in a namespace of its own, where the machine allows one.
TEST_F(AppRun, ADataFolderThatCannotBeUsedIsNamedWithTheReason) {
    namespace fs = std::filesystem;
    const bool root = ::geteuid() == 0;
    const std::string asUser = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    fs::create_directories(data);
    std::ofstream(data / "file") << "not a folder\n";
    fs::create_directories(data / "theirs");  // the tests' user's: another user's for uid 65534
    fs::create_directories(data / "mine");
    if (root && ::chown((data / "mine").c_str(), 65534, 65534) != 0) FAIL() << "chown";
    fs::permissions(data / "mine", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(data, fs::perms::others_all | fs::perms::owner_all, fs::perm_options::add);  // 65534 may enter
    fs::create_directories(data / "mount");

    struct Case {
        std::string folder;
        std::string before;
        std::string says;
    };
    const std::string theirs = (data / "theirs").string(), mine = (data / "mine").string();
    const std::string file = (data / "file").string(), mount = (data / "mount").string();
    std::vector<Case> cases = {
        {file, "", "app: the data folder " + file + " cannot be used: it is not a folder"},
        {file + "/run", "", "app: the data folder " + file + "/run cannot be used: " + file + " is not a folder"},
        {mine, asUser, "app: the data folder " + mine + " cannot be used: its permissions (r-xr-xr-x) do not let its "
                       "owner, this user, write in it; fix that or pass another --data"},
        {mine + "/run", asUser, "app: the data folder " + mine + "/run cannot be used: cannot make it in " + mine +
                                ": its permissions (r-xr-xr-x) do not let its owner, this user, write in it"},
    };
    if (root)
        cases.push_back({theirs, asUser, "app: the data folder " + theirs + " cannot be used: it belongs to another user "
                                         "(uid 0, rwxr-xr-x) and this user (uid 65534) may not write in it"});
    const bool canMount = std::system("unshare -rm true 2>/dev/null") == 0;
    if (canMount)
        cases.push_back({mount, "unshare -rm sh -c 'mount -t tmpfs -o ro tmpfs " + mount + " && exec \"$0\" \"$@\"' ",
                         "app: the data folder " + mount + " cannot be used: it is on a read-only file system"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const Split ran = RunAppSplit("--data " + c.folder + " --minutes 0", c.before);
        EXPECT_EQ(ran.code, 1) << ran.out << ran.err;
        EXPECT_EQ(ran.err.rfind(c.says, 0), 0u) << ran.err;
        EXPECT_EQ(ran.out.find("local game server on"), std::string::npos) << ran.out;
    }
    fs::permissions(data / "mine", fs::perms::owner_all, fs::perm_options::add);
    if (!root) std::printf("(the other user's folder is tried only as root)\n");
    if (!canMount) std::printf("(no read-only mount on this machine: that folder state was not tried)\n");
}

// A new account's first hour in Korean, English and Japanese, the three at once: only the texts differ, so
// the last line's ladder (best stage) and heroes, gold and bag, and the saved heroes (with what they wear),
// bag and runes are the same. A tip on the ticker scrolls as long as its text is wide; its draw once came
// from the game's random stream, and each language moved every later battle and drop.
TEST_F(AppRun, TheDevicesLanguageChangesNoPlay) {
    const char* languages[] = {"Korean", "English", "Japanese"};
    FILE* runs[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string args = " --data " + (data / languages[i]).string() + " --minutes 60 --every 0 --language " +
                                 languages[i] + " 2>/dev/null";
        runs[i] = ::popen((std::string(APP_PATH) + args).c_str(), "r");
        ASSERT_TRUE(runs[i]);
    }
    struct Played {
        std::string last;     // the last line
        std::string ladder;   // its ladder part
        std::string player;   // and its heroes, gold and bag
        std::string heroes, bag, runes;  // as saved
    };
    Played played[3];
    for (int i = 0; i < 3; ++i) {
        std::string out;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, runs[i])) out += buffer;
        const int status = ::pclose(runs[i]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << languages[i] << "\n" << out;
        std::string& last = played[i].last;
        last = out.substr(out.rfind('\n', out.size() - 2) + 1);
        std::vector<std::string> parts;
        for (size_t from = 0, to = 0; to != std::string::npos; from = to + 3) {
            to = last.find(" | ", from);
            parts.push_back(last.substr(from, to == std::string::npos ? std::string::npos : to - from));
        }
        ASSERT_EQ(parts.size(), 4u) << last;  // clock and what, ladder, mission, player
        played[i].ladder = parts[0] + " | " + parts[1];
        played[i].player = parts[3];

        devserver::DevStore store;
        std::string error;
        ASSERT_TRUE(store.Open((data / languages[i] / "server").string(), &error)) << error;
        const size_t at = out.find("loaded the game: account ");
        ASSERT_NE(at, std::string::npos) << out;
        const auto saved = store.LoadSave(std::stoll(out.substr(at + 25)));
        ASSERT_TRUE(saved);
        SaveDataClass record;
        ASSERT_TRUE(codec::FromJsonText(*saved, record, nullptr));
        played[i].heroes = record._userCharacterData.value_or("");
        played[i].bag = record._userInventoryData.value_or("");
        played[i].runes = record._userRuneInventoryData.value_or("");
    }
    EXPECT_NE(played[0].ladder.find("Forest stage "), std::string::npos) << played[0].last;
    EXPECT_FALSE(played[0].heroes.empty());
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(languages[i]);
        EXPECT_EQ(played[i].ladder, played[0].ladder);
        EXPECT_EQ(played[i].player, played[0].player);
        EXPECT_EQ(played[i].heroes, played[0].heroes);
        EXPECT_EQ(played[i].bag, played[0].bag);
        EXPECT_EQ(played[i].runes, played[0].runes);
    }
}

// --every sets the game seconds between the playing lines; 0 leaves only the loaded line and the last ones.
// The warnings and errors of the engine's log go to standard error as they happen: a stored record with a
// time that is not one logs them as the launch stops on it.
TEST_F(AppRun, EverySetsTheLinesAndTheLogGoesToStandardError) {
    const auto count = [](const std::string& out, const std::string& what) {
        size_t n = 0;
        for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
        return n;
    };
    const Split tens = RunAppSplit(Data() + " --minutes 1 --every 10");
    ASSERT_EQ(tens.code, 0) << tens.out << tens.err;
    EXPECT_EQ(count(tens.out, "] playing | "), 6u) << tens.out;
    EXPECT_EQ(count(tens.out, "account "), 1u) << tens.out;  // said once, on the loaded line
    EXPECT_NE(tens.out.find("] loaded the game: account "), std::string::npos) << tens.out;

    const Split none = RunAppSplit(Data() + " --minutes 1 --every 0");
    ASSERT_EQ(none.code, 0) << none.out << none.err;
    EXPECT_EQ(count(none.out, "] playing"), 0u) << none.out;
    EXPECT_EQ(count(none.out, "] loaded the game: "), 1u) << none.out;
    EXPECT_EQ(count(none.out, "] saved and quit | "), 1u) << none.out;

    EXPECT_EQ(none.err, "");

    {
        devserver::DevStore store;
        std::string error;
        ASSERT_TRUE(store.Open((data / "server").string(), &error)) << error;
        const int64_t account = Account(none.out);
        SaveDataClass record;
        ASSERT_TRUE(codec::FromJsonText(*store.LoadSave(account), record, nullptr));
        nlohmann::json profile = nlohmann::json::parse(*record._userSaveData);
        profile["finishSpeedTime"] = "x";
        record._userSaveData = profile.dump();
        ASSERT_TRUE(store.StoreSave(account, codec::ToJsonText(record), "", "2024-01-01 00:00:00"));
    }
    const Split bad = RunAppSplit(Data() + " --minutes 0");
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("warning: "), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("error: LoadUserData: unreadable parts of the save record: "), std::string::npos) << bad.err;
    EXPECT_NE(bad.out.find("] stopped: "), std::string::npos) << bad.out;
}
