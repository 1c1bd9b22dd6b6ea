/*
 * Runs a text script against the loaded game line by line: each line loses its comment, is split
 * into a command and its argument, and goes to a handler that touches, presses back, plays on or
 * prints. Two outcomes are kept apart. A handler's false means that line could not be carried out;
 * it is counted and the script goes on. `stopped_` means the run itself has ended, and no further
 * line is read.
 */
#include "ScriptRunner.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <vector>

#include "PlayerState.h"
#include "codec/Json.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "scenes/HeadlessRun.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Finger.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/TextMetric.h"

namespace {

// Returns a view into the caller's text, valid only as long as that text. The '\r' is there for
// scripts with Windows line ends, as getline removes just the '\n'. For "  tap A \r" the first
// kept index is 2 and the last is 6, which gives the 5 characters "tap A".
std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A '#' at the line's start or after a blank starts a comment; object names hold blanks ("UI Root") but
// never " #".
std::string_view WithoutComment(std::string_view line) {
    // "wait 2 # pause" becomes "wait 2 ", while the '#' in "tap Item#3" follows a letter and
    // stays.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// A finite number of seconds, zero or more.
bool ParseSeconds(std::string_view text, double& seconds) {
    // strtod needs a terminated string, which a view does not promise, hence the copy. The empty
    // text needs its own test: `end` would then point at the terminator, as after a complete
    // number. `seconds` is written even when the result is false.
    const std::string s(text);
    char* end = nullptr;
    seconds = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0' && std::isfinite(seconds) && seconds >= 0;
}

// A text as one quoted JSON string, so that line breaks and quotes in it stay on the line.
std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw on them.
    return codec::Json(text).dump(-1, ' ', false, codec::Json::error_handler_t::replace);
}

// What a player reads on the label now: the typed part of its text, without inline codes.
std::string ShownText(const widgets::Label& label) {
    const std::string text = label.visibleText();
    return label.supportEncoding() ? widgets::TextMetric::StripCodes(text) : text;
}

// On the screen and inside every clipping panel above it: a text scrolled out of its list is not seen.
bool InView(const widgets::Label& label) {
    // Corners 0 and 2 lie opposite each other, so half their sum is the middle. That one point
    // decides: a label partly cut off still counts while its middle shows.
    const auto corners = label.worldCorners();
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    for (engine::GameObject* g = label.gameObject(); g; g = g->parent())
        if (const auto* panel = g->GetComponent<widgets::Panel>(); panel && !panel->IsVisible(middle)) return false;
    // The first camera that draws the layer gives the answer; later ones are not asked.
    for (const engine::Camera* camera : engine::Camera::allCameras()) {
        if (!camera->DrawsLayer(label.gameObject()->layer())) continue;
        const engine::Vector3 at = camera->WorldToScreenPoint(middle);
        return at.x >= 0 && at.y >= 0 && at.x <= engine::Screen::width() && at.y <= engine::Screen::height();
    }
    return false;  // no camera draws its layer
}

// Goes depth first, a parent's text before its children's. An inactive object ends its whole
// branch, but a label out of view hides only itself.
void CollectTexts(const engine::GameObject* go, std::vector<std::string>& out) {
    if (!go->activeInHierarchy()) return;
    if (const auto* label = go->GetComponent<widgets::Label>(); label && label->IsVisible() && InView(*label)) {
        std::string text = ShownText(*label);
        if (!Trim(text).empty()) out.push_back(std::move(text));
    }
    for (const engine::GameObject* child : go->children()) CollectTexts(child, out);
}

}  // namespace

std::unique_ptr<std::istream> ScriptRunner::Open(const std::string& file, std::string& error) {
    // Standard input stays the process's: the stream only borrows its buffer.
    if (file == "-") return std::make_unique<std::istream>(std::cin.rdbuf());
    // Tested first because on Linux a folder can open as a stream and would then pass for an empty
    // script. If the test itself fails it yields false, and the open below reports the problem.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = "cannot read the script " + file + ": it is a folder";
        return nullptr;
    }
    auto in = std::make_unique<std::ifstream>(file);
    if (!*in) {
        error = "cannot read the script " + file + ": " + std::strerror(errno);
        return nullptr;
    }
    return in;
}

