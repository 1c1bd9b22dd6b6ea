#pragma once
// Frame time, fixed-step time and frame counting. Written by the loop, read by everyone.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();             // scaled; inside FixedUpdate the fixed step length
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float time();                  // scaled game time since start
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();  // follows the clock (virtual in tests and fast-forward)
    static double realtimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Kept as values for the platform; the headless loop does not pace itself by them unless real-time.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace engine
