#pragma once
// A wait of engine seconds that stands while the driver is paused (the battle's routines wait with it).
#include "engine/Routine.h"

engine::Routine coWaitUnpaused(float seconds);
