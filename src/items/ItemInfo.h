#pragma once
// ItemInfo: the one record for every item. The catalogue (ItemData) keeps one per id and quality as a
// template; every item a player owns, a shop offers or a window shows is a copy of one with its varying
// members set. Only the wire base (ItemInfoClass) goes into JSON.
//
// Plain copies (ShallowCopy(false)) share the stat list, the socket jewel and the compact arrays with the
// item they were copied from; a reset copy has a stat list of its own, count 1 and is unequipped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetVocabulary.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "items/ItemInfoClass.h"
#include "items/ItemVocabulary.h"
#include "items/StatAddInfo.h"
#include "player/eAssetType.h"

class Item;               // the item slot widget that shows a record
class UserCharacterInfo;  // the hero that wears an item

class ItemInfo : public ItemInfoClass {
public:
    using Ptr = std::shared_ptr<ItemInfo>;
    using StatList = std::vector<StatAddInfo>;

    ItemInfo();

    // ---- members, in the record's order
    Ptr socketItem;  // the jewel in the socket, or none
    eItemID itemID = eItemID::None;
    eLootWhere lootWhere = eLootWhere::All;
    eUpgradeRange upgradeRange = eUpgradeRange::C;
    eItemQuality itemQuality = eItemQuality::C;
    int32_t reinforceLevel = 0;
    int32_t count = 1;
    int32_t failedCount = 0;  // failed reinforce tries since the last success
    eItemSpecialAbility itemSpecialAbility = eItemSpecialAbility::None;
    eItemAbility itemAbility = eItemAbility::None;  // enchant from a magic scroll
    int32_t randomSeed = 0;
    int32_t randomSeed2 = 0;
    int32_t socketCount = 0;  // 0 or 1
    bool itemLock = false;
    std::string tooltip;
    std::string productTooltip;
    bool canStack = false;
    eItemType itemType = eItemType::Equipment;
    eItemID upperItemID = eItemID::None;
    eEquipmentType equipmentType = eEquipmentType::None;
    eWeaponType weaponType = eWeaponType::None;
    eArmorType armorType = eArmorType::None;
    std::shared_ptr<StatList> statAddList = std::make_shared<StatList>();
    bool equipped = false;
    UserCharacterInfo* equippedCharacter = nullptr;  // not owned: the roster holds the hero
    eEquipSlotType equippedSlotType = eEquipSlotType::Weapon;
    eEquipSlotType toEquipSlotType = eEquipSlotType::Weapon;
    eConsumeType consumeType = eConsumeType::Portion;
    float duration = 0.0f;  // milliseconds
    Ptr orgItem;            // the item this one was copied from (set by windows)
    bool canLevelUp = true;
    bool canConvert = false;
    bool canCombination = false;
    bool equipmentable = false;  // SetData gives such items the stack maximum MAX_COUNT
    int32_t tempLevel = 0;
    bool isItemRandomBox = false;
    bool canDrop = true;
    bool canDropIceKingdom = false;
    bool canDropHell = false;
    engine::Ref<Item> itemSlot;  // the slot widget currently showing the item

    // ---- save form
    void SetSaveData();
    // Reads the members from the compact arrays and zeroes them. False (with a log line) when the arrays
    // are too short to read; the record is then not to be used.
    bool LoadSaveData();
    void ResetData();
    // Called on a copy of the template of the loaded record's id: takes the varying members, rebuilds the
    // socket jewel from its own template and derives the stats.
    void InitItemInfo(const ItemInfo& copyItem);
    void SetData();

    // ---- copies
    Ptr ShallowCopy(bool needToReset) const;
    void Reset();

    // ---- counts and stacks
    void SetItemCount(int32_t value);
    void IncreaseItemCount();
    int32_t GetMaxStackCount() const;
    int32_t GetMaxLevel() const;
    void SetMaxStackCount(int32_t value);
    bool CanAddToStack() const;
    bool IsMaxLevel() const;

    // ---- quality and other
    int32_t GetItemQuality() const;
    void IncreaseQuality();
    bool IsMaxItemQuality() const;
    void SetReinforceLevel(int32_t level);
    void SetBasicInfo();
    void SetEmpty();
    void SetUnequip();
    bool IsEquipped() const;
    void SetDuration(int32_t minute);
    int32_t GetDurationMinute() const;
    void ResetLoadedString();

