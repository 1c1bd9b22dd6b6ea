#pragma once
// A sprite atlas: named sprites with their pixel sizes. Atlases are assets of the scene, one object per
// name for the whole run; the run or a test says which sprites an atlas holds.
#include <map>
#include <string>
#include <vector>

namespace widgets {

struct SpriteData {
    std::string name;
    int width = 0;
    int height = 0;
};

class Atlas {
public:
    const std::string& name() const { return name_; }
    static Atlas* Get(const std::string& name);  // made (empty) on first use

    void AddSprite(const std::string& sprite, int width, int height);  // replaces one of the same name
    const SpriteData* GetSprite(const std::string& sprite) const;      // null when absent
    bool HasSprite(const std::string& sprite) const { return GetSprite(sprite) != nullptr; }
    std::vector<std::string> GetListOfSprites() const;                  // names in order
    std::vector<std::string> GetListOfSprites(const std::string& prefix) const;

private:
    explicit Atlas(std::string name) : name_(std::move(name)) {}
    std::string name_;
    std::map<std::string, SpriteData> sprites_;
};

}  // namespace widgets
