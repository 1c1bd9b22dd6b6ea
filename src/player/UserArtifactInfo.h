#pragma once
// One artifact: the saved part (grade, level, purchase, placement) and its table values, written in code
// for its type: ability, value per level, level cap, prices, upgrade items, icon and texts.
#include <cstdint>
#include <string>
#include <vector>

#include "codec/Enum.h"
#include "core/AssetVocabulary.h"
#include "items/ItemInfo.h"
#include "server/AssetInfoClass.h"
#include "server/SaveRecords.h"

#define E_ARTIFACT_TYPE_LIST(X)                                                                           \
    X(AncientScroll, 0) X(ReviveBook, 1) X(MagicTimer, 2) X(PiggyBank, 3) X(RuneScroll, 4) X(SilverDrop, 5) \
    X(AncientSword, 6) X(AncientBow, 7) X(AncientStaff, 8) X(StageJump, 9) X(WorldMapDungeonTimer, 10)     \
    X(GoldenFishingNeedle, 11) X(MagesHand, 12) X(HerosBook, 13) X(Max, 14)
CODEC_ENUM(eArtifactType, int, E_ARTIFACT_TYPE_LIST)

#define E_ARTIFACT_ABILITY_TYPE_LIST(X)                                                               \
    X(None, 0) X(HPRecoveryWhenStageClear, 1) X(DeadHeroHPRecoveryWhenStageClear, 2)                  \
    X(GameSpeedUpDurationIncrease, 3) X(QuestRewardIncrease, 4) X(QuestOpenCostDecrease, 5)           \
    X(SilverDropRateIncrease, 6) X(MeleeAttackIncrease, 7) X(RangeAttackIncrease, 8)                  \
    X(MageAttackIncrease, 9) X(StageJump, 10) X(WorldMapDungeonTimer, 11) X(GoldenFishingNeedle, 12) \
    X(MagesHand, 13) X(HerosBook, 14)
CODEC_ENUM(eArtifactAbilityType, int, E_ARTIFACT_ABILITY_TYPE_LIST)

class UserArtifactInfo : public UserArtifactInfoClass {
public:
    eArtifactType artifactType = eArtifactType::AncientScroll;
    float baseFactor = 0.0f;      // value at level 1
    float increaseFactor = 0.0f;  // gain per level
    int maxLevel = 0;             // level cap; 0: none
    std::string name, desc, fullDesc;
    eArtifactAbilityType abilityType = eArtifactAbilityType::None;
    eAtlasType atlas = eAtlasType::None;
    std::string icon;
    AssetInfoClass needAssetForPurchase;        // the purchase price
    std::vector<ItemInfo::Ptr> itemForUpgrade;  // consumed, each, by one level-up
    int priceFactor = 1;                        // purchase amount / 10 of an item-priced artifact
    int increaseNeedAmountForUpgradeFactor = 10;
    int addFactor = 1;  // value multiplier

    UserArtifactInfo() = default;
    explicit UserArtifactInfo(eArtifactType type) : artifactType(type) {}

    void UpdateInfo();  // table values and texts of the type
    float GetValue() const;
    float GetValuePercentage() const { return GetValue() * 100.0f; }
    int GetLevel() const { return level; }
    const std::string& GetName() const { return name; }
    const std::string& GetDescript() const { return desc; }
    const std::string& GetFullDescript() const { return fullDesc; }
    eArtifactAbilityType GetAbility() const { return abilityType; }
    eAtlasType GetAtlas() const { return atlas; }
    const std::string& GetIcon() const { return icon; }
    const std::vector<ItemInfo::Ptr>& GetItemForUpgrade() const { return itemForUpgrade; }
    void IncreaseLevel();
    int GetAmountForLevelUp() const;  // pieces of each upgrade item one level-up consumes
    bool CanLevelUp() const { return maxLevel == 0 || level < maxLevel; }
    void DoPurchase() { purchased = true; }
    void SetAllocated(bool value) { allocated = value; }
    int64_t GetAmountForPurchase() const { return needAssetForPurchase.amount; }
    const AssetInfoClass& GetPurchaseAsset() const { return needAssetForPurchase; }
    std::string GetItemTooltipForUpgrade(int index) const;
    eAtlasType GetItemAtlasForUpgrade(int index) const;
    std::string GetItemIconForUpgrade(int index) const;
};
