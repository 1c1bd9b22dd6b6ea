/*
 * Keeps one texture per path in an ordered map that owns it; the bare pointers handed out stay
 * valid while the map lives, since no entry is erased and registering again resizes the same
 * object.
 */
#include "engine/Texture2D.h"

#include <map>
#include <memory>

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<Texture2D>>& Registry() {
    static std::map<std::string, std::unique_ptr<Texture2D>> textures;
    return textures;
}
}  // namespace

std::string Texture2D::name() const {
    size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

Texture2D* Texture2D::Register(const std::string& path, int width, int height) {
    // Indexing inserts a null slot for a new path, so null means first registration.
    auto& slot = Registry()[path];
    if (!slot)
        slot.reset(new Texture2D(path, width, height));
    else
        slot->width_ = width, slot->height_ = height;
    return slot.get();
}

Texture2D* Texture2D::Load(const std::string& path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second.get();
}

std::vector<Texture2D*> Texture2D::LoadAll(const std::string& folder) {
    // The closing slash keeps "BG" from matching "BGM/a"; a further slash, as in "BG/x/y", marks a
    // subfolder and is left out.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<Texture2D*> out;
    for (auto& [path, tex] : Registry())
        if (path.compare(0, prefix.size(), prefix) == 0 && path.find('/', prefix.size()) == std::string::npos)
            out.push_back(tex.get());
    return out;
}

}  // namespace engine
