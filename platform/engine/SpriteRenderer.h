#pragma once
// A sprite drawn in the battle world. Headless: nothing is drawn; its tint, mirroring and drawing order are
// kept so that the game and tests can read them.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture2D.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    Color color = Color::white();
    bool flipX = false;     // mirrored in x
    int sortingOrder = 0;   // higher draws in front
    // The sprite made at run time from a whole texture: its pivot (0..1 of its size) and scale.
    const Texture2D* texture = nullptr;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    void SetSprite(const Texture2D* whole, Vector2 spritePivot, float perUnit) {
        texture = whole;
        pivot = spritePivot;
        pixelsPerUnit = perUnit;
    }
};

}  // namespace engine
