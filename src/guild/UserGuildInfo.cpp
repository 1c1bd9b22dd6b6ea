/*
 * Turns the guild level into bonus rates for other systems. Each getter asks CanRewardGuildLevel
 * and gives 0 below its level; where two levels count, their shares add up.
 */
#include "guild/UserGuildInfo.h"

#include "guild/UserGuildData.h"
#include "player/DataManager.h"
#include "player/UserData.h"

bool UserGuildInfo::CanRewardGuildLevel(int level) const {
    // A record without a level falls back on the level worked out from the player's guild
    // experience, which does not read this field. Without user data no level counts as reached.
    if (guildLevel != 0) return guildLevel >= level;
    const UserData* user = DataManager::Instance()->userData.get();
    return user != nullptr && user->userGuildData.GetGuildLevel() >= level;
}

float UserGuildInfo::GetIslandHeroAttackIncrease() const { return CanRewardGuildLevel(13) ? 0.05f : 0.0f; }

float UserGuildInfo::GetIslandHeroDefenceIncrease() const { return CanRewardGuildLevel(11) ? 0.1f : 0.0f; }

float UserGuildInfo::GetStageSilverGain() const { return CanRewardGuildLevel(1) ? 0.1f : 0.0f; }

float UserGuildInfo::GetQuestGoldGain() const {
    return (CanRewardGuildLevel(3) ? 5 * 0.01f : 0.0f) + (CanRewardGuildLevel(7) ? 10 * 0.01f : 0.0f);
}
float UserGuildInfo::GetConvertJewelNeedGoldAmountDecrease() const { return CanRewardGuildLevel(12) ? 0.05f : 0.0f; }

float UserGuildInfo::GetInfinityClearGoldIncrease() const { return CanRewardGuildLevel(14) ? 0.05f : 0.0f; }

float UserGuildInfo::GetMineGoldGain() const {
    return (CanRewardGuildLevel(5) ? 0.049999997f : 0.0f) + (CanRewardGuildLevel(9) ? 0.099999994f : 0.0f);
}
