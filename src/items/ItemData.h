#pragma once
// ItemData: the item catalogue, built in code by Init (925 templates, one per item id and quality), with
// the look-ups, random pickers and raid rolls that hand out copies of its templates. Look-ups scan the
// list from the start and take the first match, so an id built in several qualities answers with the
// lowest quality built. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetVocabulary.h"
#include "core/Singleton.h"
#include "items/ItemInfo.h"
#include "items/ItemSpecialAbilityInfo.h"
#include "items/RaidItemInfo.h"

class ItemData : public Singleton<ItemData> {
public:
    using Ptr = ItemInfo::Ptr;
    using List = std::vector<Ptr>;

    List itemList;                                          // the templates, in build order
    std::vector<ItemSpecialAbilityInfo> weaponAbilityList;  // abilities a raid weapon can roll
    std::vector<ItemSpecialAbilityInfo> armorAbilityList;   // abilities raid armour and accessories can roll

    // Builds the catalogue for the current main server. A repeated call (another main server was chosen)
    // replaces the catalogue rather than appending a second one.
    void Init();
    static eStatType GetStat(int32_t i);
    static eStatType GetStatTest(int32_t i);

    // ---- look-ups: plain copies (sharing the template's stat list) or none
    Ptr GetItem(eItemID itemID) const;
    Ptr GetItem(eItemID itemID, bool needToReset) const;
    Ptr GetItem(eItemID itemID, eItemQuality itemQuality) const;
    Ptr GetItem(const ItemInfo& item) const;
    Ptr GetItem(eItemID itemID, eArmorType armorType) const;
    Ptr GetItem(eItemID itemID, eArmorType armorType, eItemQuality itemQuality) const;
    // The templates themselves, for readers only.
    List GetItem(eEquipmentType equipmentType, eItemQuality itemQuality) const;
    List GetEquipmentItem(eItemQuality itemQuality) const;
    List GetSellExcludeAllItem(eItemType itemType, eEquipmentCategoryType equipmentCategoryType) const;
    List GetSellExcludeAllItem(eItemType itemType, eEquipmentCategoryType equipmentCategoryType,
                               eItemQuality itemQuality) const;
    std::string GetSprite(eItemID itemID) const;
    eAtlasType GetAtlas(eItemID itemID) const;
    static bool IsWorldMapItem(const ItemInfo& item);

    // ---- random pickers (the engine's global random source); none when there is no candidate
    Ptr GetRandomItem() const;
    Ptr GetRandomWeapon(eWeaponType weaponType, eItemQuality itemQuality) const;
    Ptr GetRandomWeapon(eItemQuality itemQuality, bool worldMapItem) const;
    Ptr GetRandomArmor(eArmorType armorType, eItemQuality itemQuality) const;
    Ptr GetRandomArmor(eItemQuality itemQuality, bool worldMapItem) const;
    Ptr GetRandomArmor(eArmorType armorType, eEquipmentType equipmentType, eItemQuality itemQuality) const;
    Ptr GetRandomAccessory(eItemQuality itemQuality) const;
    Ptr GetRandomEquipment(eItemQuality itemQuality) const;
    Ptr GetRandomEquipment(eEquipmentCategoryType equipmentCategoryType, eItemQuality itemBaseQuality) const;
    Ptr GetRandomMaterial(eItemQuality itemQuality) const;
    Ptr GetRandomRune(eItemQuality itemQuality) const;
    Ptr GetRandomJewel(eItemQuality itemQuality) const;
    Ptr GetRandomConsume() const;
    Ptr GetRandomAbrasive(eItemQuality itemQuality) const;
    static eItemQuality GetRandomQuility();
    Ptr GetRandomFlower() const;
    Ptr GetRandomMine() const;
    Ptr GetRandomLumber() const;

    // ---- list pickers: new lists of plain copies in catalogue order
    List GetRandomWeaponList(eItemQuality itemQuality, bool worldMapItem) const;
    List GetRandomArmorList(eItemQuality itemQuality, bool worldMapItem) const;
    List GetRandomAccessoryList(eItemQuality itemQuality) const;
    List GetRandomWeaponListForCash(eItemQuality itemQuality, bool worldMapItem) const;
    List GetRandomArmorListForChash(eItemQuality itemQuality, bool worldMapItem) const;

    // ---- raid rolls
    std::vector<ItemSpecialAbilityInfo> GetSpecialAbilityList(eEquipmentCategoryType equipmentCategoryType,
                                                              bool hasRate) const;
    ItemSpecialAbilityInfo GetRandomItemSpecialAbilityInfo(eEquipmentCategoryType equipmentCategoryType) const;
    RaidItemInfo GetRaidItemInfo(eEquipmentCategoryType equipmentCategoryType) const;
    Ptr GetRandomRaidItem(eEquipmentCategoryType equipmentCategoryType, eEquipmentType equipmentType) const;
    void SetRaidItemRandomValue(ItemInfo& item) const;

private:
    // ---- catalogue building
    void AddAbility(std::vector<ItemSpecialAbilityInfo>& list, eItemSpecialAbility ability, int32_t rate,
                    int32_t startValue, int32_t endValue);
    void AddArmorItem(int32_t id, eItemQuality quality, eLootWhere lootWhere, eUpgradeRange upgradeRange);
    void AddWeaponItem(int32_t id, eItemQuality quality, eWeaponType weaponType, eLootWhere lootWhere,
                       eUpgradeRange upgradeRange);
    void AddAccessoryItem(int32_t id, eEquipmentType equipmentType, eItemQuality quality);
    void AddMaterialItem(int32_t id, eItemQuality quality, int32_t maxStackCount);
    void AddConsumeItem(int32_t id, eItemQuality quality, eConsumeType consumeType, std::string tooltip);
    void AddPortionItem(int32_t id);
    void AddRuneItem(int32_t id, eItemQuality quality, eItemID upperItemID, int32_t a, int32_t statCount);
    void AddJewelItem(int32_t id, eItemQuality quality, const std::vector<eStatType>& stats);
    void AddMagicScrollItem(int32_t id);
    void Append(Ptr item);

    const ItemInfo* FindTemplate(int32_t id) const;
    int32_t RollSeedBound(eEquipmentCategoryType category) const;
};
