// The app played by a script (--script): the built program on a data folder with its local server, driven
// by touches on the controls' paths, read by what look and state print and by its exit code.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppProcess.h"
#include "codec/Json.h"

namespace {

class ScriptRun : public AppFolderTest {
protected:
    // Runs the app on those script lines (written to a file in the data folder's parent).
    Ran RunScript(const std::string& lines, const std::string& flags = "") {
        const std::filesystem::path file = data.string() + ".script";
        {
            std::ofstream out(file, std::ios::trunc);
            out << lines;
        }
        Ran ran = RunApp(Data() + " " + flags + " --script " + file.string());
        std::filesystem::remove(file);
        return ran;
    }
    // The script run on a game already played for a minute by the guided run (past the guide's first
    // dialogue), on a day that no run of the test leaves.
    Ran RunScriptAfterAMinute(const std::string& lines, const std::string& flags = "") {
        PinServerClockAwayFromMidnight();
        const Ran first = RunApp(Data() + " --minutes 1");
        EXPECT_EQ(first.code, 0) << first.out;
        return RunScript(lines, flags);
    }
    // The local server's clock (kept in the data folder, seconds ahead of the wall clock) at today's 03:00
    // UTC, so that no run of a test crosses a day's end and brings another day's attendance.
    void PinServerClockAwayFromMidnight() {
        const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        const auto at = std::chrono::floor<std::chrono::days>(now) + std::chrono::hours(3);
        std::filesystem::create_directories(data / "server");
        std::ofstream(data / "server" / "clock") << (at - now).count() << "\n";
    }
};

// Every state line the run printed, in order, read back as JSON.
std::vector<codec::Json> StateLines(const std::string& out) {
    std::vector<codec::Json> states;
    size_t at = 0;
    while ((at = out.find("\n{\"bestStage\"", at)) != std::string::npos) {
        ++at;
        codec::Json state;
        const size_t end = out.find('\n', at);
        EXPECT_TRUE(codec::ParseJson(out.substr(at, end - at), state)) << out.substr(at, end - at);
        states.push_back(state);
    }
    return states;
}

// A script on a played game whose first lines collect the day's attendance, which opens two seconds in.
std::string AfterTheAttendance(const char* rest) {
    std::string lines = "wait 2\ntap UI Root/MessageBoxManager/AttendanceReward/Body/ButtonGet\n";
    lines += rest;
    return lines;
}

}  // namespace

// Each line that cannot be carried out says why with its number; the run goes on to the end of the file
// (the state line after them still prints), saves as a quit does, and exits 3. Comments and blank lines
// are no lines to fail. Read from standard input.
TEST_F(ScriptRun, ALineThatCannotBeCarriedOutSaysWhyAndTheRunGoesOn) {
    const std::filesystem::path file = data.string() + ".stdin";
    {
        std::ofstream out(file);
        out << "# a new account\n"
               "   \n"
               "wait 1   # a comment after a line\n"
               "dance\n"
               "tap UI Root/No Such Control\n"
               "wait soon\n"
               "wait -1\n"
               "back now\n"
               "tap\n"
               "tap UI Root/MessageBoxManager/MailBox/Body/ButtonGetAll\n"
               "state\n";
    }
    const Ran ran = RunApp(Data() + " --script - < " + file.string());
    std::filesystem::remove(file);
    EXPECT_EQ(ran.code, 3) << ran.out;
    for (const char* said : {"line 4: unknown command \"dance\"", "line 5: UI Root/No Such Control: no object has this path",
                             "line 6: wait needs a number of seconds, zero or more: \"soon\"",
                             "line 7: wait needs a number of seconds, zero or more: \"-1\"",
                             "line 8: back takes nothing after it", "line 9: tap needs the path of a control",
                             "line 10: UI Root/MessageBoxManager/MailBox/Body/ButtonGetAll: hidden"})
        EXPECT_NE(ran.out.find(said), std::string::npos) << said << "\n" << ran.out;
    for (const char* unsaid : {"line 1:", "line 2:", "line 3:", "line 11:"})
        EXPECT_EQ(ran.out.find(unsaid), std::string::npos) << unsaid << "\n" << ran.out;
    EXPECT_GT(ran.out.find("\n{\"bestStage\""), ran.out.find("line 10:")) << ran.out;
    EXPECT_EQ(StateLines(ran.out).size(), 1u);
    EXPECT_NE(ran.out.find("saved and quit"), std::string::npos) << ran.out;
}

