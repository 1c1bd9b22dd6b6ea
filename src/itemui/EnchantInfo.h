#pragma once
// One magic scroll recipe of the enchantress: the weapon it fits, its grade chances, materials and price.
#include <vector>

#include "items/ItemVocabulary.h"
#include "server/AssetInfoClass.h"

struct EnchantInfo {
    eEnchantID enchantID = eEnchantID::None;
    std::string spriteName;
    eEquipmentCategoryType equipmentType = eEquipmentCategoryType::Weapon;
    eWeaponType weaponType = eWeaponType::None;
    int majorPercentage = 1;
    int normalPercentage = 20;
    std::vector<AssetInfoClass> materialList;  // kind Item, with itemID and amount
    int needAmount = 0;                        // jewels

    int GetMinorPercentage() const { return 100 - majorPercentage - normalPercentage; }
};
