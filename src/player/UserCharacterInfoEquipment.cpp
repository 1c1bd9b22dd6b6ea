// Hero equipment: who may wear what, slot choice, putting on and taking off with the live unit's HP
// share kept, the stats of the worn set, and the rebuild of live items from the saved form.
#include "battle/UnitManager.h"
#include "combat/SkillData.h"
#include "combat/Unit.h"
#include "core/UtilNumber.h"
#include "items/ItemData.h"
#include "player/ItemListSave.h"
#include "player/UserCharacterInfo.h"

namespace {

int Slot(eEquipSlotType s) { return static_cast<int>(s); }

// Slot values index ten-entry arrays directly, so a value outside 0 to 9 has to be turned away
// here before it is used as an index.
bool ValidSlot(eEquipSlotType s) { return Slot(s) >= 0 && Slot(s) < UserCharacterInfo::EQUIP_SLOT_COUNT; }

// A job that is not listed may wear no armour at all. Of the listed ones, a Range hero passes for
// Fabric and Leather but fails for Chain, while WarriorTanker and Knight accept every armour type.
bool MayWearArmor(eUnitJob job, eArmorType armor) {
    using J = eUnitJob;
    using A = eArmorType;
    switch (job) {
        case J::WarriorTanker:
        case J::Knight: return true;
        case J::WarriorDelaer:
        case J::Assassin: return armor == A::Fabric || armor == A::Leather || armor == A::Chain;
        case J::Buffer:
        case J::Range: return armor == A::Fabric || armor == A::Leather;
        case J::Mage:
        case J::Healer:
        case J::DarkMage: return armor == A::Fabric;
        default: return false;
    }
}

// Each listed job has a single weapon type, which CanEquipmentItem compares for equality. A new
// job needs an entry both here and in MayWearArmor.
eWeaponType WeaponOf(eUnitJob job) {
    switch (job) {
        case eUnitJob::WarriorTanker:
        case eUnitJob::Knight:
        case eUnitJob::WarriorDelaer:
        case eUnitJob::Assassin: return eWeaponType::Sword;
        case eUnitJob::Buffer:
        case eUnitJob::Mage:
        case eUnitJob::Healer:
        case eUnitJob::DarkMage: return eWeaponType::Staff;
        case eUnitJob::Range: return eWeaponType::Bow;
        default: return eWeaponType::None;
    }
}

// One item's share of a whole-number stat: its flat value raised by its own percentage.
int64_t ItemLongStat(const ItemInfo& item, eStatType s) {
    const int64_t v = item.GetStatLongValue(s, eStatValueCalcType::Value);
    const float pct = static_cast<float>(item.GetStatLongValue(s, eStatValueCalcType::Percentage));
    // The percentage works on this item's own flat value only: 200 flat with 50 percent gives 200
    // + 100 = 300. An item with a percentage but no flat value therefore adds nothing.
    return v + Util::ToLong(pct / 100.0f * static_cast<float>(v));
}

}  // namespace

ItemInfo::Ptr UserCharacterInfo::GetItem(eEquipSlotType slotType) const {
    // A slot value out of range reads like an empty slot, so callers need only the null check.
    if (!ValidSlot(slotType)) return nullptr;
    return GetCharacterItemList()[Slot(slotType)];
}

// Weapons and armour depend on the hero's job, while necklaces, trinkets and rings fit every job.
// Both EquipItem overloads rely on this check and do nothing when it fails.
bool UserCharacterInfo::CanEquipmentItem(const ItemInfo& item) {
    if (item.itemType != eItemType::Equipment) return false;
    const eUnitJob job = GetJob();
    switch (item.equipmentType) {
        case eEquipmentType::Weapon: return item.weaponType == WeaponOf(job);
        case eEquipmentType::Helmet:
        case eEquipmentType::Armor:
        case eEquipmentType::Pants:
        case eEquipmentType::Boots:
        case eEquipmentType::Glove: return MayWearArmor(job, item.armorType);
        case eEquipmentType::Necklace:
        case eEquipmentType::Trinket:
        case eEquipmentType::Ring: return true;
        default: return false;
    }
}

