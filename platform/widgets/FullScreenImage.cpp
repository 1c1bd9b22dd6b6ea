#include "widgets/FullScreenImage.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/Screen.h"
#include "widgets/UIRoot.h"

namespace widgets {

void FullScreenImage::FitToScreen() {
    UIRoot* root = UIRoot::Find(gameObject());
    engine::Vector2 size = root ? root->screenSize()
                                : engine::Vector2{static_cast<float>(engine::Screen::width()),
                                                  static_cast<float>(engine::Screen::height())};
    // The virtual screen seldom changes: its rounding is worked out again only when it did.
    const uint64_t bits = std::bit_cast<uint64_t>(size);
    if (!fitted_.kept || fitted_.size != bits)
        fitted_ = {true, bits, static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
    SetDimensions(fitted_.width, fitted_.height);
}

void FullScreenImage::OnEnable() {
    Widget::OnEnable();
    FitToScreen();
}

void FullScreenImage::Update() {
    Widget::Update();
    FitToScreen();
}

}  // namespace widgets
