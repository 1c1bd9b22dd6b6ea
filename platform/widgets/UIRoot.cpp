/*
 * Derives the virtual screen's width, the units per pixel and the root's scale from one figure,
 * activeHeight.
 */
#include "widgets/UIRoot.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace widgets {

int UIRoot::activeHeight() const {
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (scalingStyle == Scaling::Flexible) return engine::Screen::height();
    float screenAspect = w / h;
    float designAspect = static_cast<float>(manualWidth) / static_cast<float>(manualHeight);
    // A 1080 x 2400 screen has aspect 0.45, below the design's 0.5625, so the width is kept and
    // the height becomes 720 / 0.45 = 1600.
    bool byWidth = fitWidth && (!fitHeight || screenAspect < designAspect);
    if (byWidth) return static_cast<int>(std::lround(static_cast<float>(manualWidth) / screenAspect));
    return manualHeight;
}

engine::Vector2 UIRoot::screenSize() const {
    float h = static_cast<float>(activeHeight());
    return {h * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()), h};
}

float UIRoot::pixelSizeAdjustment() const {
    return static_cast<float>(activeHeight()) / static_cast<float>(engine::Screen::height());
}

void UIRoot::UpdateScale() {
    // Orthographic size 1 shows 2 world units of height, which activeHeight units have to fill.
    float s = 2.0f / static_cast<float>(activeHeight());
    transform().SetLocalScale({s, s, s});
}

UIRoot* UIRoot::Find(engine::GameObject* go) { return go ? go->GetComponentInParent<UIRoot>() : nullptr; }

}  // namespace widgets
