/*
 * Reads the command line in one pass from left to right and stops at the first argument it cannot
 * accept, with the reason in `error`. A flag that needs a value takes the next argument whatever
 * it looks like; amounts share one check, and language names come from a table that the error
 * message and the usage text print too. The rule that spans two flags waits until the loop is
 * over, so their order does not matter. Fields whose flag is absent keep what the caller's Options
 * already held.
 */
#include "Options.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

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

// Joins the names in table order, so a row added to kLanguages reaches the parser, its error
// message and the usage text together.
std::string LanguageNames() {
    std::string names;
    for (const auto& [name, language] : kLanguages) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// `text` broken at its blanks into lines of at most `width` characters, each after `indent`.
std::string Wrapped(const std::string& text, const std::string& indent, size_t width) {
    // `line` holds words without the indent, while the width check counts it. With an indent of 20
    // and a width of 100, 74 characters plus a blank plus a 5-letter word just fit; a 6-letter
    // word starts a new line. A word too long for any line is not cut but gets a line of its own.
    std::string out, line;
    size_t from = 0;
    while (from < text.size()) {
        size_t to = text.find(' ', from);
        if (to == std::string::npos) to = text.size();
        const std::string word = text.substr(from, to - from);
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > width) {
            out += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        // Steps over the blank; after the last word this lands past the end and finishes the loop.
        from = to + 1;
    }
    // The loop writes a line only when the next word overflows it, so the last one is still
    // pending here.
    if (!line.empty()) out += indent + line + "\n";
    return out;
}

// A finite amount, zero or more: "abc", "1e9999", "nan" and "-1" are refused.
bool ParseAmount(const char* text, double& amount) {
    // `end` tells three cases apart: still at `text` when nothing was read (an empty text too), at
    // a leftover character for "5m", at the terminator when the whole text was a number. `amount`
    // is written only on success.
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value) || value < 0) return false;
    amount = value;
    return true;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// After false, `o` may already hold values from the arguments before the bad one. A flag given
// twice keeps its last value.
bool ParseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            // Returns at once: later arguments and the check after the loop are skipped, but a bad
            // argument before --help has already failed.
            o.help = true;
            return true;
        }
        if (a == "--realtime") {
            o.realtime = true;
            continue;
        }
        // Each name here needs its own branch in the chain below, except --language: a name
        // without one would fall into the last branch and be read as a language.
        const bool takesValue = a == "--server" || a == "--data" || a == "--minutes" || a == "--away" ||
                                a == "--every" || a == "--language" || a == "--script";
        if (!takesValue) {
            error = "unknown argument " + Quoted(a);
            return false;
        }
        if (i + 1 >= argc) {
            error = a + " needs a value";
            return false;
        }
        const std::string v = argv[++i];
        const auto amount = [&](double& into, const char* unit) {
            if (ParseAmount(v.c_str(), into)) return true;
            error = a + ": " + Quoted(v) + " is not a number of " + unit + " (a finite number, 0 or more)";
            return false;
        };
        if (a == "--server") {
            o.server = v;
        } else if (a == "--data") {
            o.data = v;
        } else if (a == "--minutes") {
            if (!amount(o.minutes, "minutes")) return false;
        } else if (a == "--away") {
            if (!amount(o.away, "minutes")) return false;
        } else if (a == "--every") {
            if (!amount(o.every, "seconds")) return false;
        } else if (a == "--script") {
            o.script = v;
        } else {
            // Only --language is left at this point. The match is exact, so "korean" is refused.
            bool known = false;
            for (const auto& [name, language] : kLanguages)
                if (v == name) known = true, o.language = language;
            if (!known) {
                error = "--language: " + Quoted(v) + " is not one of the languages (" + LanguageNames() + ")";
                return false;
            }
        }
        // The amounts and the language have refused an empty value by now. An empty server or
        // script would otherwise pass for the default, the local server or the guided run.
        if (v.empty() && (a == "--server" || a == "--data" || a == "--script")) {
            error = a + " needs a value, not an empty text";
            return false;
        }
    }
    // The time away moves the local server's clock; another server's is not ours to move.
    if (o.away > 0 && !o.server.empty()) {
        error = "--away moves the local server's clock and cannot go with --server";
        return false;
    }
    return true;
}

std::string UsageText() {
    // Wrapped ends its last line with a newline, so callers print this text without adding one.
    return "usage: app [--server URL] [--data DIR] [--minutes N] [--every SECONDS] [--realtime] [--away MINUTES]\n"
           "           [--language NAME] [--script FILE]\n"
           "  --server URL       the bootstrap server (default: a local game server on a free loopback port)\n"
           "  --data DIR         the player's data folder, also the local server's (default: run-data)\n"
           "  --minutes N        game minutes to play once the game is loaded (default: 2)\n"
           "  --every SECONDS    game seconds between progress lines (default: 30; 0: only the loaded and the\n"
           "                     last lines)\n"
           "  --realtime         wall-clock time instead of fast-forward\n"
           "  --away MINUTES     the local server's clock moves on that far before the launch (time away; not\n"
           "                     with --server)\n"
           "  --script FILE      plays by the file's lines (tap, back, wait, look, state; - for standard input)\n"
           "                     instead of following the guide; exits 3 when a line could not be carried out\n"
           "  --language NAME    the device's language (default: Korean), one of:\n" +
           Wrapped(LanguageNames(), "                     ", 100);
}
