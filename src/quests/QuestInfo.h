#pragma once
// One idle quest: its saved state (level, open, cycle time, automated) and, from the quest table, its
// grade, cycle time, icon and name. Every price and reward is worked in single precision in the order
// written below and made whole by Util::ToLong (nearest, halves to even; the largest long on overflow);
// the bonuses are the player's artifact and guild values.
#include <cstdint>
#include <string>

#include "server/SaveRecords.h"
#include "ui/eAtlasType.h"

class QuestInfo : public QuestInfoClass {
public:
    eAtlasType atlas = eAtlasType::SpellIcon2;
    std::string icon;   // sprite name
    std::string title;  // localised name
    int grade = 1;      // list position from 1
    int timeFactor = 1; // cycle seconds
    bool canGetReward = false;  // the cycle is over and its silver waits

    QuestInfo(int grade, int timeFactor, std::string icon, std::string title);

    // One fixed step of the cycle timer. A finished cycle of an automated quest pays at once; any other
    // waits for DoGet, keeping its full cycle time so that a save taken meanwhile still holds the finished
    // cycle.
    void Update(float deltaTime);
    void DoGet();  // pays GetGainAmount() silver; the next cycle starts
    void DoOpen() { isOpen = true; }
    void IncreaseLevel(int n) { level += n; }
    void Reset();  // closed, level 1, not automated, no cycle time

    int64_t GetRewardAmount(int n) const;  // ToLong(pow(1.2, g) x 3 x T x (L + n))
    int64_t GetGainAmount() const;         // the reward with the artifact and guild bonuses
    int64_t GetQuestOpenAmount() const;    // ToLong(pow(2.5, g) x 9 x T), less the artifact discount
    int64_t GetLevlUpNeedAmount(int n) const;  // n level steps, each priced and rounded at its own level
    int64_t GetAutoQuestSilverAmount() const;  // 3 x the open price
    int GetAutoQuestJewelAmount() const { return grade * grade + 1; }
    int GetQuestTime() const { return timeFactor; }
    int GetRemainTime() const;   // seconds left, rounded up
    float GetProgress() const;   // 0..1
    std::string GetRemainTimeString() const;  // "00:07", "08:20"

private:
    static constexpr int baseOpenAmount = 9;
    static constexpr int baseLevelUpAmount = 2;
    static constexpr int baseLevelUpIncreaseRewardAmount = 3;
};
