#pragma once
// Graphics quality as the phone's engine keeps it. Headless: the values are only kept.
namespace engine {

class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int level);        // clamped to 0..5
    static int masterTextureLimit();                // 0 full size, 1 half, 2 quarter ...
    static void SetMasterTextureLimit(int limit);   // not below 0
    static void Reset();                            // level 5, full-size textures
};

}  // namespace engine
