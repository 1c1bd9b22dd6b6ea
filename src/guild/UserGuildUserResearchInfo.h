#pragma once
// One member research: the guild's experience of it and who is running it (from the research reply), and
// its rules: the level from the experience, the stat bonus, the run's hours, the texts and the check that
// the player's own run has ended.
#include <string>

#include "guild/eUserResearchType.h"
#include "server/GuildRecords.h"

class UserGuildUserResearchInfo : public UserGuildResearchUserInfoClass {
public:
    const UserGuildUserResearchInfo* parent = nullptr;  // none for the first type
    eUserResearchType researchType{};
    std::string icon;
    std::string title;  // localised at construction
    int baseValue = 0;  // per cent per level
    int baseResearchHour = 0;
    int parentLevelForResearch = 0;

    UserGuildUserResearchInfo(eUserResearchType type, const UserGuildUserResearchInfo* parent);

    bool CanResearch() const;
    int GetLevel() const;  // 0 while the prerequisite is not met; 1 without experience
    int GetValue() const { return GetLevel() * baseValue; }
    float GetProgress() const;
    int GetProgressPercentage() const;
    int64_t GetResearchTime() const { return static_cast<int64_t>(baseResearchHour) * 3600; }
    int GetResearchingUserCount() const { return static_cast<int>(logList.size()); }
    const UserGuildResearchUserLogInfoClass* GetMyLog() const;  // the player's own run, or null
    bool IsResearchingNow() const { return GetMyLog() != nullptr; }
    void SetStartResearch(const std::string& startTime);  // the player's run, as the server accepted it
    void SetAbortResearch();
    void IncreaseExp() { exp += 20; }
    std::string GetValueInfo() const;
    std::string GetInfo() const;
    std::string GetRemainTime() const;  // of the player's own run; "-" when it runs none here
    static std::string GetRemainTime(const std::string& finishResearchTime);  // of any run
    void Update();                      // shows the completed-research notice once the player's run has ended
};
