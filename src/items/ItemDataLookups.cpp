// ItemData: look-ups by id, random pickers and raid rolls. Every picker hands out copies; the catalogue is
// never changed. Draws come from the engine's global random source (integer ranges exclude the upper bound).
#include "battle/GameManager.h"
#include "items/ItemInfoHelpers.h"
#include "engine/Random.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserData.h"

namespace {

// Reads the catalogue that Init built. Look-ups by id walk itemList and return a copy of the first
// match or null, while the equipment and sell lists share the templates themselves. Random pickers
// gather the templates that fit and let Pick draw one with equal chance and copy it, so a filter
// that nothing passes gives null. GetRandomItem sits on top: it settles quality and kind, then
// calls the narrower pickers. Raid rolls use the ability tables to choose an ability and two
// random numbers. Until Init has run, the lists are empty.
int Range(int lo, int hi) { return engine::Random::Range(lo, hi); }

// One candidate at random as a copy; a reset copy owns its stat lines, for items that get rolls of their own.
ItemInfo::Ptr Pick(const std::vector<ItemInfo::Ptr>& candidates, bool needToReset = false) {
    // No candidate means null and no draw, so callers must check the result before they write to
    // it.
    if (candidates.empty()) return nullptr;
    const int n = static_cast<int>(candidates.size());
    // Range leaves out n, so each index from 0 to n - 1 has the same chance.
    return candidates[static_cast<size_t>(Range(0, n))]->ShallowCopy(needToReset);
}

// Plain copies of the equipment templates of one quality, kind and loot place, in catalogue order.
std::vector<ItemInfo::Ptr> EquipmentCopies(const std::vector<ItemInfo::Ptr>& templates, eItemQuality quality,
                                           eLootWhere where, bool (ItemInfo::*kind)() const) {
    std::vector<ItemInfo::Ptr> out;
    // kind is one of ItemInfo's own tests, called through a member pointer, so the weapon, armour
    // and accessory lists share this one filter.
    for (const ItemInfo::Ptr& t : templates)
        if (((*t).*kind)() && t->itemQuality == quality && t->equipmentable && t->lootWhere == where)
            out.push_back(t->ShallowCopy(false));
    return out;
}

// The equipment of one type and quality that drops anywhere; weapons also of one weapon type.
std::vector<ItemInfo::Ptr> LootEquipment(const std::vector<ItemInfo::Ptr>& templates, eEquipmentType type,
                                         eWeaponType weaponType, eItemQuality quality) {
    std::vector<ItemInfo::Ptr> out;
    for (const ItemInfo::Ptr& t : templates) {
        if (t->equipmentType != type || t->itemQuality != quality || !t->equipmentable ||
            t->lootWhere != eLootWhere::All)
            continue;
        if (type == eEquipmentType::Weapon && t->weaponType != weaponType) continue;
        // Shares the template without copying it. Both callers hand the list to Pick, which makes
        // the copy.
        out.push_back(t);
    }
    return out;
}

// Raises a base quality by chance and never lowers one of the four. From C, out of 1000 numbers,
// one gives S, 20 give A (0 and 2 to 20), 280 give B and 699 stay C. From B it is 10% S, 30% A and
// 60% B; from A, 30% S. S stays S without a draw, and a value outside the four becomes B.
eItemQuality RollQualityFromBase(eItemQuality base) {
    switch (base) {
        case eItemQuality::C: {
            const int r = Range(0, 1000);
            if (r == 1) return eItemQuality::S;
            if (r < 21) return eItemQuality::A;
            if (r < 301) return eItemQuality::B;
            return eItemQuality::C;
        }
        case eItemQuality::B: {
            const int r = Range(0, 10);
            if (r == 0) return eItemQuality::S;
            if (r <= 3) return eItemQuality::A;
            return eItemQuality::B;
        }
        case eItemQuality::A: return Range(0, 10) <= 2 ? eItemQuality::S : eItemQuality::A;
        case eItemQuality::S: return eItemQuality::S;
        default: return eItemQuality::B;
    }
}

// The player's drop thresholds; none (every drop C, equipment-like) while no player state is loaded.
const UserData* Player() { return DataManager::Instance()->userData.get(); }
// Without a player the zero makes each test "r < rate" in GetRandomItem fail, since r is not
// negative.
float ItemDropQualityRate(eItemQuality quality) { return Player() ? Player()->GetItemDropQualityRate(quality) : 0.0f; }
float MaterialDropRate() { return Player() ? Player()->GetMaterialDropRate() : 0.0f; }

// The extra tests keep runes and jewels out, whatever IsEquipmentItem answers for them.
bool IsEquipment(const ItemInfo& t) { return t.IsEquipmentItem() && !t.IsRune() && !t.IsJewel(); }

}  // namespace

