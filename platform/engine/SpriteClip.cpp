#include "engine/SpriteClip.h"

#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "engine/Debug.h"
#include "engine/Resources.h"

namespace engine {

namespace {
struct Table {
    bool loaded = false;
    std::unordered_map<std::string, std::shared_ptr<const SpriteClip>> clips;
};
Table& T() {
    static Table t;
    return t;
}

void EnsureLoaded() {
    Table& t = T();
    if (t.loaded) return;
    t.loaded = true;
    if (auto text = Resources::LoadText("Animation/ClipTimings")) SpriteClip::LoadTimingTable(*text);
}

// The tab-separated parts of a line, into `parts` (kept between lines, so a table of thousands of lines
// allocates no list per line).
void SplitTabs(std::string_view line, std::vector<std::string_view>& parts) {
    parts.clear();
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return;
        start = tab + 1;
    }
}

bool ParseInt(std::string_view part, int& out) {
    const std::string text(part);  // strtol reads up to a terminator
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < 0 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

// Null when the line does not describe a clip.
std::shared_ptr<const SpriteClip> ParseLine(std::string_view line, std::vector<std::string_view>& parts) {
    SplitTabs(line, parts);
    if (parts.size() < 4 || parts[0].empty()) return nullptr;
    const std::string rate(parts[1]);
    char* end = nullptr;
    double fps = std::strtod(rate.c_str(), &end);
    int frames = 0;
    if (rate.empty() || *end != '\0' || !(fps > 0) || !ParseInt(parts[2], frames) || frames < 1) return nullptr;
    if (parts[3] != "loop" && parts[3] != "once") return nullptr;
    std::vector<SpriteClip::FrameEvent> events;
    for (size_t i = 4; i < parts.size(); ++i) {
        size_t eq = parts[i].find('=');
        SpriteClip::FrameEvent e;
        if (eq == std::string_view::npos || !ParseInt(parts[i].substr(0, eq), e.frame) || e.frame >= frames) return nullptr;
        e.text = std::string(parts[i].substr(eq + 1));
        events.push_back(std::move(e));
    }
    return std::make_shared<const SpriteClip>(std::string(parts[0]), static_cast<float>(fps), frames, parts[3] == "loop",
                                              std::move(events));
}
}  // namespace

std::shared_ptr<const SpriteClip> SpriteClip::Load(const std::string& name) {
    EnsureLoaded();
    auto it = T().clips.find(name);
    return it == T().clips.end() ? nullptr : it->second;
}

int SpriteClip::LoadTimingTable(const std::string& text) {
    Table& t = T();
    t.loaded = true;
    t.clips.clear();
    std::vector<std::string_view> parts;
    int lineNo = 0;
    // Line by line as getline would give them: the last line needs no line end.
    for (size_t at = 0; at < text.size();) {
        const size_t next = text.find('\n', at);
        std::string_view line(text.data() + at, (next == std::string::npos ? text.size() : next) - at);
        at = next == std::string::npos ? text.size() : next + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        auto clip = ParseLine(line, parts);
        if (!clip) {
            Debug::LogWarning("clip timing table line " + std::to_string(lineNo) + " skipped: " + std::string(line));
            continue;
        }
        t.clips[clip->name()] = std::move(clip);
    }
    return static_cast<int>(t.clips.size());
}

void SpriteClip::Set(SpriteClip clip) {
    EnsureLoaded();
    std::string name = clip.name();
    T().clips[name] = std::make_shared<const SpriteClip>(std::move(clip));
}

void SpriteClip::ClearTable() {
    T().loaded = true;
    T().clips.clear();
}

}  // namespace engine
