#pragma once
// A boost icon of the battle screen. Only what the overlay's pause icon needs so far: switching it on and
// off with its effect object and, for the pause icon, the overlay's pause and its notice.
#include "combat/eBuffMenuType.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class BuffItem : public engine::Behaviour {
public:
    eBuffMenuType buffMenuType = eBuffMenuType::Pause;
    bool enable = false;  // switched on
    engine::Ref<engine::GameObject> effectObject;

    void SetEnable(bool enable, bool showMessage);
};