// ---------------------------------------------------------------------------------------------- look-ups

const ItemInfo* ItemData::FindTemplate(int32_t id) const {
    // The result is a bare pointer into the catalogue and may dangle once Init clears the list, so
    // use it at once and don't store it. A missing id costs a pass over the whole list.
    for (const Ptr& t : itemList)
        if (static_cast<int32_t>(t->itemID) == id) return t.get();
    return nullptr;
}

ItemData::Ptr ItemData::GetItem(eItemID itemID) const { return GetItem(itemID, false); }

ItemData::Ptr ItemData::GetItem(eItemID itemID, bool needToReset) const {
    const ItemInfo* t = FindTemplate(static_cast<int32_t>(itemID));
    return t ? t->ShallowCopy(needToReset) : nullptr;
}

// Needed where one id is built in several qualities: for id 5 the look-up by id alone stops at the
// C template, while this one can reach B, A and S.
ItemData::Ptr ItemData::GetItem(eItemID itemID, eItemQuality itemQuality) const {
    for (const Ptr& t : itemList)
        if (t->itemID == itemID && t->itemQuality == itemQuality) return t->ShallowCopy(false);
    return nullptr;
}

// Fetches the template with the same id and quality; seeds or an ability rolled on the passed item
// are not carried over.
ItemData::Ptr ItemData::GetItem(const ItemInfo& item) const { return GetItem(item.itemID, item.itemQuality); }

ItemData::Ptr ItemData::GetItem(eItemID itemID, eArmorType armorType) const {
    for (const Ptr& t : itemList)
        if (t->itemID == itemID && t->armorType == armorType) return t->ShallowCopy(false);
    return nullptr;
}

ItemData::Ptr ItemData::GetItem(eItemID itemID, eArmorType armorType, eItemQuality itemQuality) const {
    for (const Ptr& t : itemList)
        if (t->itemID == itemID && t->armorType == armorType && t->itemQuality == itemQuality)
            return t->ShallowCopy(false);
    return nullptr;
}

// Hands out the shared templates, so a change made through the result would alter the catalogue
// for later look-ups.
ItemData::List ItemData::GetItem(eEquipmentType equipmentType, eItemQuality itemQuality) const {
    List out;
    for (const Ptr& t : itemList)
        if (IsEquipment(*t) && t->equipmentType == equipmentType && t->itemQuality == itemQuality) out.push_back(t);
    return out;
}

ItemData::List ItemData::GetEquipmentItem(eItemQuality itemQuality) const {
    List out;
    for (const Ptr& t : itemList)
        if (IsEquipment(*t) && t->itemQuality == itemQuality) out.push_back(t);
    return out;
}

// Storage items, consumables, artifacts, runes and jewels go out first, whatever was asked for.
// Material or Equipment then narrows the rest, while another itemType returns all that remains.
// The category counts only for Equipment, and one other than the three tested gives an empty list.
ItemData::List ItemData::GetSellExcludeAllItem(eItemType itemType, eEquipmentCategoryType category) const {
    List out;
    for (const Ptr& t : itemList) {
        if (t->IsStorageItem() || t->itemType == eItemType::Consumeable || t->IsArtifact() || t->IsRune() || t->IsJewel())
            continue;
        if (itemType == eItemType::Material) {
            if (!t->IsMaterial()) continue;
        } else if (itemType == eItemType::Equipment) {
            const bool fits = (category == eEquipmentCategoryType::Weapon && t->IsWeapon()) ||
                              (category == eEquipmentCategoryType::Armor && t->IsArmor()) ||
                              (category == eEquipmentCategoryType::Accessory && t->IsAccessory());
            if (!fits) continue;
        }
        out.push_back(t);
    }
    return out;
}

