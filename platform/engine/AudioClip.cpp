/*
 * Keeps one shared table of immutable clips by path. The first lookup or SetLength on an untouched
 * table reads the text asset through LoadLengthTable.
 */
#include "engine/AudioClip.h"

#include <cstdlib>

#include "engine/ClipTable.h"

namespace engine {

namespace {
detail::ClipTable<AudioClip>& T() {
    static detail::ClipTable<AudioClip> t("Sound/ClipLengths", &AudioClip::LoadLengthTable);
    return t;
}
}  // namespace

std::string AudioClip::name() const {
    size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) { return T().Find(path); }

int AudioClip::LoadLengthTable(const std::string& text) {
    auto& t = T();
    // Reset also marks the table loaded, so a later Find does not read the asset over this text.
    t.Reset();
    detail::ReadTableLines(text, "clip-length table", [&t](std::string_view view) {
        const std::string line(view);  // strtod reads up to a terminator
        size_t tab = line.find('\t');
        const char* begin = tab == std::string::npos ? nullptr : line.c_str() + tab + 1;
        char* end = nullptr;
        double seconds = begin ? std::strtod(begin, &end) : 0;
        // Written as !(seconds >= 0) to refuse NaN too, which strtod accepts. "a<TAB>0.35s" fails
        // at the 's'; a length of 0 passes.
        if (!begin || tab == 0 || end == begin || *end != '\0' || !(seconds >= 0)) return false;
        std::string path = line.substr(0, tab);
        t.Put(path, std::make_shared<const AudioClip>(path, static_cast<float>(seconds)));
        return true;
    });
    return t.Size();
}

void AudioClip::SetLength(const std::string& path, float seconds) {
    // Puts in a new clip, so a holder of the old one keeps its old length.
    T().Set(path, std::make_shared<const AudioClip>(path, seconds));
}

void AudioClip::ClearTable() { T().Reset(); }

}  // namespace engine
