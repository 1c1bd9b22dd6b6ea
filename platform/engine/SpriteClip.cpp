#include "engine/SpriteClip.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/ClipTable.h"

namespace engine {

namespace {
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

// A line's fields once read: the name, the rate, the frame count and whether it loops (the events stay in
// parts[4...], checked).
struct Fields {
    std::string_view name;
    double fps = 0;
    int frames = 0;
    bool loop = false;
};

// Whether the line describes a clip: every field read and every event checked, nothing allocated.
bool ReadFields(std::string_view line, std::vector<std::string_view>& parts, Fields& f) {
    SplitTabs(line, parts);
    if (parts.size() < 4 || parts[0].empty()) return false;
    f.name = parts[0];
    if (const int64_t whole = PlainDigits(parts[1]); whole >= 0) {
        f.fps = static_cast<double>(whole);  // exact, as strtod gives it
    } else {
        const std::string rate(parts[1]);
        char* end = nullptr;
        f.fps = std::strtod(rate.c_str(), &end);
        if (rate.empty() || *end != '\0') return false;
    }
    if (!(f.fps > 0) || !ParseInt(parts[2], f.frames) || f.frames < 1) return false;
    if (parts[3] != "loop" && parts[3] != "once") return false;
    f.loop = parts[3] == "loop";
    for (size_t i = 4; i < parts.size(); ++i) {
        size_t eq = parts[i].find('=');
        int frame = 0;
        if (eq == std::string_view::npos || !ParseInt(parts[i].substr(0, eq), frame) || frame >= f.frames) return false;
    }
    return true;
}

// The clip of a line ReadFields accepted.
std::shared_ptr<const SpriteClip> BuildLine(std::string_view line) {
    std::vector<std::string_view> parts;
    Fields f;
    if (!ReadFields(line, parts, f)) return nullptr;
    std::vector<SpriteClip::FrameEvent> events;
    events.reserve(parts.size() - 4);
    for (size_t i = 4; i < parts.size(); ++i) {
        size_t eq = parts[i].find('=');
        SpriteClip::FrameEvent e;
        ParseInt(parts[i].substr(0, eq), e.frame);
        e.text = std::string(parts[i].substr(eq + 1));
        events.push_back(std::move(e));
    }
    return std::make_shared<const SpriteClip>(std::string(f.name), static_cast<float>(f.fps), f.frames, f.loop,
                                              std::move(events));
}

detail::ClipTable<SpriteClip>& T() {
    static detail::ClipTable<SpriteClip> t("Animation/ClipTimings", &SpriteClip::LoadTimingTable, &BuildLine);
    return t;
}
}  // namespace

std::shared_ptr<const SpriteClip> SpriteClip::Load(const std::string& name) { return T().Find(name); }

int SpriteClip::LoadTimingTable(const std::string& text) {
    auto& t = T();
    t.Reset();
    // Every line checked now (its warning comes with the table), each clip built when first asked for.
    const std::string_view kept = t.Keep(text);
    t.Reserve(static_cast<size_t>(std::count(kept.begin(), kept.end(), '\n')) + 1);
    std::vector<std::string_view> parts;
    Fields f;
    detail::ReadTableLines(kept, "clip timing table", [&t, &parts, &f](std::string_view line) {
        if (!ReadFields(line, parts, f)) return false;
        t.PutLine(f.name, line);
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
