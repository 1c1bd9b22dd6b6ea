/*
 * Splits table text into lines and passes them on as views into that text, valid only while it
 * lives.
 */
#include "engine/ClipTable.h"

#include "engine/Debug.h"

namespace engine::detail {

void ReadTableLines(std::string_view text, const char* what, const std::function<bool(std::string_view)>& take) {
    int lineNo = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t next = text.find('\n', at);
        std::string_view line(text.data() + at, (next == std::string_view::npos ? text.size() : next) - at);
        // A final line end leaves at == size, so no extra empty line follows.
        at = next == std::string_view::npos ? text.size() : next + 1;
        // Counted before the skips, so warnings give the line's true place.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        if (!take(line)) Debug::LogWarning(std::string(what) + " line " + std::to_string(lineNo) + " skipped: " + std::string(line));
    }
}

}  // namespace engine::detail
