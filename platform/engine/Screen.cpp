/*
 * Holds the screen's settings in one function-local state that the setters change and the getters
 * read. Size changes go through Resize, which keeps sizeVersion_ in step with them.
 */
#include "engine/Screen.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {
struct ScreenState {
    int width = 720;
    int height = 1280;
    std::optional<Rect> safeArea;
    float dpi = 320;
    int sleepTimeout = Screen::SystemSetting;
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

void Screen::Resize(int width, int height) {
    ScreenState& s = State();
    if (s.width == width && s.height == height) return;
    s.width = width;
    s.height = height;
    ++sizeVersion_;
}

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
// Sizes below 1 are raised to 1, so 0 x 500 becomes 1 x 500.
void Screen::SetResolution(int width, int height) { Resize(std::max(1, width), std::max(1, height)); }
Rect Screen::safeArea() {
    const ScreenState& s = State();
    // The whole-screen area is worked out at each call; an area that was set stays as given when
    // the resolution changes.
    return s.safeArea ? *s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::SetSafeArea(Rect area) { State().safeArea = area; }
void Screen::ClearSafeArea() { State().safeArea.reset(); }
float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }
int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }
void Screen::Reset() {
    const ScreenState fresh;
    // Must come before the assignment, which would otherwise change the size without moving the
    // version.
    Resize(fresh.width, fresh.height);
    State() = fresh;
}

}  // namespace engine
