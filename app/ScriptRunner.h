#pragma once
// Plays the loaded game by a script's lines, as a player with a screen and a finger would:
//
//   tap PATH        touches the middle of that object's screen rectangle (PATH: object names from the
//                   scene's root joined by '/', as `look` prints them)
//   back            presses the back key
//   wait SECONDS    plays that many game seconds
//   look            the open windows by kind (top first), the visible texts of the top one (of the main
//                   screen when none is open) and the path of every control a touch reaches now
//   state           the player's state as one JSON line
//   # ...           a comment; blank lines are skipped
//
// A tap or a back also plays on for a moment (SETTLE_SECONDS), as a player's next touch comes no sooner:
// a window's opening, its delayed rows and the back key's cool-down are over by then. A line that cannot
// be carried out says why, with its number, and the script goes on.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

class HeadlessRun;

class ScriptRunner {
public:
    static constexpr double SETTLE_SECONDS = 0.6;

    // The script named on the command line, "-" for standard input; null (and why) when it cannot be read.
    static std::unique_ptr<std::istream> Open(const std::string& file, std::string& error);

    // `out` takes what look and state print and the lines that failed.
    ScriptRunner(HeadlessRun& run, std::ostream& out) : run_(run), out_(out) {}

    // Every line to the end of the script. False when the run stopped on the way (it says why: a system
    // popup, a stuck frame, the game quit by a touch on its quit confirm); the lines after it are not read.
    bool Run(std::istream& script);
    int failedLines() const { return failed_; }

private:
    // One line; false when it could not be carried out (and says why).
    bool Line(int number, std::string_view text);
    bool Tap(int number, std::string_view path);
    bool Back();
    void Look();
    bool Fail(int number, const std::string& why);
    bool Settle();

    HeadlessRun& run_;
    std::ostream& out_;
    int failed_ = 0;
    bool stopped_ = false;  // the run stopped: no line after it runs
};