// Blank and comment lines are numbered too, so the numbers match those in an editor. True means
// the end was reached, even with failed lines; the caller asks failedLines() for those.
bool ScriptRunner::Run(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (!Line(number, line)) ++failed_;
        if (stopped_) {
            out_ << "line " << number << ": the run stopped here (" << run_.failure() << "); no line after it runs"
                 << std::endl;
            return false;
        }
    }
    return true;
}

bool ScriptRunner::Line(int number, std::string_view text) {
    text = Trim(WithoutComment(text));
    if (text.empty()) return true;
    // Only the first blank splits, so "tap UI Root/Close" keeps the path "UI Root/Close" whole.
    // With no blank the position is npos and the command is the entire text.
    const size_t blank = text.find_first_of(" \t");
    const std::string_view command = text.substr(0, blank);
    const std::string_view argument = blank == std::string_view::npos ? std::string_view() : Trim(text.substr(blank));
    // Prints the failure itself, so callers just pass its false on; in `back` the && then keeps
    // the key from being pressed.
    const auto noArgument = [&] { return argument.empty() || Fail(number, std::string(command) + " takes nothing after it"); };

    if (command == "tap") {
        if (argument.empty()) return Fail(number, "tap needs the path of a control");
        return Tap(number, argument);
    }
    if (command == "back") return noArgument() && Back();
    if (command == "wait") {
        double seconds = 0;
        if (!ParseSeconds(argument, seconds))
            return Fail(number, "wait needs a number of seconds, zero or more: \"" + std::string(argument) + "\"");
        // A run that stops during the wait does not make the line a failed one: Run sees
        // `stopped_` and ends the script.
        if (!run_.Play(seconds)) stopped_ = true;
        return true;
    }
    if (command == "look") {
        if (!noArgument()) return false;
        Look();
        return true;
    }
    if (command == "state") {
        if (!noArgument()) return false;
        out_ << PlayerStateLine() << std::endl;
        return true;
    }
    return Fail(number, "unknown command \"" + std::string(command) + "\" (tap, back, wait, look, state)");
}

bool ScriptRunner::Tap(int number, std::string_view path) {
    engine::GameObject* control = widgets::Finger::Find(path);
    engine::GameObject* reached = nullptr;
    // Asked before touching, so a control that a touch would not reach gives a failed line with
    // the reason.
    const widgets::eTouchOutcome outcome = widgets::Finger::Check(control, &reached);
    if (outcome != widgets::eTouchOutcome::Reached) {
        std::string why = std::string(path) + ": " + widgets::Describe(outcome);
        if (outcome == widgets::eTouchOutcome::Covered)
            why += reached ? " (a touch at its middle reaches " + widgets::Finger::PathOf(reached) + ")"
                           : " (a touch at its middle is clipped away)";
        return Fail(number, why);
    }
    widgets::Finger::Tap(control);
    return Settle();
}

bool ScriptRunner::Back() {
    // Injected before Settle, whose frames then play with the key already pressed.
    engine::Input::InjectBackKey();
    return Settle();
}

// Returns true even when the run stops, as the touch or key was already given; the stop travels
// through `stopped_`.
bool ScriptRunner::Settle() {
    if (!run_.Play(SETTLE_SECONDS)) stopped_ = true;
    return true;
}

void ScriptRunner::Look() {
    const MessageBoxManager* stack = MessageBoxManager::Instance();
    std::string windows;
    // The stack's top is at its end, so walking backwards lists the top window first.
    for (auto open = stack->messageBoxStack.rbegin(); open != stack->messageBoxStack.rend(); ++open)
        windows += (windows.empty() ? "" : ", ") + std::string(codec::EnumName(open->currentMessageBoxType));
    out_ << "windows: " << (windows.empty() ? "none" : windows) << "\n";

    std::vector<std::string> texts;
    if (const engine::GameObject* top = stack->GetCurrentMessageBoxObject())
        CollectTexts(top, texts);
    else
        for (const engine::GameObject* root : engine::RootObjects()) CollectTexts(root, texts);
    for (const std::string& text : texts) out_ << "text " << Quoted(text) << "\n";
    // Printed in full as paths, the form that `tap` takes.
    for (const engine::GameObject* control : widgets::Finger::Reachable())
        out_ << "control " << widgets::Finger::PathOf(control) << "\n";
    out_ << std::flush;
}

// Returns false so that a handler can report and give up in one statement. It does not count the
// failure; Run does, once per line.
bool ScriptRunner::Fail(int number, const std::string& why) {
    out_ << "line " << number << ": " << why << std::endl;
    return false;
}
