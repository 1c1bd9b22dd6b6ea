#pragma once
// The eleven idle quests, in their fixed order, and what the rest of the game asks of them: the step
// advance, the offline income of the automated ones, the rebirth reset, and the save part (_questData).
#include <cstdint>
#include <string>
#include <vector>

#include "quests/QuestInfo.h"

class QuestData {
public:
    std::vector<QuestInfo> questList;

    QuestData();

    void Update();  // every fixed step while the game runs: each quest's cycle, in order
    int GetGrade() const { return static_cast<int>(questList.size()) + 1; }
    // Rebirth: every quest closed at level 1; the golden fishing needle opens and automates the first at
    // level floor(value x 100).
    void ResetQuest();
    // The automated quests' silver for that long away: one paid cycle per three cycle times, a begun one
    // counting whole; the quests themselves do not change.
    int64_t GetTotalOfflineSilver(int64_t totalSec) const;

    std::string ToJson() const;  // [{level, isOpen, sumTime, isAuto}, ...] in list order
    // Positional: element i sets quest i (the first eleven). An empty text changes nothing; a text that is
    // not an array of quest records changes nothing and gives false.
    bool SetData(const std::string& data);
};
