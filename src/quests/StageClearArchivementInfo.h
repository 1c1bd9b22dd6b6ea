#pragma once
// One step of the stage-clear ladder: paid once when the forest's highest stage ever cleared reaches it.
#include <string>

#include "server/AssetInfoClass.h"
#include "server/SaveRecords.h"

class UserData;

class StageClearArchivementInfo : public StageClearArchivementInfoClass {
public:
    int stage = 0;
    AssetInfoClass asset;  // the one-time reward

    StageClearArchivementInfo(int stage, const AssetInfoClass& asset, const UserData* owner = nullptr)
        : stage(stage), asset(asset), owner_(owner) {}

    bool IsClaimed() const { return claimed; }
    void SetClaimed() { claimed = true; }
    const AssetInfoClass& GetRewardAsset() const { return asset; }
    bool CanGetReward() const;  // the stage is reached, claimed or not
    std::string GetTitle() const;

private:
    const UserData* owner_;
};
