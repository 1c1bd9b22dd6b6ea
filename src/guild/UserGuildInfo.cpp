#include "guild/UserGuildInfo.h"

#include "guild/UserGuildData.h"
#include "player/DataManager.h"
#include "player/UserData.h"

bool UserGuildInfo::CanRewardGuildLevel(int level) const {
    if (guildLevel != 0) return guildLevel >= level;
    const UserData* user = DataManager::Instance()->userData.get();
    return user != nullptr && user->userGuildData.GetGuildLevel() >= level;
}
