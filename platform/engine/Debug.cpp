#include "engine/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// A ring of the newest lines: a full ring writes over its oldest line's text in place, so a busy logger
// (a path search logs thousands of lines) allocates nothing once the ring has filled.
std::mutex g_mutex;
std::vector<LogLine> g_lines;  // g_lines[(g_first + k) % size] is the k-th oldest once the ring is full
size_t g_first = 0;
size_t g_capacity = 10000;
bool g_echo = false;

template <class Visit>
void ForEachOldestFirst(Visit visit) {
    for (size_t k = 0; k < g_lines.size(); ++k) visit(g_lines[(g_first + k) % g_lines.size()]);
}

// The caller holds g_mutex.
void Keep(LogLevel level, std::string_view text) {
    if (g_lines.size() < g_capacity) {
        g_lines.push_back({level, std::string(text)});
    } else {
        LogLine& oldest = g_lines[g_first];
        oldest.level = level;
        oldest.text.assign(text);
        g_first = (g_first + 1) % g_lines.size();
    }
}

void Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_mutex);
    Keep(level, text);
    // The echo is of warnings and errors, as they happen; the ordinary lines (thousands in a run) stay here.
    if (g_echo && level != LogLevel::Log) {
        const char* tag = level == LogLevel::Error ? "error: " : "warning: ";
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
}

// Oldest first at position 0, keeping only the newest `capacity`.
void Unroll(size_t capacity) {
    std::vector<LogLine> ordered;
    ordered.reserve(std::min(g_lines.size(), capacity));
    const size_t skip = g_lines.size() > capacity ? g_lines.size() - capacity : 0;
    size_t k = 0;
    ForEachOldestFirst([&](LogLine& line) {
        if (k++ >= skip) ordered.push_back(std::move(line));
    });
    g_lines = std::move(ordered);
    g_first = 0;
}
}  // namespace

void Debug::Log(std::string_view text) { Add(LogLevel::Log, text); }
void Debug::LogWarning(std::string_view text) { Add(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Add(LogLevel::Error, text); }

void Debug::LogRepeated(std::string_view text, size_t times) {
    std::lock_guard lock(g_mutex);
    for (size_t k = 0; k < times; ++k) Keep(LogLevel::Log, text);
}

std::vector<LogLine> Debug::Lines() {
    std::lock_guard lock(g_mutex);
    std::vector<LogLine> lines;
    lines.reserve(g_lines.size());
    ForEachOldestFirst([&lines](const LogLine& line) { lines.push_back(line); });
    return lines;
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
    g_first = 0;
}

void Debug::SetEcho(bool echo) {
    std::lock_guard lock(g_mutex);
    g_echo = echo;
}

void Debug::SetCapacity(size_t lines) {
    std::lock_guard lock(g_mutex);
    g_capacity = lines == 0 ? 1 : lines;
    Unroll(g_capacity);
}

}  // namespace engine
