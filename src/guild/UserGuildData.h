#pragma once
// The player's guild data; not saved. Only what the player state reads so far: the guild info and the
// effects of the guild-master researches.
#include "guild/UserGuildInfo.h"
#include "guild/eMasterResearchType.h"

class UserGuildData {
public:
    UserGuildInfo guildInfo;
    int guildLevel = 0;  // the player's guild level

    UserGuildData();
    void Update() {}
    int GetGuildLevel() const { return guildLevel; }
    // 0 at level 0; else base + step × (level − 1), × 0.01 except for the two ticket caps.
    float GetMasterEffectValue(eMasterResearchType type) const;

private:
    struct Research {
        float baseValue;
        float increaseValue;
    };
    Research research_[9];  // by eMasterResearchType; server-dependent values fixed at creation
};
