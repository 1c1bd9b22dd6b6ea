#pragma once
// The device layer. Only what the system popups and the main menu ask of it so far: quitting the app at
// once, and the back key's queue of tabs to step back to.
#include <deque>

#include "core/eMainManu.h"
#include "engine/Application.h"

class DeviceManager {
public:
    static inline std::deque<eMainManu> backMenuQueue;

    static void Quit() { engine::Application::Quit(); }
    static void AddBackMenuQueue(eMainManu menu) { backMenuQueue.push_back(menu); }
    static void ClearBackMenuQueue() { backMenuQueue.clear(); }
};
