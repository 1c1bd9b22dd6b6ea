/*
 * Turns the share of speed that has passed into an angle: 0.125 of 0.5 seconds gives 90 degrees.
 */
#include "core/AutoRotate.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void AutoRotate::Update() {
    if (sumTime < speed)
        sumTime += engine::Time::deltaTime();
    else
        sumTime = 0;  // a new turn
    float angle = sumTime * 360 / speed;
    transform().SetLocalEulerAngles({xAxis ? angle : 0, yAxis ? angle : 0, zAxis ? angle : 0});
}