// A script that cannot be read stops before the launch, with the usage's exit code.
TEST_F(ScriptRun, AScriptThatCannotBeReadIsRefused) {
    const Ran ran = RunApp(Data() + " --script " + data.string() + "-missing");
    EXPECT_EQ(ran.code, 2) << ran.out;
    EXPECT_NE(ran.out.find("cannot read the script"), std::string::npos) << ran.out;
    EXPECT_EQ(ran.out.find("local game server on"), std::string::npos) << ran.out;
}

// The back key on the main screen asks to quit; a tap on its OK quits the game there: the run says at which
// line it stopped, runs no line after it and exits 1 as any stopped run.
TEST_F(ScriptRun, AQuitByTouchStopsTheRunAtItsLine) {
    const Ran ran = RunScriptAfterAMinute(AfterTheAttendance(
        "back\n"
        "tap UI Root/MessageBoxManager/SimpleConfirm/Body/ButtonOK\n"
        "state\n"));
    EXPECT_EQ(ran.code, 1) << ran.out;
    EXPECT_NE(ran.out.find("line 4: the run stopped here (stopped: the app quit while playing)"), std::string::npos)
        << ran.out;
    EXPECT_TRUE(StateLines(ran.out).empty()) << "line 5 does not run\n" << ran.out;
}

// The mail box played by touch: the launch after time away shows the offline result, whose gold goes to the
// mail box; the day's attendance reward goes there too; the top menu's mail icon opens the box, get-all pays
// every mail out and the back key closes it. The state lines before and after show the mails and the gold.
TEST_F(ScriptRun, TheMailBoxIsOpenedCollectedAndClosedByTouch) {
    const Ran ran = RunScriptAfterAMinute(
        "tap UI Root/MessageBoxManager/AutoBattleResult/Body/ButtonGet\n"
        "wait 3  # the first stage's check opens the day's attendance\n"
        "tap UI Root/MessageBoxManager/AttendanceReward/Body/ButtonGet\n"
        "tap UI Root/Main/TopMenu/ShowMoreIcon\n"
        "tap UI Root/Main/TopMenu/RightMenuPanel/RightMenu/Mail\n"
        "look\n"
        "state\n"
        "tap UI Root/MessageBoxManager/MailBox/Body/ButtonGetAll\n"
        "back\n"
        "look\n"
        "state\n",
        "--away 600");
    ASSERT_EQ(ran.code, 0) << ran.out;
    const std::string said = "offline result: away 600 min, gold ";
    const size_t paid = ran.out.find(said);
    ASSERT_NE(paid, std::string::npos) << ran.out;
    const int64_t mailedGold = std::stoll(ran.out.substr(paid + said.size()));
    EXPECT_GT(mailedGold, 0);

    // The mail box as a player sees it: its own texts and controls, nothing of the main screen under it.
    const size_t box = ran.out.find("windows: MailBox\n");
    ASSERT_NE(box, std::string::npos) << ran.out;
    const std::string looked = ran.out.substr(box, ran.out.find("\n{", box) - box);
    for (const char* seen : {"text \"메일 박스\"", "text \"모두 받기\"", "control UI Root/MessageBoxManager/MailBox/Body/ButtonGetAll"})
        EXPECT_NE(looked.find(seen), std::string::npos) << seen << "\n" << looked;
    for (const char* unseen : {"control UI Root/Main/", "text \"영웅\"", "AttendanceReward/"})
        EXPECT_EQ(looked.find(unseen), std::string::npos) << unseen << "\n" << looked;
    EXPECT_NE(ran.out.find("windows: none\n"), std::string::npos) << "closed by the back key\n" << ran.out;
    const std::vector<codec::Json> states = StateLines(ran.out);
    ASSERT_EQ(states.size(), 2u) << ran.out;
    EXPECT_EQ(states[0]["mails"], 2) << "the offline result's and the attendance's";
    EXPECT_EQ(states[1]["mails"], 0);
    const int64_t before = states[0]["assets"]["Gold"], after = states[1]["assets"]["Gold"];
    // The ladder fights on through the taps between the two state lines, and a stage won there pays its own
    // gold (tens of gold this low on the ladder): the rise is the mailed gold and at most that.
    EXPECT_GE(after - before, mailedGold) << ran.out;
    EXPECT_LT(after - before, mailedGold + 1000) << ran.out;
}

