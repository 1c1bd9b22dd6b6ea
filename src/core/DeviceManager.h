#pragma once
// The device layer. Only what the system popups ask of it so far: quitting the app at once.
#include "engine/Application.h"

class DeviceManager {
public:
    static void Quit() { engine::Application::Quit(); }
};
