#pragma once
// Spins its object about the chosen axes, one full turn every `speed` seconds, while the object is active.
#include "engine/Behaviour.h"

class AutoRotate : public engine::Behaviour {
public:
    float speed = 0.5f;  // seconds per full turn
    bool xAxis = true;
    bool yAxis = true;
    bool zAxis = true;
    float sumTime = 0;  // time into the current turn

protected:
    void Update() override;
};