// The README's example, pasted as a user would (its two commands, on this test's data folder): it runs
// to the end without a failed line and the mail box is empty at the end.
TEST_F(ScriptRun, TheReadmeExampleRuns) {
    std::ifstream file(std::string(SOURCE_ROOT) + "/README.md");
    const std::string readme((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t section = readme.find("\n## Driving the game by script\n");
    ASSERT_NE(section, std::string::npos);
    const size_t start = readme.find("\n    ./build/app ", section);
    const size_t end = readme.find("\n    EOF\n", start);
    ASSERT_LT(end, readme.find("\n## ", section + 1)) << "the example lies in its section";
    // The indented block, unindented, with the built app and this test's folder.
    std::string commands;
    std::istringstream block(readme.substr(start + 1, end + 9 - start - 1));
    for (std::string line; std::getline(block, line);) commands += line.substr(std::min<size_t>(4, line.size())) + "\n";
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"./build/app", APP_PATH},
                                   {"--data script-demo", Data()}})
        for (size_t at; (at = commands.find(from)) != std::string::npos;) commands.replace(at, from.size(), to);
    PinServerClockAwayFromMidnight();
    const Ran ran = RunShell(commands);
    EXPECT_EQ(ran.code, 0) << commands << ran.out;
    EXPECT_EQ(ran.out.find("\nline "), std::string::npos) << ran.out;
    const std::vector<codec::Json> states = StateLines(ran.out);
    ASSERT_FALSE(states.empty()) << ran.out;
    EXPECT_EQ(states.back()["mails"], 0) << ran.out;
}

namespace {
int EquippedItems(const codec::Json& state) {
    int worn = 0;
    for (const codec::Json& hero : state["heroes"]) worn += static_cast<int>(hero["equipment"].size());
    return worn;
}
}  // namespace

// The hero windows played by touch, after a minute of the guided run has earned silver and filled the bag:
// the first hero row's +1 button levels that hero for silver; the bag's character window proposes the
// best bag items (auto-equip) and its window's OK puts them on; the back key closes the character window.
TEST_F(ScriptRun, AHeroIsLevelledAndEquippedThroughTheHeroWindows) {
    const Ran ran = RunScriptAfterAMinute(AfterTheAttendance(
        "state\n"
        "tap UI Root/Main/BottomUI/MainMenu/Buttons/Hero\n"
        "tap UI Root/HeroUI/Main/HeroList/Grid/HeroItem/SelectFrame/LevelUp0\n"
        "tap UI Root/Main/BottomUI/MainMenu/Buttons/Inventory\n"
        "tap UI Root/InventoryUI/Main/CharacterInventoryMenu\n"
        "tap UI Root/CharacterInventoryUI/Window/AutoEquip\n"
        "look\n"
        "state  # the battle holds while the character window is open\n"
        "tap UI Root/MessageBoxManager/AutoEquipItem/Body/Ok\n"
        "state\n"
        "back\n"
        "look\n"));
    ASSERT_EQ(ran.code, 0) << ran.out;
    EXPECT_NE(ran.out.find("windows: AutoEquipItem\n"), std::string::npos) << ran.out;
    const std::vector<codec::Json> states = StateLines(ran.out);
    ASSERT_EQ(states.size(), 3u) << ran.out;
    const codec::Json &before = states[0], &after = states[1];
    ASSERT_EQ(before["heroes"].size(), after["heroes"].size());
    int levelled = 0;
    for (size_t i = 0; i < before["heroes"].size(); ++i) {
        const int from = before["heroes"][i]["level"], to = after["heroes"][i]["level"];
        EXPECT_TRUE(to == from || to == from + 1) << i;
        levelled += to == from + 1;
    }
    EXPECT_EQ(levelled, 1) << "one hero, one level";
    EXPECT_LT(after["assets"]["Silver"], before["assets"]["Silver"]) << "paid in silver";
    const codec::Json& equipped = states[2];
    const int put = EquippedItems(equipped) - EquippedItems(after);
    EXPECT_GT(put, 0) << ran.out;
    EXPECT_EQ(static_cast<int>(after["bag"]["items"]) - static_cast<int>(equipped["bag"]["items"]), put)
        << "what went on came out of the bag";
}
