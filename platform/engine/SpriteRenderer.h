#pragma once
// A sprite drawn in the battle world. Headless: nothing is drawn; its tint, mirroring and drawing order are
// kept so that the game and tests can read them.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    Color color = Color::white();
    bool flipX = false;     // mirrored in x
    int sortingOrder = 0;   // higher draws in front
};

}  // namespace engine
