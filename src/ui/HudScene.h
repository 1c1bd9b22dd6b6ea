#pragma once
// What the main-screen HUD takes from the overlay's scene: the icon atlases, the interface camera, the
// battle camera, the container that UI effects go under and the tab views' content frame. Each answers
// from the overlay when it has the part, and otherwise from what the scene holds.
#include <cstdint>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "widgets/Atlas.h"
#include "widgets/Sprite.h"

enum class eAtlasType : int32_t;

namespace HudScene {

widgets::Atlas* GetAtlas(eAtlasType atlasType);  // the atlas named after the kind; null for None
// The camera that draws the interface: the overlay's, else the highest camera that draws `layer`.
engine::Camera* UICamera(int layer);
engine::Camera* MainCamera();             // the battle field's camera
engine::GameObject* UIEffectContainer();  // where floating effects go; made under the overlay when missing
widgets::Sprite* CommonContentFrame();    // null when the overlay has none

}  // namespace HudScene
