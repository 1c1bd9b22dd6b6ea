#include "core/AssetVocabulary.h"
#include "ui/HudScene.h"

namespace HudScene {

widgets::Atlas* GetAtlas(eAtlasType atlasType) {
    if (atlasType == eAtlasType::None) return nullptr;
    return widgets::Atlas::Get(std::string(codec::EnumName(atlasType)));
}

}  // namespace HudScene
