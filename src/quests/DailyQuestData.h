#pragma once
// The daily quests' save part. Until it is modelled, the part carries its saved
// text unchanged, so a save keeps what the last load brought.
#include <string>

#include "core/PassThroughDataPart.h"
#include "quests/eDailyQuestID.h"

class DailyQuestData : public PassThroughDataPart {
public:
    void Update() {}  // the part's tick
    // Progress reported for a quest since the load; the day's quest and its rewards come with the quests.
    int reportedCount[static_cast<int>(eDailyQuestID::Max)] = {};
    void IncreaseCount(eDailyQuestID id, int amount) {
        if (id >= eDailyQuestID::UpgradeArtifact && id < eDailyQuestID::Max) reportedCount[static_cast<int>(id)] += amount;
    }
};
