#pragma once
// Debug log: ordinary, warning and error lines, echoed to stderr when asked and kept for tests to read back.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Log, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // One ordinary line `times` times in a row under one hold of the log, as that many Log calls write it:
    // for a loop that logs the same line thousands of times and nothing else between them.
    static void LogRepeated(std::string_view text, size_t times);

    static std::vector<LogLine> Lines();           // every line kept so far (oldest first)
    static int CountContaining(std::string_view fragment, LogLevel level);
    static void Clear();
    static void SetEcho(bool echo);                 // also print to stderr
    static void SetCapacity(size_t lines);          // oldest lines drop beyond this (default 10000)
};

}  // namespace engine
