#pragma once
// The device layer. Only what the system popups, the main menu and power saving ask of it so far:
// quitting the app at once, the back key's queue of tabs to step back to, and the frame rate, graphics
// quality and frame counter that follow the options.
#include <deque>

#include "core/FPSDisplay.h"
#include "core/eMainManu.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

class DeviceManager {
public:
    static inline std::deque<eMainManu> backMenuQueue;
    static inline engine::Ref<FPSDisplay> fps;                    // the frames-per-second read-out
    static inline engine::Ref<engine::Camera> skillEffectCamera;  // off at low quality and in power saving

    static void Quit() { engine::Application::Quit(); }
    static void AddBackMenuQueue(eMainManu menu) { backMenuQueue.push_back(menu); }
    static void ClearBackMenuQueue() { backMenuQueue.clear(); }
    // By GameFPS: 2 gives 60 frames a second (no vertical sync), 1 gives 30 (every blank), any other 20
    // (every second blank); the fixed step follows the frame rate.
    static void SetFrameRate();
    static void SetGraphicsQuality();  // by GameGraphics; in power saving only the skill-effect camera goes off
    static void SetShowFPS();          // by ShowFPS; hidden in power saving
};
