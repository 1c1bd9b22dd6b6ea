// The conversions that need the main screen's cameras.
#include "core/ExtensionMethods.h"
#include "engine/Camera.h"
#include "ui/UIManager.h"

namespace ExtensionMethods {

engine::Vector2 ToUIPosFromWorldPos(engine::Vector2 position) {
    UIManager* ui = UIManager::Instance();
    engine::Camera* battle = ui->GetMainCamera();
    engine::Camera* hud = ui->uiCamera.get();
    if (!battle || !hud) return position;
    const engine::Vector3 screen = battle->WorldToScreenPoint({position.x, position.y, 0});
    return ToVector2(hud->ScreenToWorldPoint(screen));
}

engine::Vector2 ToUIPosFromWorldPos(engine::Vector3 position) { return ToUIPosFromWorldPos(ToVector2(position)); }

}  // namespace ExtensionMethods
