// Writes the clip-length table of the game's sound files (stand-in data: the lengths are made up, the same
// on every machine): one line per clip, its resource path, a tab and its length in seconds.
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "../ToolOutput.h"
#include "core/SoundList.h"

namespace {

uint32_t Fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Effects last 0.30 to 1.79 s, music tracks 90 to 209 s; in whole hundredths so the text reads back exactly.
std::string Length(std::string_view path, bool music) {
    uint32_t h = Fnv1a(path);
    int hundredths = music ? 9000 + static_cast<int>(h % 120) * 100 : 30 + static_cast<int>(h % 150);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100, hundredths % 100);
    return text;
}

template <class List>
void Write(std::ostringstream& out, std::string_view folder, const List& names, bool music) {
    for (std::string_view name : names) {
        std::string path = std::string(folder) + std::string(name);
        out << path << '\t' << Length(path, music) << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string outPath = tooloutput::OutPath(argc, argv);
    if (outPath.empty()) {
        std::fprintf(stderr, "usage: cliplength --out FILE\n");
        return 2;
    }
    std::ostringstream out;
    out << "# Stand-in clip lengths of the game's sound files (generated; not real recordings)\n";
    Write(out, SoundList::UI_FOLDER, SoundList::UI_SOUNDS, false);
    Write(out, SoundList::MUSIC_EFFECT_FOLDER, SoundList::MUSIC_EFFECT_SOUNDS, false);
    Write(out, SoundList::UNIT_FOLDER, SoundList::UNIT_SOUNDS, false);
    Write(out, SoundList::MUSIC_FOLDER, SoundList::MUSIC, true);
    return tooloutput::WriteFile("cliplength", outPath, out.str()) ? 0 : 1;
}
