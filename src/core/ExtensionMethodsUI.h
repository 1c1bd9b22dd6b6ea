#pragma once
// A HUD point that a caller asks for again each frame (a number over a unit's head).
#include <cstdint>

#include "engine/Math.h"

namespace ExtensionMethods {

// ToUIPosFromWorldPos for a caller that asks again each frame: `memo` keeps what the last conversion read
// (the point, both cameras' placing and projection, the screen) and its answer, given again while those stay.
struct UIPosMemo {
    struct CameraReading {
        uint64_t frame = 0;       // the camera's transform frame version
        uint64_t projection = 0;  // its projection version (no other camera shares either)
        bool operator==(const CameraReading&) const = default;
    };
    struct Reading {
        uint32_t x = 0, y = 0;
        CameraReading battle, hud;
        int screenWidth = 0, screenHeight = 0;
        bool operator==(const Reading&) const = default;
    };
    bool kept = false;
    Reading read;
    engine::Vector2 answer;
};

// What every HUD point reads besides the point: both cameras' readings and the screen. A pass that places
// many numbers and moves no camera reads it once and hands it to each conversion.
struct UIPosScene {
    bool cameras = false;  // both cameras there; without them a point stays as it is
    UIPosMemo::CameraReading battle, hud;
    int screenWidth = 0, screenHeight = 0;
};
UIPosScene ReadUIPosScene();
engine::Vector2 ToUIPosFromWorldPos(engine::Vector2 position, UIPosMemo& memo, const UIPosScene& scene);

}  // namespace ExtensionMethods
