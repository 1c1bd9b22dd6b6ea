#pragma once
// A guild record as the server sent it, with the level bonuses of the guild's level: the player's own
// guild (level 0 here: the level follows the player's guild experience) or another guild shown with its
// level set.
#include <string>

#include "server/GuildRecords.h"

class UserGuildInfo : public UserGuildInfoClass {
public:
    static constexpr int MAX_LEVEL_INFO = 15;
    int guildLevel = 0;  // 0: answer from the player's own guild data

    // The guild has reached that level (its own level, or the player's guild level when it holds 0).
    bool CanRewardGuildLevel(int level) const;
    // The level table's value; 0 outside 1..15, or when checkCanReward and the level is not reached.
    int GetLevelUpInfoValue(int level, bool checkCanReward) const;
    float GetLevelUpInfoProbabilityValue(int level) const;  // the value × 0.01 once reached, else 0
    std::string GetLevelUpInfoTitle(int level) const;        // "" outside 1..15

    // ---- bonuses: fractions (table value × 0.01 in single precision) once the level is reached, else 0
    float GetStageSilverGain() const;                    // level 1: stage silver
    float GetQuestSilverGain() const;                    // level 2: quest silver
    float GetQuestGoldGain() const;                      // levels 3 and 7: stage gold
    float GetAttendanceGoldGain() const;                 // levels 4 and 8: gold × consecutive days (an amount)
    float GetMineGoldGain() const;                       // levels 5 and 9: mine gold
    float GetRebirthPointGain() const;                   // level 6: rebirth points
    float GetTicketChargingDecrease() const;             // level 10: PvP and dungeon ticket recharge time
    float GetIslandHeroDefenceIncrease() const;          // level 11
    float GetConvertJewelNeedGoldAmountDecrease() const;  // level 12: the cube's jewel-draw discount
    float GetIslandHeroAttackIncrease() const;           // level 13
    float GetInfinityClearGoldIncrease() const;          // level 14: the infinity dungeon's gold
    float GetIslandGoldIncrease() const;                 // level 15: island gold

    std::string GetMasterResearchItemTitle(int i) const;  // "" outside 0..9
};
