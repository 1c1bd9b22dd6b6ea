#pragma once
// The guild battle menu. Only what the material dungeon asks of it so far: the players whose heroes fight
// on the player's side, as the guild's battle data names them (empty until the guild windows fetch it).
#include <vector>

#include "server/WireEnums.h"

class UserData;

class GuildMenuBattle {
public:
    // Per guild battle type: the representative heroes' players and the elite players of the own guild.
    static inline std::vector<UserData*> representativeAllyList, eliteAllyList;
    static std::vector<UserData*> GetAllyList(eGuildBattleType battleType) {
        return battleType == eGuildBattleType::Elite ? eliteAllyList : representativeAllyList;
    }
};
