#include "combat/DPSManager.h"

#include <limits>

void DPSManager::AddDamage(eGameType type, const UserCharacterInfo* hero, eDamageType /*damageType*/, int64_t amount) {
    if (!hero || amount <= 0) return;
    if (type != gameType) {
        damageByHero.clear();
        gameType = type;
    }
    int64_t& sum = damageByHero[hero];
    sum = sum > std::numeric_limits<int64_t>::max() - amount ? std::numeric_limits<int64_t>::max() : sum + amount;
}
