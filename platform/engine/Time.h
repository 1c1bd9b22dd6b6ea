#pragma once
// Frame time, fixed-step time and frame counting. Written by the loop, read by everyone.
#include <cstdint>

namespace engine {

// The loop's clock state (internal: game code reads it through Time). Constant-initialised, so it is
// ready before any other static starts and a read is a plain load.
struct TimeState {
    double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
    double fixedAccumulator = 0;
    double fixedDelta = 1.0 / 60.0;
    float timeScale = 1;
    float maximumDelta = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    int vSyncCount = 0;
    bool inFixedStep = false;
    static TimeState& Get();
};

namespace detail {
extern TimeState g_timeState;  // Time.cpp
}  // namespace detail

inline TimeState& TimeState::Get() { return detail::g_timeState; }

class Time {
public:
    // The readings are inline: the battle reads the frame time hundreds of times a frame.
    static float deltaTime() {  // scaled; inside FixedUpdate the fixed step length
        const TimeState& t = TimeState::Get();
        return static_cast<float>(t.inFixedStep ? t.fixedDelta : t.delta);
    }
    static float unscaledDeltaTime() { return static_cast<float>(TimeState::Get().unscaledDelta); }
    static float fixedDeltaTime() { return static_cast<float>(TimeState::Get().fixedDelta); }
    static void SetFixedDeltaTime(float seconds);
    static float time() {  // scaled game time since start
        const TimeState& t = TimeState::Get();
        return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
    }
    static double timeAsDouble() {
        const TimeState& t = TimeState::Get();
        return t.inFixedStep ? t.fixedTime : t.time;
    }
    static float unscaledTime() { return static_cast<float>(TimeState::Get().unscaledTime); }
    static float fixedTime() { return static_cast<float>(TimeState::Get().fixedTime); }
    // Follows the clock (virtual in tests and fast-forward).
    static float realtimeSinceStartup() { return static_cast<float>(TimeState::Get().realtime); }
    static double realtimeAsDouble() { return TimeState::Get().realtime; }
    static float timeScale() { return TimeState::Get().timeScale; }
    static void SetTimeScale(float scale);
    static int64_t frameCount() { return TimeState::Get().frameCount; }
    static float maximumDeltaTime() { return TimeState::Get().maximumDelta; }
    static void SetMaximumDeltaTime(float seconds);

    // Kept as values for the platform; the headless loop does not pace itself by them unless real-time.
    static int targetFrameRate() { return TimeState::Get().targetFrameRate; }
    static void SetTargetFrameRate(int fps);
    static int vSyncCount() { return TimeState::Get().vSyncCount; }
    static void SetVSyncCount(int count);
};

}  // namespace engine
