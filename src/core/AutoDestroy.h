#pragma once
// Removes its object a set time after it became active: back to the pool when it carries PoolingObject,
// otherwise for good. The timer runs only while the object is active; taking a pooled object again
// restarts it (PoolingObjectInfo::DoReset), so an object is not handed back at once after its second take.
#include "engine/Behaviour.h"

class AutoDestroy : public engine::Behaviour {
public:
    float autoDestroyTime = 3;  // seconds
    float sumTime = 0;          // seconds since the timer started

    void DoReset() { sumTime = 0; }

protected:
    void Update() override;
};
