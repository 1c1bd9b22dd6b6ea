#pragma once
// One hero of a roster: the saved part (UserCharacterInfoClass) and what turns it into the numbers the
// battle and the hero windows use: stats, battle power, growth prices, equipment and names.
//
// The saved base holds the equipment and skills only in their saved form (filled right before a save,
// read once at load); the live items and skills are the members below. An equipment entry that the
// catalogue could not rebuild is kept aside, counts for nothing, reads as an empty slot and is written
// back unchanged until something is put into its slot.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/eGameType.h"
#include "core/UnitVocabulary.h"
#include "items/ItemInfo.h"
#include "server/SaveRecords.h"

class SkillData;
class UserData;

class UserCharacterInfo : public UserCharacterInfoClass {
public:
    using Ptr = std::shared_ptr<UserCharacterInfo>;
    using SkillPtr = std::shared_ptr<SkillData>;
    using ItemSet = std::array<ItemInfo::Ptr, 10>;

    static constexpr int STAT_COUNT = 14;
    static constexpr int EQUIP_SLOT_COUNT = 10;
    static constexpr int MAX_HERO_GRADE = 5;
    static constexpr float MAX_FLOAT_STAT_LEVEL_UP_VALUE = 0.2f;  // cap of the fractional stat-level bonus

    // ---- from the catalogue (not saved)
    std::array<int, STAT_COUNT> baseStatGrade{};  // stat grades by job and price grade
    std::array<float, STAT_COUNT> defaultStat{};  // level-1 stats
    std::vector<SkillPtr> heroSkillList;          // the five skills (saved as skillDataList)
    std::vector<SkillPtr> skillDataList1;         // the first four, the same objects
    std::vector<SkillPtr> skillDataList2;         // the first three, the same objects

    // ---- live equipment, one entry per eEquipSlotType (saved as characterItemList and characterItemList2)
    ItemSet liveItemList{};
    ItemSet liveItemList2{};
    // Saved entries of the two sets that the catalogue could not rebuild; written back unchanged.
    std::array<std::array<std::shared_ptr<ItemInfoClass>, 10>, 2> unrebuiltItemList{};

    // ---- scratch and caches (not saved)
    int64_t statLongValue = 0;   // the last whole-number stat computed
    float statFloatValue = 0.0f;  // the last fractional stat computed
    UserData* userData = nullptr;  // the owning player state; none for records read from text
    std::string heroName, jobName;
    eUnitJob unitJob = eUnitJob::Max;
    ItemInfo::Ptr essenceItem, upgradeMaterialItem;
    std::string userNickname;  // owner, for a hero shown from another player's profile
    int userNo = 0;
    bool isMyHero = false;  // fights on the player's side

    UserCharacterInfo() = default;
    explicit UserCharacterInfo(UserData* owner) : userData(owner) {}
    UserCharacterInfo(const UserCharacterInfo&) = delete;
    UserCharacterInfo& operator=(const UserCharacterInfo&) = delete;

    // ---- stats
    void SetDefaultStat(const std::array<float, STAT_COUNT>& baseStat);
    int64_t GetDefaultStatLongValue(eStatType statType);
    int64_t GetStatLevelLongValue(eStatType statType) const;
    int64_t GetTotalStatLongValue(eStatType statType, int increaseLevel = 0, float factor = 0.0f,
                                  eUserInfoType userInfoType = eUserInfoType::Normal);
    float GetDefaultStatFloatValue(eStatType statType) const;
    float GetDefaultStatFloatValuePercentage(eStatType statType) const;
    float GetStatLevelFloatValue(eStatType statType) const;
    float GetTotalStatFloatValuePercent(eStatType statType, int increaseLevel = 0, float factor = 0.0f,
                                        eUserInfoType userInfoType = eUserInfoType::Normal);
    float GetTotalStatFloatValue(eStatType statType, int increaseLevel = 0, float factor = 0.0f);
    int64_t GetTotalBattlePower(eUserInfoType userInfoType = eUserInfoType::Normal);
    float GetEtcStatValue(eStatType) const { return 0.0f; }
    int64_t GetEtcStatLongValue(eStatType) const { return 0; }
    float GetEtcStatFloatValue(eStatType) const { return 0.0f; }
    static float GetSilverLevelUpPower(int levelPower);
    static float GetReinforceLevelUpPower(int levelPower);
    static int GetSilverLevelUpPowerIncreasePercentage(int levelPower);
    static int GetReinforceLevelUpPowerIncreasePercentage(int levelPower);

    // ---- item special abilities of the worn set
    int GetItemSpecialAbilityPercentage(eItemSpecialAbility ability) const;
    float GetItemSpecialAbilityRate(eItemSpecialAbility ability) const;
    float GetItemSpecialAbilityValueRate(eStatType statType) const;

