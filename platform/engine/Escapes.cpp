/*
 * Counts every escaped exception but logs each distinct line once while it is remembered.
 */
#include "engine/Escapes.h"

#include <set>

#include "engine/Debug.h"

namespace engine {
namespace {
std::set<std::string, std::less<>> g_logged;
int g_count = 0;
constexpr size_t kMaxRemembered = 256;  // a flood of distinct messages is not kept forever
}  // namespace

void Escapes::Report(std::string_view where, std::string_view what) {
    ++g_count;
    std::string line = std::string(where) + " threw: " + std::string(what.substr(0, 512));
    if (g_logged.count(line)) return;
    // At the cap the whole set is forgotten, so a line logged before may appear once more.
    if (g_logged.size() >= kMaxRemembered) g_logged.clear();
    Debug::LogError(line);
    g_logged.insert(std::move(line));
}

int Escapes::Count() { return g_count; }

void Escapes::Reset() {
    g_logged.clear();
    g_count = 0;
}

}  // namespace engine
