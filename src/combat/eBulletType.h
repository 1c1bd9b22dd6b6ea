#pragma once
// How a projectile reaches its goal.
#include "codec/Enum.h"

#define E_BULLET_TYPE_LIST(X) X(Direct, 0) X(FlyToGoal, 1) X(FlyToDirection, 2) X(CurveToGoal, 3) X(DelayDamage, 4) X(Bullet, 5)
CODEC_ENUM(eBulletType, int, E_BULLET_TYPE_LIST)
