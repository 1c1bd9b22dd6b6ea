/*
 * Starts the platform services; the callback holds a Ref, so a destroyed manager is left
 * untouched.
 */
#include "core/OnlineServicesManager.h"

#include "phone/PlatformServices.h"

void OnlineServicesManager::Start() {
    engine::Ref<OnlineServicesManager> self(this);
    phone::PlatformServices::Initialize(environment, [self](bool, const std::string&) {
        if (OnlineServicesManager* m = self.get()) m->finished = true;
    });
}
