/*
 * Keeps a quality level and a texture limit in two process-wide ints; the setters force values
 * into range, and Reset restores the same values they start with.
 */
#include "engine/QualitySettings.h"

#include <algorithm>

namespace engine {

namespace {
int g_level = 5;
int g_textureLimit = 0;
}  // namespace

int QualitySettings::GetQualityLevel() { return g_level; }
void QualitySettings::SetQualityLevel(int level) { g_level = std::clamp(level, 0, 5); }
int QualitySettings::masterTextureLimit() { return g_textureLimit; }
void QualitySettings::SetMasterTextureLimit(int limit) { g_textureLimit = std::max(0, limit); }
void QualitySettings::Reset() {
    g_level = 5;
    g_textureLimit = 0;
}

}  // namespace engine
