// Writes the sprite clip timing table (stand-in data: there are no sprite sheets; the timings are made up,
// the same on every machine): for every unit id its clips "{id}Idle", "{id}Walk", "{id}AttackSE" and
// "{id}Skill", the world map's NPC clips, and the clips of the sprite projectiles, each with its frame rate,
// frame count, wrap mode and, for the battle units' attack and skill clips, the frame that carries the event
// "attack".
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "../ToolOutput.h"
#include "combat/eUnitID.h"

namespace {

uint32_t Fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// A value lo..hi picked by the clip's name (each clip its own, stable across runs).
int Pick(std::string_view name, int lo, int hi) { return lo + static_cast<int>(Fnv1a(name) % static_cast<uint32_t>(hi - lo + 1)); }

void Clip(std::ostringstream& out, const std::string& name, int fpsLo, int fpsHi, int framesLo, int framesHi,
          bool loop, bool attackEvent) {
    const int fps = Pick(name + "#fps", fpsLo, fpsHi);
    const int frames = Pick(name + "#frames", framesLo, framesHi);
    out << name << '\t' << fps << '\t' << frames << '\t' << (loop ? "loop" : "once");
    // The blow lands a little past the middle of the swing, never on the first or the last frame.
    if (attackEvent) out << '\t' << Pick(name + "#hit", frames / 2, frames - 2) << "=attack";
    out << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    const std::string outPath = tooloutput::OutPath(argc, argv);
    if (outPath.empty()) {
        std::fprintf(stderr, "usage: cliptimings --out FILE\n");
        return 2;
    }
    std::ostringstream out;
    out << "# Stand-in sprite clip timings (generated; no sprite sheets): name, fps, frames, wrap, frame=event\n";
    for (eUnitID unit : codec::EnumValues<eUnitID>()) {
        const std::string id(codec::EnumName(unit));
        if (id.find("Start") != std::string::npos || id.find("End") != std::string::npos) continue;
        Clip(out, id + "Idle", 8, 12, 4, 8, true, false);
        Clip(out, id + "Walk", 10, 14, 6, 8, true, false);
        Clip(out, id + "AttackSE", 10, 14, 6, 10, false, true);
        Clip(out, id + "Skill", 10, 14, 8, 12, false, true);
    }
    // The world map's NPCs: the logger, gardener and smith at work, the alchemist and merchant standing, the
    // worker empty-handed (0) or carrying (1), standing or walking in each of its four directions. All loop.
    for (const char* working : {"Logger", "Gardener", "Smith"})
        Clip(out, std::string(working) + "AttackSE", 8, 12, 6, 10, true, false);
    for (const char* standing : {"Alchemist", "Merchant"}) Clip(out, std::string(standing) + "Idle", 8, 12, 4, 8, true, false);
    for (const char* load : {"Worker0", "Worker1"}) {
        Clip(out, std::string(load) + "Idle", 8, 12, 4, 8, true, false);
        for (const char* direction : {"SE", "SW", "N", "S"})
            Clip(out, std::string(load) + "Move" + direction, 10, 14, 6, 8, true, false);
    }
    // Sprite projectiles: the flights loop, the arrivals play once.
    for (const char* flight : {"ArrowN", "Magicball2", "Fireball"}) Clip(out, flight, 12, 16, 4, 6, true, false);
    for (const char* arrival : {"MagicballEnd", "FireballEnd", "Firebreath", "Fireburst"})
        Clip(out, arrival, 14, 18, 5, 8, false, false);
    return tooloutput::WriteFile("cliptimings", outPath, out.str()) ? 0 : 1;
}
