#pragma once
// The player's daily quest: set up for today at the load, renewed from the next midnight of the server
// clock on (checked every 60 frames once the game runs), counted by the game's actions and saved as the
// part "_dailyQuestData".
#include <string>

#include "quests/DailyQuestInfo.h"

class UserData;

class DailyQuestData {
public:
    static constexpr int RENEW_CHECK_FRAMES = 60;

    DailyQuestInfo dailyQuestInfo;

    explicit DailyQuestData(const UserData* owner = nullptr) : dailyQuestInfo(owner) {}

    void Update();  // one unpaused fixed step: the renewal check
    // Counts for today's quest only, while it is not completed and its step's count is not yet reached.
    void IncreaseCount(eDailyQuestID dailyQuestID, int amount);

    std::string ToJson() const;
    // Sets the quest up for today, then takes the saved state over it (a saved step outside 0..2 is held
    // within it). An empty text stops after the set-up; an unreadable one keeps the set-up and gives false.
    bool SetData(const std::string& data);
};
