#include "engine/SpriteClip.h"

#include <cstdlib>
#include <sstream>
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

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

bool ParseInt(const std::string& text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < 0 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

// Null when the line does not describe a clip.
std::shared_ptr<const SpriteClip> ParseLine(const std::string& line) {
    std::vector<std::string> parts = SplitTabs(line);
    if (parts.size() < 4 || parts[0].empty()) return nullptr;
    char* end = nullptr;
    double fps = std::strtod(parts[1].c_str(), &end);
    int frames = 0;
    if (parts[1].empty() || *end != '\0' || !(fps > 0) || !ParseInt(parts[2], frames) || frames < 1) return nullptr;
    if (parts[3] != "loop" && parts[3] != "once") return nullptr;
    std::vector<SpriteClip::FrameEvent> events;
    for (size_t i = 4; i < parts.size(); ++i) {
        size_t eq = parts[i].find('=');
        SpriteClip::FrameEvent e;
        if (eq == std::string::npos || !ParseInt(parts[i].substr(0, eq), e.frame) || e.frame >= frames) return nullptr;
        e.text = parts[i].substr(eq + 1);
        events.push_back(std::move(e));
    }
    return std::make_shared<const SpriteClip>(parts[0], static_cast<float>(fps), frames, parts[3] == "loop",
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
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto clip = ParseLine(line);
        if (!clip) {
            Debug::LogWarning("clip timing table line " + std::to_string(lineNo) + " skipped: " + line);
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