ItemData::List ItemData::GetSellExcludeAllItem(eItemType itemType, eEquipmentCategoryType category,
                                               eItemQuality itemQuality) const {
    List out;
    // Narrows the result of the wider version, so both keep the same exclusions.
    for (const Ptr& t : GetSellExcludeAllItem(itemType, category))
        if (t->itemQuality == itemQuality) out.push_back(t);
    return out;
}

// Read from the template itself: an icon look-up needs no copy.
std::string ItemData::GetSprite(eItemID itemID) const {
    const ItemInfo* t = FindTemplate(static_cast<int32_t>(itemID));
    return t ? t->GetSprite() : "";
}

eAtlasType ItemData::GetAtlas(eItemID itemID) const {
    const ItemInfo* t = FindTemplate(static_cast<int32_t>(itemID));
    return t ? t->GetAtlas() : eAtlasType::None;
}

bool ItemData::IsWorldMapItem(const ItemInfo& item) {
    const int32_t id = static_cast<int32_t>(item.itemID);
    // The first block is potions and resources, the second the smithy materials. Ids 10041 and
    // 10042 lie between the blocks and do not count.
    return Between(id, 10023, 10040) || Between(id, 10043, 10047);
}

// ---------------------------------------------------------------------------------------------- pickers

ItemData::Ptr ItemData::GetRandomItem() const {
    auto rate = [](eItemQuality q) { return ItemDropQualityRate(q); };
    // One draw is compared with the thresholds from S down, so they act as cumulative limits: with
    // 0.1, 0.3 and 0.6, S gets 10%, A 20%, B 30% and C the remaining 40%. A threshold for A no
    // higher than that for S would leave A no chance.
    const float r = engine::Random::Range(0.0f, 1.0f);
    eItemQuality quality = eItemQuality::C;
    if (r < rate(eItemQuality::S)) quality = eItemQuality::S;
    else if (r < rate(eItemQuality::A)) quality = eItemQuality::A;
    else if (r < rate(eItemQuality::B)) quality = eItemQuality::B;

    const bool high = quality == eItemQuality::A || quality == eItemQuality::S;
    const eStageMode mode = GameManager::Instance()->currentStageMode;
    const float m = MaterialDropRate();
    Ptr result;
    // The higher the material rate, the rarer this branch: with m = 0.7 about 30% of the drops
    // come here.
    if (m < engine::Random::Range(0.0f, 1.0f)) {
        const int k = Range(0, 100);
        // Out of 100 numbers, 0 to 10 give a weapon (11%), 11 to 20 an accessory slot and 21 to 30
        // a rune slot.
        if (k <= 10) {
            result = GetRandomWeapon(static_cast<eWeaponType>(Range(1, 4)), quality);
        } else if (k <= 20) {
            // Accessories and runes are not built in C, so here and in the next branch a C drop
            // becomes a C material rather than null.
            result = quality == eItemQuality::C ? GetRandomMaterial(eItemQuality::C) : GetRandomAccessory(quality);
        } else if (k <= 30) {
            result = quality == eItemQuality::C ? GetRandomMaterial(eItemQuality::C) : GetRandomRune(quality);
        } else if (k <= 50 && high) {
            // Reached by 31 to 50 only for A and S, the two qualities jewels are built in. For C
            // and B these numbers fall through to armour, whose share grows from 49% to 69%.
            // Outside Forest the material is A even when S was rolled.
            result = mode == eStageMode::Forest ? GetRandomJewel(quality) : GetRandomMaterial(eItemQuality::A);
        } else {
            result = GetRandomArmor(static_cast<eArmorType>(Range(1, 5)), quality);
        }
    } else if (high) {
        // 35 to 99 give a material (65%), 0 to 34 a jewel (35%).
        result = Range(0, 100) > 34 ? GetRandomMaterial(quality) : GetRandomJewel(quality);
    } else if (quality == eItemQuality::B) {
        // A small chance to go one quality up: in Forest 3 in 1000 for an A jewel, elsewhere 5 in
        // 100 for an A material.
        if (mode == eStageMode::Forest)
            result = Range(0, 1000) <= 2 ? GetRandomJewel(eItemQuality::A) : GetRandomMaterial(eItemQuality::B);
        else
            result = Range(0, 100) <= 4 ? GetRandomMaterial(eItemQuality::A) : GetRandomMaterial(eItemQuality::B);
    } else {
        result = GetRandomMaterial(eItemQuality::C);
    }
    // A picker may have returned null, so that is tested before the item is used.
    if (result && (result->IsHeroEquipmentItem() || result->IsRune())) result->SetReinforceLevel(0);
    return result;
}

