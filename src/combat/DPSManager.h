#pragma once
// The damage meter. Only what the damage rules need of it so far: the damage dealt by each of the
// player's heroes in the running game mode; its window comes with the battle HUD.
#include <cstdint>
#include <map>

#include "battle/eGameType.h"
#include "combat/eDamageType.h"
#include "core/Singleton.h"

class UserCharacterInfo;

class DPSManager : public SingletonMono_Destroyable<DPSManager> {
public:
    eGameType gameType = eGameType::Stage;
    std::map<const UserCharacterInfo*, int64_t> damageByHero;  // of gameType

    // A new game type starts the meter afresh.
    void AddDamage(eGameType type, const UserCharacterInfo* hero, eDamageType damageType, int64_t amount);
};
