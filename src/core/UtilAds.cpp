/*
 * Picks the ad ids from the deployment settings, with the test flag taking precedence over the
 * running edition.
 */
#include "core/DeploymentConfig.h"
#include "core/UtilKeys.h"
#include "player/DataManager.h"

namespace Util {

std::string GetADMobAppID(bool test) {
    const DeploymentConfig::Ads& ads = DeploymentConfig::Get().ads;
    if (test) return ads.testAppId;
    return DataManager::IsAnewVersion() ? ads.appId : ads.originalAppId;
}

// Branches just as GetADMobAppID does, so the same flag yields an app id and unit id of one set.
std::string GetADMobUnitID(bool test) {
    const DeploymentConfig::Ads& ads = DeploymentConfig::Get().ads;
    if (test) return ads.testUnitId;
    return DataManager::IsAnewVersion() ? ads.unitId : ads.originalUnitId;
}

std::string GetTestDeviceIDForADMob() { return DeploymentConfig::Get().ads.testDeviceId; }

}  // namespace Util