eEquipSlotType UserCharacterInfo::GetEquipmentSlotType(const ItemInfo& item) const {
    using S = eEquipSlotType;
    switch (item.equipmentType) {
        case eEquipmentType::Helmet: return S::Helmet;
        case eEquipmentType::Armor: return S::Armor;
        case eEquipmentType::Pants: return S::Pants;
        case eEquipmentType::Boots: return S::Boots;
        case eEquipmentType::Glove: return S::Glove;
        case eEquipmentType::Necklace: return S::Necklace;
        case eEquipmentType::Trinket: return S::Trinket;
        // A ring goes to the first free ring slot of the worn set. When both are taken it replaces
        // the one in Ring1, so Ring2 changes only through the overload that names the slot.
        case eEquipmentType::Ring: {
            const ItemSet& worn = GetCharacterItemList();
            if (!worn[Slot(S::Ring1)]) return S::Ring1;
            if (!worn[Slot(S::Ring2)]) return S::Ring2;
            return S::Ring1;
        }
        // Types without a case of their own also end here, so the answer is meaningful only for an
        // item CanEquipmentItem has accepted.
        default: return S::Weapon;
    }
}

void UserCharacterInfo::EquipItem(const ItemInfo::Ptr& item) {
    if (!item || !CanEquipmentItem(*item)) return;
    EquipItem(item, GetEquipmentSlotType(*item));
}

void UserCharacterInfo::EquipItem(const ItemInfo::Ptr& item, eEquipSlotType equipSlotType) {
    if (!item || !ValidSlot(equipSlotType) || !CanEquipmentItem(*item)) return;
    // The old maximum must be read before the set changes, because UpdateHP compares it with the
    // maximum after the change.
    const int64_t h0 = GetTotalStatLongValue(eStatType::Stamina);
    item->equippedCharacter = this;
    item->equipped = true;
    item->equippedSlotType = equipSlotType;
    GetCharacterItemList()[Slot(equipSlotType)] = item;
    // Drops the kept saved entry of the same set and slot. Otherwise it would return to the save
    // once the new item is taken off and the slot is empty again.
    unrebuiltItemList[activeSlotIndex == 0 ? 0 : 1][Slot(equipSlotType)].reset();
    UpdateHP(h0);
}

void UserCharacterInfo::UnequipItem(const ItemInfo::Ptr& item) {
    if (!item) return;
    const int64_t h0 = GetTotalStatLongValue(eStatType::Stamina);
    // The link to the hero and the flag are cleared, but equippedSlotType is left alone because
    // the lookup below still needs it.
    item->equippedCharacter = nullptr;
    item->equipped = false;
    // Only the item's own slot is emptied: an item of the other set must not take the worn one with it.
    if (ValidSlot(item->equippedSlotType)) {
        ItemInfo::Ptr& entry = GetCharacterItemList()[Slot(item->equippedSlotType)];
        if (entry == item) entry.reset();
    }
    UpdateHP(h0);
}

// Keeps the live unit's share of HP when the maximum changes: with 400 HP left and a maximum going
// from 1000 to 1500, the unit is set to 400 * 1.5 = 600. Call it after the item set has changed,
// with the maximum from before.
void UserCharacterInfo::UpdateHP(int64_t prevMaxHP) {
    Unit* unit = UnitManager::Instance()->GetHero(this);
    // A hero without a live unit has no HP to adjust, a dead one must not gain HP from a change of
    // gear, and a previous maximum of zero would be a division by zero.
    if (!unit || unit->IsDead() || prevMaxHP <= 0) return;
    const int64_t h1 = GetTotalStatLongValue(eStatType::Stamina);
    const float hp = static_cast<float>(h1) / static_cast<float>(prevMaxHP) * static_cast<float>(unit->curHP);
    unit->SetHP(Util::ToLong(hp));
}

int64_t UserCharacterInfo::GetEquipItemStatLongValue(eStatType statType) const {
    int64_t sum = 0;
    for (const ItemInfo::Ptr& item : GetCharacterItemList()) {
        if (!item) continue;
        sum += ItemLongStat(*item, statType);
        // The socketed item counts as an item of its own: its percentage raises its own flat
        // value, not that of the item holding it.
        if (item->HasSocketItem() && item->socketItem) sum += ItemLongStat(*item->socketItem, statType);
    }
    return sum;
}

float UserCharacterInfo::GetEquipItemStatFloatValue(eStatType statType) const {
    float sum = 0.0f;
    for (const ItemInfo::Ptr& item : GetCharacterItemList()) {
        if (!item) continue;
        sum += item->GetStatFloatValue(statType);
        if (item->HasSocketItem() && item->socketItem) sum += item->socketItem->GetStatFloatValue(statType);
    }
    return sum;
}

