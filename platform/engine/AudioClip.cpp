#include "engine/AudioClip.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/Debug.h"
#include "engine/Resources.h"

namespace engine {

namespace {
struct Table {
    bool loaded = false;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
};
Table& T() {
    static Table t;
    return t;
}

void EnsureLoaded() {
    Table& t = T();
    if (t.loaded) return;
    t.loaded = true;
    if (auto text = Resources::LoadText("Sound/ClipLengths")) AudioClip::LoadLengthTable(*text);
}
}  // namespace

std::string AudioClip::name() const {
    size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    EnsureLoaded();
    auto it = T().clips.find(path);
    return it == T().clips.end() ? nullptr : it->second;
}

int AudioClip::LoadLengthTable(const std::string& text) {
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
        size_t tab = line.find('\t');
        const char* begin = tab == std::string::npos ? nullptr : line.c_str() + tab + 1;
        char* end = nullptr;
        double seconds = begin ? std::strtod(begin, &end) : 0;
        if (!begin || tab == 0 || end == begin || *end != '\0' || !(seconds >= 0)) {
            Debug::LogWarning("clip-length table line " + std::to_string(lineNo) + " skipped: " + line);
            continue;
        }
        std::string path = line.substr(0, tab);
        t.clips[path] = std::make_shared<const AudioClip>(path, static_cast<float>(seconds));
    }
    return static_cast<int>(t.clips.size());
}

void AudioClip::SetLength(const std::string& path, float seconds) {
    EnsureLoaded();
    T().clips[path] = std::make_shared<const AudioClip>(path, seconds);
}

void AudioClip::ClearTable() {
    T().loaded = true;
    T().clips.clear();
}

}  // namespace engine
