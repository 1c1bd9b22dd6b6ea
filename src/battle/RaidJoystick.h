#pragma once
// The raid's on-screen joystick: a drag measured from where the touch began steers the raid leader once
// it is longer than the dead zone; the release stops the heroes. Enabled by the raid controller while a
// raid battle runs. Screen pixels are its units.
#include "engine/Behaviour.h"
#include "engine/Math.h"

class RaidJoystick : public engine::Behaviour {
public:
    static constexpr float DEAD_ZONE = 5.0f;

    // The drag of a held touch: beyond the dead zone the roster gets its unit direction.
    void OnDrag(engine::Vector2 drag);
    void OnRelease();
    bool IsHeld() const { return held; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool held = false;
    engine::Vector2 pressPos;
};