// Two sword ids are built in each quality for loot place All, Sword and AssassinSword, so each has
// an even chance; bows and staffs have one id per quality.
ItemData::Ptr ItemData::GetRandomWeapon(eWeaponType weaponType, eItemQuality itemQuality) const {
    List c;
    for (const Ptr& t : itemList)
        if (t->IsWeapon() && t->weaponType == weaponType && t->itemQuality == itemQuality && t->equipmentable &&
            t->lootWhere == eLootWhere::All)
            c.push_back(t);
    return Pick(c);
}

ItemData::Ptr ItemData::GetRandomWeapon(eItemQuality itemQuality, bool worldMapItem) const {
    return Pick(GetRandomWeaponList(itemQuality, worldMapItem));
}

ItemData::Ptr ItemData::GetRandomArmor(eArmorType armorType, eItemQuality itemQuality) const {
    // 7 is left out, so this draws 2 to 6, the body parts from helmet to glove that ArmourLayout
    // assigns.
    const auto type = static_cast<eEquipmentType>(Range(2, 7));
    return GetRandomArmor(armorType, type, itemQuality);
}

// Draws the body part first, then one of the armour types that fit. The dungeon set is built in S
// only, so with worldMapItem true another quality gives null.
ItemData::Ptr ItemData::GetRandomArmor(eItemQuality itemQuality, bool worldMapItem) const {
    const auto type = static_cast<eEquipmentType>(Range(2, 7));
    const eLootWhere where = worldMapItem ? eLootWhere::WorldMapDungeon : eLootWhere::All;
    List c;
    for (const Ptr& t : itemList)
        if (t->equipmentType == type && t->itemQuality == itemQuality && t->equipmentable && t->lootWhere == where)
            c.push_back(t);
    return Pick(c);
}

ItemData::Ptr ItemData::GetRandomArmor(eArmorType armorType, eEquipmentType equipmentType, eItemQuality itemQuality) const {
    List c;
    for (const Ptr& t : itemList)
        if (t->equipmentType == equipmentType && t->armorType == armorType && t->itemQuality == itemQuality &&
            t->equipmentable && t->lootWhere == eLootWhere::All)
            c.push_back(t);
    return Pick(c);
}

ItemData::Ptr ItemData::GetRandomAccessory(eItemQuality itemQuality) const {
    const auto type = static_cast<eEquipmentType>(Range(7, 10));
    List c;
    for (const Ptr& t : itemList)
        if (t->equipmentType == type && t->itemQuality == itemQuality && t->equipmentable &&
            t->lootWhere == eLootWhere::All)
            c.push_back(t);
    return Pick(c);
}

// Each type from 1 to 9 is equally likely, however many templates it has. The weapon type is drawn
// every time but counts only for weapons. In C the accessory types have no template and give null.
ItemData::Ptr ItemData::GetRandomEquipment(eItemQuality itemQuality) const {
    const auto type = static_cast<eEquipmentType>(Range(1, 10));
    const auto weaponType = static_cast<eWeaponType>(Range(1, 4));
    return Pick(LootEquipment(itemList, type, weaponType, itemQuality));
}

