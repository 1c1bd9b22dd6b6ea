#pragma once
// Today's daily quest: the saved state (day, step, progress, completion) and, rebuilt at every set-up,
// the quest of the weekday with its needs, rewards and texts.
#include <array>
#include <string>
#include <vector>

#include "quests/eDailyQuestID.h"
#include "server/AssetInfoClass.h"
#include "server/SaveRecords.h"

class UserData;

class DailyQuestInfo : public DailyQuestInfoClass {
public:
    static constexpr int STEP_COUNT = 3;

    eDailyQuestID dailyQuestID = eDailyQuestID::UpgradeArtifact;
    std::string title;
    std::array<int, STEP_COUNT> needAmountForComplete{};
    std::vector<AssetInfoClass> assetInfo;  // one reward per step, in step order
    std::array<std::string, STEP_COUNT> stepText;
    std::string stepTitleText, competedText, dailyQuestTitle;

    // The day's set-up reads the player's highest forest stage from `owner`.
    explicit DailyQuestInfo(const UserData* owner = nullptr) : owner_(owner) {}

    bool IsNeedToInit() const;  // no day yet, or a whole day has passed since it (the next midnight on)
    void Init();                // the set-up for today (see DailyQuestData)
    void IncreaseCount(int amount);
    bool CanGetReward() const;
    void DoGetReward();

    float GetProgress() const;
    int GetMaxProcressCount() const;
    int GetCurrentProgressCount() const { return questProgress; }
    const AssetInfoClass* GetAssetItem() const;  // the current step's reward; null before the set-up
    const std::string& GetTitle() const { return title; }
    eDailyQuestID GetDailyQuestID() const { return dailyQuestID; }
    bool IsCompleted() const { return completed; }

    std::string GetInfo() const;  // the step line: "난이도: 쉬움 | 중간 | 어려움 | 완료" with its marks
    std::string GetStepText(int step) const;
    std::string GetDailyQuestTitle() const;
    std::string GetRemainTime() const;  // to the next midnight of the server clock; "-" before the set-up

private:
    const UserData* owner_;
    int Step() const;  // questStep within 0..2
};
