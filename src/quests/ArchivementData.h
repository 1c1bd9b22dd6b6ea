#pragma once
// The player's achievements: the 20 normal ones (a level and a counter each) and the 23 steps of the
// stage-clear ladder, with the alarm check and the save part "_archivementData".
#include <cstdint>
#include <string>
#include <vector>

#include "quests/ArchivementInfo.h"
#include "quests/StageClearArchivementInfo.h"
#include "quests/eArchivementID.h"

class UserData;

class ArchivementData {
public:
    static constexpr int ALARM_CHECK_FRAMES = 300;

    std::vector<ArchivementInfo> normalArchivementList;  // one per eArchivementID, in id order
    std::vector<StageClearArchivementInfo> stageClearArchivementList;  // the ladder, in order

    // The ladder and the boss-stage cap read the player's highest stages from `owner`.
    explicit ArchivementData(const UserData* owner = nullptr);

    // One unpaused fixed step: on every 300th frame, the first reached and unclaimed ladder step raises the
    // achievement alarm, unless the achievement window is open.
    void Update();
    // Adds to the counter. IslandOccupation and IncreaseLimitReinforceLevel take the reached value instead.
    void IncreaseCount(eArchivementID archivement, int64_t increseCount);
    int GetLevel(eArchivementID archivement) const;               // 0 for an id without an entry
    int64_t GetAccumulateCount(eArchivementID archivement) const;  // 0 for an id without an entry
    ArchivementInfo* GetArchivement(eArchivementID archivement);  // null for an id without an entry

    std::string ToJson() const;  // "{normal entries}|{ladder steps}"
    // An empty text changes nothing and is fine; an unreadable one changes nothing and gives false.
    bool SetData(const std::string& data);

private:
    const UserData* owner_;
    const UserData* Owner() const;
};
