#pragma once
// A widget showing one sprite of an atlas. Headless: the sprite is not drawn; its name, fill and flip are
// kept. Any name may be set; isValid() says whether the atlas holds it.
#include <string>

#include "widgets/Atlas.h"
#include "widgets/Widget.h"

namespace widgets {

class Sprite : public Widget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled, Advanced };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class Flip { Nothing, Horizontally, Vertically, Both };

    Atlas* atlas = nullptr;
    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    bool invert = false;
    Flip flip = Flip::Nothing;

    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    bool isValid() const { return atlas && atlas->HasSprite(spriteName_); }
    const SpriteData* GetAtlasSprite() const { return atlas ? atlas->GetSprite(spriteName_) : nullptr; }
    void MakePixelPerfect();  // takes the sprite's own size, when the atlas knows it

private:
    std::string spriteName_;
    float fillAmount_ = 1;
};

}  // namespace widgets
