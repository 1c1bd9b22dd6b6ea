/*
 * Keeps what the native side sends; only the first device id starts the game.
 */
#include "core/iOSManager.h"

#include "battle/GameManager.h"
#include "engine/Debug.h"

void iOSManager::SetDeviceID(const std::string& s) {
    if (inited) return;
    deviceID = s;
    // Set before DoStart, so a repeated message during start-up returns early.
    inited = true;
    GameManager::Instance()->DoStart();
    engine::Debug::Log("DeviceID: received");
}

void iOSManager::SetCountry(const std::string& s) {
    country = s;
    engine::Debug::Log("Country:" + s);
}