// The quality passed in is a starting point that RollQualityFromBase may raise. A category other
// than Accessory or Armor is treated as Weapon. An accessory whose quality stays C finds no
// template and gives null.
ItemData::Ptr ItemData::GetRandomEquipment(eEquipmentCategoryType category, eItemQuality itemBaseQuality) const {
    eEquipmentType type = eEquipmentType::Weapon;
    if (category == eEquipmentCategoryType::Accessory) type = static_cast<eEquipmentType>(Range(7, 10));
    else if (category == eEquipmentCategoryType::Armor) type = static_cast<eEquipmentType>(Range(2, 7));
    const auto weaponType = static_cast<eWeaponType>(Range(1, 4));
    const eItemQuality quality = RollQualityFromBase(itemBaseQuality);
    return Pick(LootEquipment(itemList, type, weaponType, quality));
}

ItemData::Ptr ItemData::GetRandomMaterial(eItemQuality itemQuality) const {
    const eStageMode mode = GameManager::Instance()->currentStageMode;
    List c;
    for (const Ptr& t : itemList) {
        if (!t->IsMaterial() || t->itemQuality != itemQuality || t->lootWhere != eLootWhere::All) continue;
        // One flag is enough: the general one, or the one for the stage mode being played.
        // SetMaterialFields turns on none for ids such as 49 or 10033, while 10049 to 10052 can
        // qualify only through the Ice Kingdom flag.
        const bool drops = t->canDrop || (mode == eStageMode::IceKingdom && t->canDropIceKingdom) ||
                           (mode == eStageMode::Hellfire && t->canDropHell);
        if (drops) c.push_back(t);
    }
    return Pick(c);
}

ItemData::Ptr ItemData::GetRandomRune(eItemQuality itemQuality) const {
    List c;
    for (const Ptr& t : itemList)
        if (t->IsRune() && t->itemQuality == itemQuality) c.push_back(t);
    return Pick(c);
}

ItemData::Ptr ItemData::GetRandomJewel(eItemQuality itemQuality) const {
    List c;
    for (const Ptr& t : itemList)
        if (t->IsJewel() && t->itemQuality == itemQuality) c.push_back(t);
    // A reset copy, because this jewel gets seeds of its own; a plain copy would go on sharing the
    // template's stat list.
    Ptr jewel = Pick(c, true);
    if (!jewel) return nullptr;
    // Both seeds run from 1 to 9999, so neither is ever 0.
    jewel->randomSeed = Range(1, 10000);
    jewel->randomSeed2 = Range(1, 10000);
    return jewel;
}

ItemData::Ptr ItemData::GetRandomConsume() const {
    List c;
    for (const Ptr& t : itemList)
        if (t->itemType == eItemType::Consumeable && t->canDrop && t->itemQuality == eItemQuality::C &&
            t->lootWhere == eLootWhere::All)
            c.push_back(t);
    return Pick(c);
}

ItemData::Ptr ItemData::GetRandomAbrasive(eItemQuality itemQuality) const {
    List c;
    for (const Ptr& t : itemList)
        if (t->itemType == eItemType::Equipment && t->itemQuality == itemQuality && !t->equipmentable) c.push_back(t);
    return Pick(c);
}

eItemQuality ItemData::GetRandomQuility() {
    // 101 numbers are possible, so S, A, B and C get 10, 20, 30 and 41 of 101 rather than round
    // percentages.
    const int r = Range(0, 101);
    if (r < 10) return eItemQuality::S;
    if (r < 30) return eItemQuality::A;
    if (r < 60) return eItemQuality::B;
    return eItemQuality::C;
}

