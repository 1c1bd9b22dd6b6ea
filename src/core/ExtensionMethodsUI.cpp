// The conversions that need the main screen's cameras.
#include "core/ExtensionMethodsUI.h"

#include <bit>

#include "core/ExtensionMethods.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "ui/UIManager.h"

namespace ExtensionMethods {

// The point is placed at z = 0 for the battle camera. The depth it gets on the screen goes on to
// the UI camera, and only the final z is dropped.
engine::Vector2 ToUIPosFromWorldPos(engine::Vector2 position) {
    UIManager* ui = UIManager::Instance();
    engine::Camera* battle = ui->GetMainCamera();
    engine::Camera* hud = ui->uiCamera.get();
    if (!battle || !hud) return position;
    const engine::Vector3 screen = battle->WorldToScreenPoint({position.x, position.y, 0});
    return ToVector2(hud->ScreenToWorldPoint(screen));
}

engine::Vector2 ToUIPosFromWorldPos(engine::Vector3 position) { return ToUIPosFromWorldPos(ToVector2(position)); }

namespace {
// Comparing bits instead of floats lets a NaN coordinate match itself and keeps 0.0 apart from
// -0.0, so a memo hit means the very same input.
uint32_t FloatBits(float f) { return std::bit_cast<uint32_t>(f); }

// Everything a camera's world-to-screen and screen-to-world read besides the screen.
UIPosMemo::CameraReading ReadCamera(const engine::Camera& c) {
    return {c.transform().currentFrameVersion(), c.projectionVersion()};
}
}  // namespace

UIPosScene ReadUIPosScene() {
    UIManager* ui = UIManager::Instance();
    const engine::Camera* battle = ui->GetMainCamera();
    const engine::Camera* hud = ui->uiCamera.get();
    if (!battle || !hud) return {};
    return {true, ReadCamera(*battle), ReadCamera(*hud), engine::Screen::width(), engine::Screen::height()};
}

engine::Vector2 ToUIPosFromWorldPos(engine::Vector2 position, UIPosMemo& memo, const UIPosScene& scene) {
    if (!scene.cameras) return position;
    const UIPosMemo::Reading read{FloatBits(position.x), FloatBits(position.y), scene.battle, scene.hud,
                                  scene.screenWidth, scene.screenHeight};
    if (memo.kept && memo.read == read) return memo.answer;
    // The conversion reads the live cameras, not `scene`, yet its answer is filed under the
    // scene's readings. So `scene` must be read again after a camera or the screen changes, or the
    // answer is stored under readings it was not made from.
    memo.answer = ToUIPosFromWorldPos(position);
    memo.read = read;
    memo.kept = true;
    return memo.answer;
}

}  // namespace ExtensionMethods
