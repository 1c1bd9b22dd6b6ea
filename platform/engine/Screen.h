#pragma once
// The phone's screen in pixels. Headless: the size and safe area are whatever the run or a test sets
// (720 x 1280 portrait until then); nothing is drawn.
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Screen {
public:
    static constexpr int NeverSleep = -1;     // sleepTimeout: keep the screen on
    static constexpr int SystemSetting = -2;  // sleepTimeout: the phone's own dimming

    static int width();
    static int height();
    static void SetResolution(int width, int height);
    // Moves on whenever the size changes (set again to the same, it does not); never goes back.
    static uint64_t sizeVersion() { return sizeVersion_; }

    // The part of the screen free of cut-outs, in pixels, y counted from the bottom. Follows the
    // resolution (the whole screen) until set.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static void ClearSafeArea();  // back to the whole screen

    static float dpi();
    static void SetDpi(float dpi);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    static void Reset();  // 720 x 1280, whole-screen safe area, system sleep, 320 dpi

private:
    static void Resize(int width, int height);
    static inline uint64_t sizeVersion_ = 0;  // kept apart from the state, so that a reset does not take it back
};

}  // namespace engine
