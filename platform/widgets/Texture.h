#pragma once
// A widget showing a whole picture (a texture asset). Headless: only the values are kept.
#include "engine/Math.h"
#include "engine/Texture2D.h"
#include "widgets/Widget.h"

namespace widgets {

class Texture : public Widget {
public:
    engine::Texture2D* mainTexture = nullptr;
    engine::Rect uvRect{0, 0, 1, 1};  // part of the picture shown
    bool flipHorizontally = false;
    bool flipVertically = false;

    void MakePixelPerfect() {
        if (mainTexture) SetDimensions(mainTexture->width(), mainTexture->height());
    }
};

}  // namespace widgets