    // ---- kind tests
    bool IsRune() const;
    bool IsJewel() const;
    bool IsMaterial() const;
    bool IsArtifact() const;
    bool IsEtc() const;
    bool IsPortion() const;
    bool IsMagicScrollI() const;
    bool IsWeapon() const;
    bool IsArmor() const;
    bool IsAccessory() const;
    bool IsHeroEquipmentItem() const;
    bool IsEquipmentItem() const;
    bool IsRaidItem() const;
    bool IsFlower() const;
    bool IsLumber() const;
    bool IsOre() const;
    bool IsStorageItem() const;
    bool CanSellItem() const;
    eEquipmentCategoryType GetEquipmentCategoryType() const;
    int32_t GetItemTypeLevel() const;
    bool CanEquipItemOnSlot(eEquipSlotType slot) const;

    // ---- stat lines and battle power
    std::shared_ptr<StatList> SetItemAddInfo() const;
    void SetItemStat();
    void AddStat(eStatType stat);
    void SetStatPower();
    void SetStatPower(eStatType statType, int32_t index, int32_t raidItemRandomSeedValue);
    int64_t GetLongStatPower(eStatType statType, int32_t index, int32_t raidItemRandomSeedValue) const;
    int64_t GetStatLongBaseValue(eStatType statType) const;
    int64_t GetStatLongBaseValue(eStatType statType, int32_t index) const;
    float GetStatTypeLongValueFactor(eStatType statType) const;
    float GetStatFloatCommonValue(eStatType statType) const;
    float GetStatFloatBaseValue(eStatType statType, int32_t index) const;
    float GetItemQualityFactor() const;
    float GetItemQualityFactorFloat() const;
    int32_t GetItemQualityPowerFactor() const;
    int64_t GetStatLongValue(eStatType statType, eStatValueCalcType statValueCalcType) const;
    float GetStatFloatValue(eStatType statType) const;
    int64_t GetItemBattlePower() const;
    bool IsExistStat(eStatType statType, eStatValueCalcType statValueCalcType) const;
    int32_t GetStatIndex(eStatType statType) const;
    float GetStatLongRating(eStatType statType, int32_t index) const;
    float GetStatFloatRating(eStatType statType, int32_t index) const;
    std::string GetStatRatingString(eStatType statType, int32_t index) const;
    int32_t GetItemQualityPower() const;

    // ---- reinforce, promotion, synthesis and conversion
    int32_t GetReinforceMaxLevelForUpgrade(bool applyLimitLevel) const;
    static int32_t GetItemLimitLevel();
    int32_t GetReinforceMaxLevelForUpgradeForItemBook() const;
    bool CanReinforce(bool applyLimitLevel) const;
    bool IsMaxReinforceLevel() const;
    bool CanItemPromotion() const;
    eItemID GetMaterialForReinforce() const;
    int32_t GetNeedMaterialCountForReinforce() const;
    eItemID GetMaterialType2ForReinforce() const;
    int32_t GetNeedMaterialType2CountForReinforce() const;
    int32_t GetNeedEssenceCountForReinforce() const;
    eItemID GetBlessingJewelItemID() const;
    int64_t GetPriceForReinforce() const;
    float GetSuccessRateForReinforce() const;
    int32_t GetFailedPlusPercentForReinforce() const;
    int32_t GetSuccessPercentForReinforce(bool withOutFailedPlus) const;
    void IncreaseReinforceLevel();
    void IncreaseFailedCount();
    void ResetFailedCount();
    bool CanPromote() const;
    int32_t GetNeedMaterialCountForPromotion() const;
    int64_t GetPriceForPromotion() const;
    bool CanCombination() const;
    int32_t GetNeedMaterialCountForSynthesis() const;
    int64_t GetPriceForSynthesis() const;
    int32_t GetCombinationPrice() const;
    bool CanConvert() const;
    int32_t GetMaterialAmountForConvert() const;
    int32_t GetMaterialAmountForConvert(eItemQuality quality) const;
    int32_t GetGoldAmountForConvert() const;