ItemData::Ptr ItemData::GetRandomFlower() const {
    // Flower1 to Flower5 get 30%, 20%, 20%, 10% and 20%; the last share is the default, for draws
    // from 800 up.
    const int r = Range(0, 1000);
    eItemID id = eItemID::Flower5;
    if (r < 300) id = eItemID::Flower1;
    else if (r < 500) id = eItemID::Flower2;
    else if (r < 700) id = eItemID::Flower3;
    else if (r < 800) id = eItemID::Flower4;
    return GetItem(id);
}

ItemData::Ptr ItemData::GetRandomMine() const {
    // The default, Ore1, takes the 20% from 800 up. Ore2 gets 30%, Ore3 and Ore4 20% each and Ore5
    // 10%.
    const int r = Range(0, 1000);
    eItemID id = eItemID::Ore1;
    if (r < 300) id = eItemID::Ore2;
    else if (r < 500) id = eItemID::Ore3;
    else if (r < 700) id = eItemID::Ore4;
    else if (r < 800) id = eItemID::Ore5;
    return GetItem(id);
}

ItemData::Ptr ItemData::GetRandomLumber() const {
    // Lumber1 gets 50%, Lumber2 30% and the default, Lumber3, the remaining 20%.
    const int r = Range(0, 1000);
    eItemID id = eItemID::Lumber3;
    if (r < 500) id = eItemID::Lumber1;
    else if (r < 800) id = eItemID::Lumber2;
    return GetItem(id);
}

// ---------------------------------------------------------------------------------------------- list pickers

ItemData::List ItemData::GetRandomWeaponList(eItemQuality itemQuality, bool worldMapItem) const {
    const eLootWhere where = worldMapItem ? eLootWhere::WorldMapDungeon : eLootWhere::All;
    return EquipmentCopies(itemList, itemQuality, where, &ItemInfo::IsWeapon);
}

ItemData::List ItemData::GetRandomArmorList(eItemQuality itemQuality, bool worldMapItem) const {
    const eLootWhere where = worldMapItem ? eLootWhere::WorldMapDungeon : eLootWhere::All;
    return EquipmentCopies(itemList, itemQuality, where, &ItemInfo::IsArmor);
}

ItemData::List ItemData::GetRandomAccessoryList(eItemQuality itemQuality) const {
    return EquipmentCopies(itemList, itemQuality, eLootWhere::All, &ItemInfo::IsAccessory);
}

ItemData::List ItemData::GetRandomWeaponListForCash(eItemQuality itemQuality, bool worldMapItem) const {
    // The alternative to the dungeon is Raid here, not All. Both sets are built in S only, so
    // another quality gives an empty list.
    const eLootWhere where = worldMapItem ? eLootWhere::WorldMapDungeon : eLootWhere::Raid;
    return EquipmentCopies(itemList, itemQuality, where, &ItemInfo::IsWeapon);
}

ItemData::List ItemData::GetRandomArmorListForChash(eItemQuality itemQuality, bool worldMapItem) const {
    const eLootWhere where = worldMapItem ? eLootWhere::WorldMapDungeon : eLootWhere::Raid;
    return EquipmentCopies(itemList, itemQuality, where, &ItemInfo::IsArmor);
}

// ---------------------------------------------------------------------------------------------- raid rolls

std::vector<ItemSpecialAbilityInfo> ItemData::GetSpecialAbilityList(eEquipmentCategoryType category, bool hasRate) const {
    const auto& table = category == eEquipmentCategoryType::Weapon ? weaponAbilityList : armorAbilityList;
    std::vector<ItemSpecialAbilityInfo> out;
    // Splits the table into rows with a threshold (true) and rows that share the remainder
    // (false). Table order is kept, which the threshold walk in GetRandomItemSpecialAbilityInfo
    // depends on.
    for (const auto& row : table)
        if ((row.rate != 0) == hasRate) out.push_back(row);
    return out;
}

