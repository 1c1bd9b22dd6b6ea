#pragma once
// The app's command line: every flag it takes, read in one place, and the usage that names them.
#include <string>

#include "engine/Application.h"

struct Options {
    std::string server;          // bootstrap address; empty: a local game server
    std::string data = "run-data";
    double minutes = 2;          // game minutes of play after the start-up
    bool realtime = false;
    double away = 0;             // minutes the local server's clock moves on before the launch
    double every = 30;           // game seconds between progress lines; 0: only the loaded and the last
    engine::SystemLanguage language = engine::SystemLanguage::Korean;
    std::string script;          // the lines to play by ("-": standard input); empty: the guided run
    bool help = false;
};

// Reads the arguments after the program's name. False with `error` naming the argument and what is wrong
// with it ("--minutes: \"abc\" is not a number ...").
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

// The usage text, with every language --language takes.
std::string UsageText();