    // ---- names, grade, skills, positions
    eUnitJob GetJob();
    std::string GetJobName();
    std::string GetHeroName();
    std::string GetPortrait() const;
    int GetGrade() const;
    static int GetMaxHeroGrade() { return MAX_HERO_GRADE; }
    bool IsHeroMaxGrade() const { return grade > 4; }
    int GetPriceGrade() const { return priceGrade; }
    const std::vector<SkillPtr>& GetSkillList() const;
    const std::vector<SkillPtr>& GetAllSkillList() const { return heroSkillList; }
    int GetStatLevel(eStatType statType) const;
    eUnitPosition GetUnitPosition(int teamFormationIndex) const;
    // The cell in formation 0 (common), 1 (stage), 2 (PvP) or 3 (island); None for any other index.
    eUnitPosition GetPosition(int formationIndex) const;
    int GetPositionValue(int teamformationIndex) const;
    int GetPositionValueEx(int teamformationIndex) const;
    int GetPositionValueForCharacterInventory() const;
    static std::string GetSelectedRaidHeroKey();
    bool IsSelectedRaidHero() const;
    void SetMyHero() { isMyHero = true; }
    bool IsMyHero() const { return isMyHero; }
    void SetUserNickname(const std::string& nickname) { userNickname = nickname; }
    const std::string& GetUserNickname() const { return userNickname; }
    bool IsMine() const;
    int GetActiveSlotIndex() const { return activeSlotIndex; }
    void SetActiveSlotIndex(int index) { activeSlotIndex = index; }

    // ---- growth and prices
    int64_t GetAmountForLevelUp(int increaseLevel) const;
    void DoLevelUp(int increaseLevel);
    void SetLevel(int newLevel) { level = newLevel; }
    // The silver level-up the hero rows and the auto level-up use. The level stops at GetMaxLevel()
    // (BASE_MAX_LEVEL plus the player's HerosBook artifact): a step near it adds and prices only the
    // levels that still fit, so no silver is paid for levels that would be cut back.
    static constexpr int BASE_MAX_LEVEL = 1000;
    int GetMaxLevel() const;
    int GetLevelUpSteps(int increaseLevel) const;                 // 0 .. increaseLevel
    int64_t GetAmountForSilverLevelUp(int increaseLevel) const;  // price of those steps
    bool DoSilverLevelUp(int increaseLevel);                     // pays and levels; false: nothing added
    void ResetLevel() { level = 1; }
    int64_t GetAmountHonorForReinforce(int increaseReinforceLevel) const;
    int64_t GetTotalAmountHonorForReinforce(int increaseReinforceLevel) const;
    void IncreaseReinforceLevel(int increaseReinforceLevel);
    void ResetReinforceLevel() { reinforceLevel = 0; }
    int64_t GetTotalAmountHonorForRefund() const;
    void IncreaseGrade();
    int64_t GetPromotionAmount() const;
    ItemInfo::Ptr GetUpgradeEssence();
    int GetUpgradeEssenceCount() const;
    ItemInfo::Ptr GetUpgradeMaterial();
    eItemID GetUpgradeMaterialItemID();
    int GetUpgradeMaterialCount() const;
    int GetAmountForPurchase() const;
    int GetAmountForMaxStat() const;
    void SetMaxStat();
    int GetAmountDustForStatLevelUp(eStatType statType, int increaseLevel) const;
    static int GetAmountDustForStatByLevel(eStatType statType, int forLevel);
    void DoStatLevelUp(eStatType statType, int increaseLevel);
    bool CanStatLevelUp(eStatType statType) const;
    int64_t GetTotalDustAmountForStatLevelUp() const;
    void ResetAllStatLevel();
    int64_t GetRefundAmountGoldForSkill() const;
    void ResetAllSkill();

    // ---- equipment (slot operations act on the worn set)
    ItemSet& GetCharacterItemList() { return activeSlotIndex == 0 ? liveItemList : liveItemList2; }
    const ItemSet& GetCharacterItemList() const { return activeSlotIndex == 0 ? liveItemList : liveItemList2; }
    ItemSet& GetActiveSlotItemList() { return GetCharacterItemList(); }
    ItemInfo::Ptr GetItem(eEquipSlotType slotType) const;
    bool CanEquipmentItem(const ItemInfo& item);
    eEquipSlotType GetEquipmentSlotType(const ItemInfo& item) const;
    void EquipItem(const ItemInfo::Ptr& item);
    void EquipItem(const ItemInfo::Ptr& item, eEquipSlotType equipSlotType);
    void UnequipItem(const ItemInfo::Ptr& item);
    void UpdateHP(int64_t prevMaxHP);
    int64_t GetEquipItemStatLongValue(eStatType statType) const;
    float GetEquipItemStatFloatValue(eStatType statType) const;
    // Turns the saved entries of both sets into live catalogue items; with saveData set 1's live items
    // are first written back to their saved form.
    void SetEquipmentItemData(bool saveData);

    // ---- save form
    // Fills the saved base (equipment in compact form, skills) from the live members.
    void PrepareSaveData();
    // Takes the saved base's equipment as the entries to rebuild (the live sets are emptied first).
    void TakeSavedItemLists();

private:
    bool InIslandTerms(eUserInfoType userInfoType) const;
    int LevelUpPower() const;
    float PotionRate(eStatType statType) const;
};
