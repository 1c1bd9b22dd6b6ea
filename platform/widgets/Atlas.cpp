/*
 * Atlases live in a map local to Get, and each keeps its sprites in an ordered map, which gives
 * sorted listings and cheap prefix searches.
 */
#include "widgets/Atlas.h"

#include <memory>

namespace widgets {

Atlas* Atlas::Get(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Atlas>> atlases;
    // Creates an empty slot for a new name; the atlas itself is on the heap, so its address
    // survives later insertions.
    auto& slot = atlases[name];
    if (!slot) slot.reset(new Atlas(name));
    return slot.get();
}

void Atlas::AddSprite(const std::string& sprite, int width, int height) { sprites_[sprite] = {sprite, width, height}; }

const SpriteData* Atlas::GetSprite(const std::string& sprite) const {
    auto it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> Atlas::GetListOfSprites() const { return GetListOfSprites(""); }

std::vector<std::string> Atlas::GetListOfSprites(const std::string& prefix) const {
    std::vector<std::string> out;
    // Names sharing a prefix are neighbours in the ordered map, so the walk stops at the first
    // mismatch. An empty prefix matches every name.
    for (auto it = sprites_.lower_bound(prefix); it != sprites_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        out.push_back(it->first);
    return out;
}

}  // namespace widgets
