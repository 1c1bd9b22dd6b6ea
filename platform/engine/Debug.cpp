#include "engine/Debug.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::deque<LogLine> g_lines;
size_t g_capacity = 10000;
bool g_echo = false;

void Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_mutex);
    g_lines.push_back({level, std::string(text)});
    while (g_lines.size() > g_capacity) g_lines.pop_front();
    if (g_echo) {
        const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
}
}  // namespace

void Debug::Log(std::string_view text) { Add(LogLevel::Log, text); }
void Debug::LogWarning(std::string_view text) { Add(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Add(LogLevel::Error, text); }

std::vector<LogLine> Debug::Lines() {
    std::lock_guard lock(g_mutex);
    return {g_lines.begin(), g_lines.end()};
}

int Debug::CountContaining(std::string_view fragment, LogLevel level) {
    std::lock_guard lock(g_mutex);
    int n = 0;
    for (const auto& line : g_lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Debug::Clear() {
    std::lock_guard lock(g_mutex);
    g_lines.clear();
}

void Debug::SetEcho(bool echo) {
    std::lock_guard lock(g_mutex);
    g_echo = echo;
}

void Debug::SetCapacity(size_t lines) {
    std::lock_guard lock(g_mutex);
    g_capacity = lines == 0 ? 1 : lines;
    while (g_lines.size() > g_capacity) g_lines.pop_front();
}

}  // namespace engine
