/*
 * Answers the overlay's atlas requests by passing the kind on to Util.
 */
#include "core/AssetVocabulary.h"
#include "ui/HudScene.h"

namespace HudScene {

widgets::Atlas* GetAtlas(eAtlasType atlasType) { return Util::GetAtlas(atlasType); }

}  // namespace HudScene
