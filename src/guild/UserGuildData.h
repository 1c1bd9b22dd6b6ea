#pragma once
// The player's guild data; not saved. Only what the player state reads so far: the guild info, the
// effects of the guild-master researches and the request the load sends.
#include "guild/UserGuildInfo.h"
#include "guild/eMasterResearchType.h"
#include "guild/eUserResearchType.h"

class UserGuildData {
public:
    UserGuildInfo guildInfo;
    int guildLevel = 0;  // the player's guild level

    UserGuildData();
    void Update() {}
    // Asks the server for the player's guild; what the reply brings belongs to the guild screens.
    void RequestGuildInfo(bool needToForceUpdate);
    int GetGuildLevel() const { return guildLevel; }
    bool IsJoinedGuild() const { return guildInfo.guildNo != 0; }
    // 0 at level 0; else base + step × (level − 1), × 0.01 except for the two ticket caps.
    float GetMasterEffectValue(eMasterResearchType type) const;
    // The member research bonus in whole percent. The member researches' levels arrive with the guild
    // research screens; until then the player has none, so every bonus is 0.
    int GetUserResearchValue(eUserResearchType /*researchType*/) const { return 0; }

private:
    struct Research {
        float baseValue;
        float increaseValue;
    };
    Research research_[9];  // by eMasterResearchType; server-dependent values fixed at creation
};
