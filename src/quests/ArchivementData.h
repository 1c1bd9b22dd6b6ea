#pragma once
// The player's normal achievements: a level and a counter each. Only the counting the player state does
// so far; the stage-clear ladder's saved part is carried unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "quests/eArchivementID.h"
#include "server/SaveRecords.h"

class ArchivementData {
public:
    // One entry per eArchivementID, in id order, at level 1 with counter 0.
    std::vector<ArchivementInfoClass> normalArchivementList =
        std::vector<ArchivementInfoClass>(static_cast<size_t>(eArchivementID::Max));

    void Update() {}
    // Adds to the counter. IslandOccupation and IncreaseLimitReinforceLevel take the reached value instead.
    void IncreaseCount(eArchivementID archivement, int64_t increseCount);
    int GetLevel(eArchivementID archivement) const;               // 0 for an id without an entry
    int64_t GetAccumulateCount(eArchivementID archivement) const;  // 0 for an id without an entry

    std::string ToJson() const;             // "{normal entries}|{ladder}"
    // An empty text changes nothing and is fine; an unreadable one changes nothing and gives false.
    bool SetData(const std::string& data);

private:
    ArchivementInfoClass* Entry(eArchivementID archivement);
    const ArchivementInfoClass* Entry(eArchivementID archivement) const;
    std::string ladderText_ = "[]";  // the stage-clear ladder, carried unchanged
};