ItemSpecialAbilityInfo ItemData::GetRandomItemSpecialAbilityInfo(eEquipmentCategoryType category) const {
    // The first threshold that reaches r wins. For weapons 0 to 200 gives the first row, 201 to
    // 600 the second and 601 to 800 the third; anything higher falls through to the rows without a
    // rate. For armour that remainder starts at 751.
    const int r = Range(0, 1000);
    for (const auto& row : GetSpecialAbilityList(category, true))
        if (row.rate >= r) return row;
    const auto rest = GetSpecialAbilityList(category, false);
    if (rest.empty()) return {};
    // Equal chances among the five weapon rows or nine armour rows that have no rate.
    return rest[static_cast<size_t>(Range(0, static_cast<int>(rest.size())))];
}

// Draws the upper limit for randomSeed, not the seed itself: 11% get the highest limit, 20% the
// middle one and 69% the lowest. A high limit only widens the range, so small seeds stay possible.
int32_t ItemData::RollSeedBound(eEquipmentCategoryType category) const {
    const int k = Range(0, 100);
    const bool weapon = category == eEquipmentCategoryType::Weapon;
    if (k <= 10) return weapon ? 50 : 80;
    if (k <= 30) return weapon ? 30 : 50;
    return weapon ? 10 : 30;
}

RaidItemInfo ItemData::GetRaidItemInfo(eEquipmentCategoryType category) const {
    const ItemSpecialAbilityInfo row = GetRandomItemSpecialAbilityInfo(category);
    const int32_t bound = RollSeedBound(category);
    RaidItemInfo info;
    info.itemSpecialAbility = row.itemAbility;
    // The + 1 makes the upper end reachable: a bound of 30 gives 1 to 30, and an ability row of 5
    // to 20 gives 5 to 20 for randomSeed2.
    info.randomSeed = Range(1, bound + 1);
    info.randomSeed2 = Range(row.startValue, row.endValue + 1);
    return info;
}

ItemData::Ptr ItemData::GetRandomRaidItem(eEquipmentCategoryType category, eEquipmentType equipmentType) const {
    // Rolled before the search and from the category alone, so the random draws are used up even
    // when no item fits and null is returned.
    const RaidItemInfo roll = GetRaidItemInfo(category);
    List c;
    for (const Ptr& t : itemList) {
        if (!t->IsRaidItem() || t->GetEquipmentCategoryType() != category) continue;
        if (equipmentType != eEquipmentType::None && t->equipmentType != equipmentType) continue;
        c.push_back(t);
    }
    Ptr item = Pick(c, true);
    if (!item) return nullptr;
    item->itemSpecialAbility = roll.itemSpecialAbility;
    item->randomSeed = roll.randomSeed;
    item->randomSeed2 = roll.randomSeed2;
    return item;
}

// Rerolls the numbers of an existing item in place. Its ability is kept when the table for its
// category contains it; otherwise a new one is drawn and stored. The range of randomSeed2 comes
// from that table too: the gold bonus is 5 to 20 on a weapon but 2 to 10 on armour.
void ItemData::SetRaidItemRandomValue(ItemInfo& item) const {
    const eEquipmentCategoryType category = item.GetEquipmentCategoryType();
    const int32_t bound = RollSeedBound(category);
    const auto& table = category == eEquipmentCategoryType::Weapon ? weaponAbilityList : armorAbilityList;
    // With no rows there is nothing to roll from, so the item keeps its old ability and seeds.
    if (table.empty()) return;
    const ItemSpecialAbilityInfo* row = nullptr;
    for (const auto& r : table)
        if (r.itemAbility == item.itemSpecialAbility) {
            row = &r;
            break;
        }
    // The rates play no part in this draw: unlike in GetRandomItemSpecialAbilityInfo, each row
    // within reach is equally likely.
    if (!row) {
        // Drawn from all rows but the last, as the stored rolls were.
        row = &table[static_cast<size_t>(Range(0, static_cast<int>(table.size()) - 1))];
        item.itemSpecialAbility = row->itemAbility;
    }
    // The seeds come last because randomSeed2 needs the row that was finally chosen.
    item.randomSeed = Range(1, bound + 1);
    item.randomSeed2 = Range(row->startValue, row->endValue + 1);
}
