/*
 * Places a frame through the UI camera and scales each axis on its own, so the frame's proportions
 * follow the screen's.
 */
#include "ui/TestSize.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "ui/UIManager.h"
#include "widgets/Widget.h"

void TestSize::Apply() {
    widgets::Widget* f = frame.get();
    if (!f) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (engine::Camera* camera = UIManager::Instance()->uiCamera.get()) {
        const engine::Vector3 world = camera->ScreenToWorldPoint({w / 720 * 24, h / 1280 * 167, 0});
        f->transform().SetLocalPosition({world.x, world.y, 0});
    }
    // A 1080 x 1920 screen gives 1005 x 1404; fractions round up.
    f->SetDimensions(static_cast<int>(std::ceil(w * WIDTH / 720)), static_cast<int>(std::ceil(h * HEIGHT / 1280)));
}
