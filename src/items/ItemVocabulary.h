/*
 * Declares the small enumerations that describe an item, each from an X-macro list pairing names
 * with numbers. The numbers are written out, so order within a list carries no meaning, but
 * changing one gives stored values another sense. Similar names differ between lists: Weapon is 1
 * in eEquipmentType but 0 in eEquipSlotType, and the single Ring type, 9, faces slots 8 and 9, so
 * a plain cast between the two is wrong. eItemAbility folds grade and enchant together: Frozen2 is
 * 5, where (5 - 1) / 3 + 1 gives grade 2 and (5 - 1) % 3 + 1 gives 2, Frozen in eEnchantID.
 */
#pragma once
// The item record's smaller vocabularies. Values are stored as numbers in saves and on the wire.
#include <cstdint>

#include "codec/Enum.h"
#include "items/eItemID.h"
#include "items/eItemQuality.h"
#include "items/eItemSpecialAbility.h"
#include "items/eStatType.h"

// X is a parameter, so the list produces nothing until it is given a macro to apply to each pair.
// None is 0, so a zeroed value means no weapon.
#define EWEAPONTYPE_LIST(X) X(None, 0) X(Sword, 1) X(Bow, 2) X(Staff, 3)
// The list's name stands without arguments, so the preprocessor hands it on unexpanded for
// CODEC_ENUM to apply.
CODEC_ENUM(eWeaponType, int32_t, EWEAPONTYPE_LIST)

#define EARMORTYPE_LIST(X) X(None, 0) X(Fabric, 1) X(Leather, 2) X(Chain, 3) X(Plate, 4) X(Max, 5)
CODEC_ENUM(eArmorType, int32_t, EARMORTYPE_LIST)

#define EITEMTYPE_LIST(X) X(Rune, 0) X(Equipment, 1) X(Material, 2) X(Consumeable, 3) X(Artifact, 4) X(Jewel, 5)
CODEC_ENUM(eItemType, int32_t, EITEMTYPE_LIST)

#define EEQUIPMENTTYPE_LIST(X)                                                                       \
    X(None, 0) X(Weapon, 1) X(Helmet, 2) X(Armor, 3) X(Pants, 4) X(Boots, 5) X(Glove, 6) X(Necklace, 7) \
    X(Trinket, 8) X(Ring, 9)
CODEC_ENUM(eEquipmentType, int32_t, EEQUIPMENTTYPE_LIST)

#define ECONSUMETYPE_LIST(X) X(None, 0) X(SpecialConsumeItem, 1) X(Portion, 2) X(MagicScroll, 3)
CODEC_ENUM(eConsumeType, int32_t, ECONSUMETYPE_LIST)

#define ELOOTWHERE_LIST(X) X(All, 0) X(WorldMapDungeon, 1) X(Raid, 2)
CODEC_ENUM(eLootWhere, int32_t, ELOOTWHERE_LIST)

#define EUPGRADERANGE_LIST(X) X(C, 0) X(B, 1) X(A, 2) X(S, 3)
CODEC_ENUM(eUpgradeRange, int32_t, EUPGRADERANGE_LIST)

#define EEQUIPSLOTTYPE_LIST(X)                                                                       \
    X(Weapon, 0) X(Helmet, 1) X(Armor, 2) X(Pants, 3) X(Boots, 4) X(Glove, 5) X(Necklace, 6) X(Trinket, 7) \
    X(Ring1, 8) X(Ring2, 9) X(Max, 10)
CODEC_ENUM(eEquipSlotType, int32_t, EEQUIPSLOTTYPE_LIST)

#define EEQUIPMENTCATEGORYTYPE_LIST(X) X(Weapon, 0) X(Armor, 1) X(Accessory, 2)
CODEC_ENUM(eEquipmentCategoryType, int32_t, EEQUIPMENTCATEGORYTYPE_LIST)

// Enchants from magic scrolls; grade 1 is 1..3, grade 2 is 4..6, grade 3 is 7..9.
#define EITEMABILITY_LIST(X)                                                                         \
    X(None, 0) X(Splash, 1) X(Frozen, 2) X(Piercing, 3) X(Splash2, 4) X(Frozen2, 5) X(Piercing2, 6)     \
    X(Splash3, 7) X(Frozen3, 8) X(Piercing3, 9)
CODEC_ENUM(eItemAbility, int32_t, EITEMABILITY_LIST)

#define EENCHANTID_LIST(X) X(None, 0) X(Splash, 1) X(Frozen, 2) X(Piercing, 3)
CODEC_ENUM(eEnchantID, int32_t, EENCHANTID_LIST)

#define ESTATVALUETYPE_LIST(X) X(Long, 0) X(Float, 1)
CODEC_ENUM(eStatValueType, int32_t, ESTATVALUETYPE_LIST)

#define ESTATVALUECALCTYPE_LIST(X) X(Value, 0) X(Percentage, 1) X(Max, 2)
CODEC_ENUM(eStatValueCalcType, int32_t, ESTATVALUECALCTYPE_LIST)

// Which share of a hero's stat a stat text shows.
#define ECHARACTERSTATTYPE_LIST(X) X(All, 0) X(HeroAbility, 1) X(Equipment, 2) X(Etc, 3)
CODEC_ENUM(eCharacterStatType, int32_t, ECHARACTERSTATTYPE_LIST)