// Afterwards all slots read as empty until SetEquipmentItemData rebuilds the entries. A saved list
// shorter than ten is filled up with null, and entries past the tenth are ignored.
void UserCharacterInfo::TakeSavedItemLists() {
    for (int set = 0; set < 2; ++set) {
        auto& saved = set == 0 ? characterItemList : characterItemList2;
        (set == 0 ? liveItemList : liveItemList2).fill(nullptr);
        for (int i = 0; i < EQUIP_SLOT_COUNT; ++i)
            unrebuiltItemList[set][i] = i < static_cast<int>(saved.size()) ? saved[i] : nullptr;
    }
}

// Each slot is rebuilt from its live item if there is one, otherwise from its kept saved entry. A
// slot that fails at any step is skipped and keeps what it had, so one bad entry does not stop the
// others.
void UserCharacterInfo::SetEquipmentItemData(bool saveData) {
    for (int set = 0; set < 2; ++set) {
        ItemSet& live = set == 0 ? liveItemList : liveItemList2;
        for (int i = 0; i < EQUIP_SLOT_COUNT; ++i) {
            std::shared_ptr<ItemInfoClass>& saved = unrebuiltItemList[set][i];
            std::shared_ptr<I1> form;
            if (live[i]) {
                if (set == 0 && saveData) live[i]->SetSaveData();
                form = live[i]->i1;
            } else if (saved) {
                form = saved->i1;
            }
            if (!form) continue;

            ItemInfo blank;
            // Loading works on a copy, so a kept entry is still unchanged if a later check rejects
            // it.
            blank.i1 = std::make_shared<I1>(*form);
            if (!blank.LoadSaveData() || !ItemListSave::HasKnownVocabulary(blank)) continue;
            ItemInfo::Ptr rebuilt = ItemData::Instance()->GetItem(blank);
            if (!rebuilt) continue;  // the catalogue no longer has it: the entry stays as saved
            rebuilt->InitItemInfo(blank);
            // Slot, worn flag and owner come from the position in the set and from this hero,
            // after the saved values have been applied.
            rebuilt->equippedSlotType = static_cast<eEquipSlotType>(i);
            rebuilt->toEquipSlotType = static_cast<eEquipSlotType>(i);
            rebuilt->equipped = true;
            rebuilt->equippedCharacter = this;
            rebuilt->SetData();
            // A raid item gets random values if both seeds are zero or if it has no special
            // ability. With seeds 0 and 7 and an ability present, it keeps what was saved.
            if (rebuilt->IsRaidItem() && ((rebuilt->randomSeed == 0 && rebuilt->randomSeed2 == 0) ||
                                          rebuilt->itemSpecialAbility == eItemSpecialAbility::None))
                ItemData::Instance()->SetRaidItemRandomValue(*rebuilt);
            // The slot now holds a new object even if it held a live item before, so pointers to
            // the old item no longer refer to the worn one. The kept entry is released only now
            // that its replacement exists.
            live[i] = std::move(rebuilt);
            saved.reset();
        }
    }
}

void UserCharacterInfo::PrepareSaveData() {
    for (int set = 0; set < 2; ++set) {
        const ItemSet& live = set == 0 ? liveItemList : liveItemList2;
        auto& saved = set == 0 ? characterItemList : characterItemList2;
        // The list is always ten entries long, with null for empty slots, because
        // TakeSavedItemLists reads the position as the slot.
        saved.assign(EQUIP_SLOT_COUNT, nullptr);
        for (int i = 0; i < EQUIP_SLOT_COUNT; ++i) {
            if (!live[i]) {
                saved[i] = unrebuiltItemList[set][i];
                continue;
            }
            live[i]->SetSaveData();
            auto entry = std::make_shared<ItemInfoClass>();
            // The entry gets its own copy of the compact form, so later changes to the live item
            // do not reach a save already prepared.
            entry->i1 = std::make_shared<I1>(*live[i]->i1);
            saved[i] = std::move(entry);
        }
    }
    // Cleared first so that repeated saves do not pile up entries. The loop reads through each
    // pointer unchecked, so heroSkillList must not contain null.
    skillDataList.clear();
    for (const SkillPtr& skill : heroSkillList) skillDataList.push_back(SkillDataClass{skill->skillID, skill->level});
}
