#pragma once
// One ordinary log line written `times` times in a row under one hold of the log, as that many
// Debug::Log calls would write it: for a loop that logs the same line thousands of times and nothing
// else between them.
#include <cstddef>
#include <string_view>

namespace engine {

void LogRepeated(std::string_view text, size_t times);

}  // namespace engine
