/*
 * Finds screen changes by comparing each frame's values with the stored ones, then runs the two
 * handler lists in turn.
 */
#include "core/WindowManager.h"

#include "engine/Screen.h"

// Takes the starting values, so that Update does not report the initial screen as a change.
void WindowManager::Awake() {
    lastScreenSize = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    lastSafeArea = engine::Screen::safeArea();
}

void WindowManager::Call(const std::vector<ScreenSizeChangeEventHandler>& handlers) {
    auto copy = handlers;  // a handler may subscribe another
    for (auto& handler : copy)
        if (handler) handler();
}

void WindowManager::FireEvent() { Call(ScreenSizeChangeEvent); }

void WindowManager::Update() {
    engine::Vector2 size{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    engine::Rect safeArea = engine::Screen::safeArea();
    if (size == lastScreenSize && safeArea == lastSafeArea) return;
    lastScreenSize = size;
    lastSafeArea = safeArea;
    Call(ScreenSizeChangeFirstEvent);
    // FireEvent reads the list when it runs, so handlers added during the delay are called too,
    // provided the list was not empty at the change.
    if (!ScreenSizeChangeEvent.empty()) Invoke("FireEvent", 0.1f, [] { FireEvent(); });
}
