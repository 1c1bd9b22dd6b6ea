#pragma once
// Receives the iOS native side's messages by name: the device id, which starts the game driver's start-up
// once, and the country. The id is the account identity, so the log only notes that it arrived.
#include <string>

#include "core/Singleton.h"

class iOSManager : public SingletonMono<iOSManager> {
public:
    std::string deviceID;
    bool inited = false;  // the device id has been taken
    std::string country;

    void SetDeviceID(const std::string& s);
    void SetCountry(const std::string& s);
    void Init() {}
};
