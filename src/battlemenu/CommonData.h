#pragma once
// The run's common season data of the PvP ladders and the guild battles, built by the data manager's
// set-up: each record asks the server for itself when it is built. Not saved.
#include "battlemenu/GuildBattleInfo.h"
#include "battlemenu/GuildBattleRewardInfo.h"
#include "battlemenu/PvPInfo.h"
#include "battlemenu/PvPRewardInfo.h"

class CommonData {
public:
    PvPInfo pvpInfo;
    PvPRewardInfo pvpRewardInfo;
    GuildBattleInfo guildBattleInfo;
    GuildBattleRewardInfo guildBattleRewardInfo;

    void Update() { guildBattleInfo.Update(); }  // one unpaused fixed step
};
