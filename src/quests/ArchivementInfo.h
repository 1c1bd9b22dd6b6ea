#pragma once
// One normal achievement: its saved level and counter, and its definition for that level on the chosen
// main server (threshold, reward per claim, whether a claim raises the level or the row claims all at
// once, icon), recomputed by UpdateInfo.
#include <string>

#include "core/AssetVocabulary.h"
#include "items/eItemID.h"
#include "player/eAssetType.h"
#include "quests/eArchivementID.h"
#include "server/SaveRecords.h"

namespace widgets {
class Atlas;
}

class ArchivementInfo : public ArchivementInfoClass {
public:
    eArchivementID archivementID = eArchivementID::ClearStage;
    std::string title;
    int maxCountPerLevel = 0;
    eAssetType rewardAssetType = eAssetType::Jewel;
    eItemID rewardItemID = eItemID::None;
    int rewardAmountPerLevel = 0;
    bool canIncreaseLevel = false;
    eAtlasType atlas = eAtlasType::None;
    std::string icon;
    bool canGetOneButton = true;

    ArchivementInfo() = default;  // a saved record: no id, no definition
    explicit ArchivementInfo(eArchivementID id);

    // The definition from the id, the level and the main server; the title stays when skipTitleUpdate.
    void UpdateInfo(bool skipTitleUpdate);
    // Adds to the counter; the island and reinforce-limit achievements take the value reached instead.
    void IncreaseCount(int64_t increseCount);
    bool CanReward() const;
    void CheckCanReward() const;  // raises the achievement alarm when a claim is possible
    void DoLevelUp();             // one claim: the threshold off the counter, the level up where it rises
    int GetMaxCount() const;      // the threshold of the next claim; 0 for an achievement without one
    float GetProgress() const;
    int GetTotalLevel() const;

    const std::string& GetTitle() const { return title; }
    int64_t GetCurrentCount() const { return accumulateCount; }
    widgets::Atlas* GetAtlas() const { return Util::GetAtlas(atlas); }
    const std::string& GetIcon() const { return icon; }
    eAssetType GetRewardAsset() const { return rewardAssetType; }
    eItemID GetRewardItemID() const { return rewardItemID; }
    int GetRewardAmount() const { return rewardAmountPerLevel; }
    eArchivementID GetArchivementID() const { return archivementID; }
    bool CanGetOneButton() const { return canGetOneButton; }
};
