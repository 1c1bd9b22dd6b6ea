#include "engine/SpriteClip.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/ClipTable.h"

namespace engine {

namespace {
detail::ClipTable<SpriteClip>& T() {
    static detail::ClipTable<SpriteClip> t("Animation/ClipTimings", &SpriteClip::LoadTimingTable);
    return t;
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

// The value of a part of 1 to 9 decimal digits and nothing else (the table's own numbers); -1 for any
// other part, which the general readers below then take as they always did.
int64_t PlainDigits(std::string_view part) {
    if (part.empty() || part.size() > 9) return -1;
    int64_t v = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

bool ParseInt(std::string_view part, int& out) {
    if (const int64_t v = PlainDigits(part); v >= 0) {  // as strtol reads such a part
        if (v > 100000) return false;
        out = static_cast<int>(v);
        return true;
    }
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
    double fps = 0;
    if (const int64_t whole = PlainDigits(parts[1]); whole >= 0) {
        fps = static_cast<double>(whole);  // exact, as strtod gives it
    } else {
        const std::string rate(parts[1]);
        char* end = nullptr;
        fps = std::strtod(rate.c_str(), &end);
        if (rate.empty() || *end != '\0') return nullptr;
    }
    int frames = 0;
    if (!(fps > 0) || !ParseInt(parts[2], frames) || frames < 1) return nullptr;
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

std::shared_ptr<const SpriteClip> SpriteClip::Load(const std::string& name) { return T().Find(name); }

int SpriteClip::LoadTimingTable(const std::string& text) {
    auto& t = T();
    t.Reset();
    std::vector<std::string_view> parts;
    detail::ReadTableLines(text, "clip timing table", [&t, &parts](std::string_view line) {
        auto clip = ParseLine(line, parts);
        if (!clip) return false;
        std::string name = clip->name();  // before the move: arguments have no order
        t.Put(std::move(name), std::move(clip));
        return true;
    });
    return t.Size();
}

void SpriteClip::Set(SpriteClip clip) {
    std::string name = clip.name();
    T().Set(name, std::make_shared<const SpriteClip>(std::move(clip)));
}

void SpriteClip::ClearTable() { T().Reset(); }

}  // namespace engine
