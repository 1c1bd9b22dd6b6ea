#pragma once
// The idle quests' save part. Until it is modelled, the part carries its saved
// text unchanged, so a save keeps what the last load brought.
#include <cstdint>
#include <string>

#include "core/PassThroughDataPart.h"

class QuestData : public PassThroughDataPart {
public:
    void Update() {}  // the part's tick
    // The idle quests' silver for that long away. No idle quest is modelled yet, so none is open: 0.
    int64_t GetTotalOfflineSilver(int64_t /*totalSec*/) const { return 0; }
    // Rebirth resets the idle quests; until they are modelled it is only counted.
    static inline int resetCount = 0;
    void ResetQuest() { ++resetCount; }
};
