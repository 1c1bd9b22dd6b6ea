#pragma once
// The player's guild as last received.
#include "server/GuildRecords.h"

class UserGuildInfo : public UserGuildInfoClass {
public:
    int guildLevel = 0;  // 0: answer from the player's own guild data

    // The guild has reached that level (its own level, or the player's guild level when it holds 0).
    bool CanRewardGuildLevel(int level) const;
    float GetIslandHeroAttackIncrease() const;   // 0.05 from guild level 13
    float GetIslandHeroDefenceIncrease() const;  // 0.1 from guild level 11
    float GetStageSilverGain() const;            // 0.1 from guild level 1: the stage silver bonus
    float GetQuestGoldGain() const;              // 0.05 from guild level 3, 0.1 more from level 7: stage gold
    float GetConvertJewelNeedGoldAmountDecrease() const;  // 0.05 from guild level 12: the cube's jewel-draw discount
    float GetRebirthPointGain() const { return CanRewardGuildLevel(6) ? 0.05f : 0.0f; }  // the rebirth bonus
    float GetInfinityClearGoldIncrease() const;  // 0.05 from guild level 14: the infinity dungeon's gold
    // The forest mine's gold bonus: 0.049999997 from guild level 5, 0.099999994 more from level 9.
    float GetMineGoldGain() const;
};
