#include "widgets/FullScreenImage.h"

#include <cmath>

#include "engine/Screen.h"
#include "widgets/UIRoot.h"

namespace widgets {

void FullScreenImage::FitToScreen() {
    UIRoot* root = UIRoot::Find(gameObject());
    engine::Vector2 size = root ? root->screenSize()
                                : engine::Vector2{static_cast<float>(engine::Screen::width()),
                                                  static_cast<float>(engine::Screen::height())};
    SetDimensions(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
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
