#include "engine/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// The newest lines as runs of one line in a row (a path search logs the same line thousands of times), in a
// ring of slots whose texts are written over in place: once the ring has its slots, a busy logger allocates
// nothing, and a cleared log keeps them for the next.
struct Run {
    LogLevel level = LogLevel::Log;
    std::string text;
    size_t count = 0;
};
std::mutex g_mutex;
std::vector<Run> g_runs;  // g_runs[(g_first + k) % size] is the k-th oldest of the g_used live runs
size_t g_first = 0;
size_t g_used = 0;
size_t g_total = 0;  // lines in the live runs
size_t g_capacity = 10000;
bool g_echo = false;

Run& RunAt(size_t k) { return g_runs[(g_first + k) % g_runs.size()]; }

// The live runs oldest first at slot 0, in `slots` slots (at least the live ones).
void Unroll(size_t slots) {
    std::vector<Run> ordered(std::max(slots, g_used));
    for (size_t k = 0; k < g_used; ++k) ordered[k] = std::move(RunAt(k));
    g_runs = std::move(ordered);
    g_first = 0;
}

// Drops the oldest lines beyond the capacity. The caller holds g_mutex.
void Trim() {
    while (g_total > g_capacity) {
        Run& oldest = g_runs[g_first];
        const size_t excess = g_total - g_capacity;
        if (oldest.count > excess) {
            oldest.count -= excess;
            g_total -= excess;
            return;
        }
        g_total -= oldest.count;
        oldest.count = 0;
        g_first = (g_first + 1) % g_runs.size();
        --g_used;
    }
}

// The caller holds g_mutex.
void Keep(LogLevel level, std::string_view text, size_t times) {
    if (times == 0) return;
    if (g_used > 0) {
        Run& newest = RunAt(g_used - 1);
        if (newest.level == level && newest.text == text) {
            newest.count += times;
            g_total += times;
            Trim();
            return;
        }
    }
    // One slot beyond the capacity's lines, so a full ring still has one to write before its oldest drops.
    if (g_used == g_runs.size())
        Unroll(std::max(g_used + 1, std::min(g_capacity + 1, std::max<size_t>(16, 2 * g_runs.size()))));
    Run& slot = RunAt(g_used++);
    slot.level = level;
    slot.text.assign(text);
    slot.count = times;
    g_total += times;
    Trim();
}

void Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_mutex);
    Keep(level, text, 1);
    // The echo is of warnings and errors, as they happen; the ordinary lines (thousands in a run) stay here.
    if (g_echo && level != LogLevel::Log) {
        const char* tag = level == LogLevel::Error ? "error: " : "warning: ";
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
}
}  // namespace

void Debug::Log(std::string_view text) { Add(LogLevel::Log, text); }
void Debug::LogWarning(std::string_view text) { Add(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Add(LogLevel::Error, text); }

void Debug::LogRepeated(std::string_view text, size_t times) {
    std::lock_guard lock(g_mutex);
    Keep(LogLevel::Log, text, times);
}

std::vector<LogLine> Debug::Lines() {
    std::lock_guard lock(g_mutex);
    std::vector<LogLine> lines;
    lines.reserve(g_total);
    for (size_t k = 0; k < g_used; ++k) {
        const Run& run = RunAt(k);
        lines.insert(lines.end(), run.count, LogLine{run.level, run.text});
    }
    return lines;
}

int Debug::CountContaining(std::string_view fragment, LogLevel level) {
    std::lock_guard lock(g_mutex);
    size_t n = 0;
    for (size_t k = 0; k < g_used; ++k) {
        const Run& run = RunAt(k);
        if (run.level == level && run.text.find(fragment) != std::string::npos) n += run.count;
    }
    return static_cast<int>(n);
}

void Debug::Clear() {
    std::lock_guard lock(g_mutex);
    g_first = 0;
    g_used = 0;
    g_total = 0;
}

void Debug::SetEcho(bool echo) {
    std::lock_guard lock(g_mutex);
    g_echo = echo;
}

void Debug::SetCapacity(size_t lines) {
    std::lock_guard lock(g_mutex);
    g_capacity = lines == 0 ? 1 : lines;
    Trim();
    Unroll(std::min(g_runs.size(), g_capacity));
}

}  // namespace engine
