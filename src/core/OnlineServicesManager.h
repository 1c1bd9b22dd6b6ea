#pragma once
// Initialises the platform's online-services layer that purchasing needs, once, when its object starts.
// Nothing waits for it, and a failure is dropped.
#include <string>

#include "core/Singleton.h"

class OnlineServicesManager : public SingletonMono<OnlineServicesManager> {
public:
    std::string environment = "production";
    bool finished = false;  // the initialisation has ended, well or not

protected:
    void Start() override;
};
