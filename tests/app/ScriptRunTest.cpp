// The app played by a script (--script): the built program on a data folder with its local server, driven
// by touches on the controls' paths, read by what look and state print and by its exit code.
#include <fstream>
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
               "state\n";
    }
    const Ran ran = RunApp(Data() + " --script - < " + file.string());
    std::filesystem::remove(file);
    EXPECT_EQ(ran.code, 3) << ran.out;
    for (const char* said : {"line 4: unknown command \"dance\"", "line 5: no object at UI Root/No Such Control",
                             "line 6: wait needs a number of seconds, zero or more: \"soon\"",
                             "line 7: wait needs a number of seconds, zero or more: \"-1\"",
                             "line 8: back takes nothing after it", "line 9: tap needs the path of a control"})
        EXPECT_NE(ran.out.find(said), std::string::npos) << said << "\n" << ran.out;
    for (const char* unsaid : {"line 1:", "line 2:", "line 3:", "line 10:"})
        EXPECT_EQ(ran.out.find(unsaid), std::string::npos) << unsaid << "\n" << ran.out;
    EXPECT_GT(ran.out.find("\n{\"bestStage\""), ran.out.find("line 9:")) << ran.out;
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
