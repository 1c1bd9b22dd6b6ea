/*
 * Polls the mouse: a press records its position, and until release Update passes the offset from
 * that point to OnDrag, which steers through UnitManager.
 */
#include "battle/RaidJoystick.h"

#include "battle/UnitManager.h"
#include "engine/Input.h"

void RaidJoystick::OnDrag(engine::Vector2 drag) {
    const float length = drag.Magnitude();
    // Inside the dead zone nothing is sent to UnitManager. A drag of (6, 8) has length 10 and
    // gives the direction (0.6, 0.8).
    if (length <= DEAD_ZONE) return;
    const engine::Vector2 dir = length > 0.00001f ? engine::Vector2{drag.x / length, drag.y / length} : engine::Vector2{0, 0};
    UnitManager::Instance()->SetStartMoving(dir);
}

void RaidJoystick::OnRelease() { UnitManager::Instance()->SetEndMoving(); }

void RaidJoystick::Update() {
    const engine::Vector3 p = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        held = true;
        pressPos = {p.x, p.y};
    }
    if (!held) return;
    if (engine::Input::GetMouseButtonUp(0)) {
        held = false;
        OnRelease();
        return;
    }
    OnDrag({p.x - pressPos.x, p.y - pressPos.y});
}

void RaidJoystick::OnDisable() { held = false; }  // the next press starts a new drag