    // ---- prices and trade
    eAssetType GetNeedAssetForPurchase() const;
    int32_t GetAmountForPurchase() const;
    int32_t GetAmountForPurchase(eItemQuality quality) const;
    int32_t GetPriceForPurchase() const;
    eAssetType GetAssetForSell() const;
    Ptr GetItemForSell() const;
    Ptr GetEssenceForSell() const;
    int32_t GetAssetAmountForSell() const;
    int32_t GetAssetAmountForStorageItemSell() const;
    eItemID GetSmithyMaterial1() const;
    int32_t GetSmithyMaterialNeedAmount1() const;
    eItemID GetSmithyMaterial2() const;
    int32_t GetSmithyMaterialNeedAmount2() const;
    int32_t GetSmithyNeedJewelAmount() const;
    eItemID GetAlchemyMaterial1() const;
    int32_t GetAlchemyMaterialNeedAmount1() const;
    eItemID GetAlchemyMaterial2() const;
    int32_t GetAlchemyMaterialNeedAmount2() const;
    int32_t GetAlchemyNeedJewelAmount() const;
    float GetPortionEffectRate() const;
    int32_t GetPortionEffectPercentage() const;

    // ---- sockets
    bool CanHasSocket() const;
    void DoMakeSocket();
    bool HasSocket() const;
    bool HasSocketItem() const;
    void SetSocketItem(const ItemInfo& item);
    void SetEmptySocketItem();
    Ptr GetSocketItem() const;
    std::string GetSocketItemSprite() const;
    int32_t GetSocketItemReinforceLevel() const;

    // ---- enchants
    void SetItemAbility(eItemID magicScrollID);
    bool HasAbilityItem() const;
    eItemAbility GetItemAbility() const;
    static float GetItemAbilityValueFactor(eItemAbility ability);
    float GetItemAbilityValueFactor() const;
    int32_t GetItemAbilityValuePercentage() const;
    std::string GetItemAbilityName() const;
    std::string GetItemAbilityColor() const;
    eEnchantID GetMagicScrollID() const;
    std::string GetMagicScrollRateText() const;

    // ---- raid items and special abilities
    void SetUnsetRaidItem();
    bool IsUnsetRaidItem() const;
    int32_t GetItemSpecialAbilityValue() const;
    static int32_t GetItemSpecialAbilityBaseValuePercentage(eItemSpecialAbility ability);
    static float GetItemSpecialAbilityBaseValueRate(eItemSpecialAbility ability);
    int32_t GetItemSpecialAbilityValuePercentage(eItemSpecialAbility ability) const;
    float GetItemSpecialAbilityValueRate(eItemSpecialAbility ability) const;
    static std::string GetAbilityColorValue(int32_t value, bool plusSign);
    std::string GetItemSpecialAbilityInfo() const;

    // ---- names, type words and icons (texts are cached until ResetLoadedString)
    std::string GetItemName(bool needShort);
    std::string GetJustItemName();
    std::string GetJewelName();
    std::string GetItemQualityColorCode() const;
    std::string GetItemNameBBCode(bool needShort);
    std::string GetItemQualityBBCode() const;
    engine::Color GetItemColor() const;
    std::string GetRuneStatString() const;
    std::string GetItemTooltipWithTitle();
    std::string GetEquipmentTypeString();
    std::string GetBasicEquipmentTypeString();
    std::string GetWeaponTypeString();
    std::string GetArmorTypeString();
    std::string GetItemTypeString();
    std::string GetConsumeTypeString();
    std::string GetSprite() const;
    std::string GetJewelSprite(bool transparent) const;
    std::string GetTransparentSprite() const;
    eAtlasType GetAtlas() const;  // the icon atlas that holds the sprite

private:
    int32_t MAX_COUNT = 30;
    int32_t maxStackCount = 30;
    std::string itemName, justItemName, jewelName, equipmentTypeString, basicEquipmentTypeString,
        armorTypeString, itemTypeString, consumeTypeString, weaponTypeString;

    int32_t RollKey(eStatType statType, int32_t index) const;
    int32_t EquipmentTypeNumber() const { return static_cast<int32_t>(equipmentType); }
    int32_t Id() const { return static_cast<int32_t>(itemID); }
    int32_t Quality() const { return static_cast<int32_t>(itemQuality); }
    std::string BuildJustItemName();
};
