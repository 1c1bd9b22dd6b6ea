// ItemInfo: the record, its compact save form, copies, counts and kind tests.
#include "items/ItemInfo.h"

#include <cmath>

#include "core/Format.h"
#include "core/Locale.h"
#include "engine/Debug.h"
#include "items/ItemData.h"
#include "itemui/Item.h"  // SetEmpty empties the slot widget showing the item

namespace {

// Keeps the low 32 bits and does not clamp, so a stored 4294967301 (2^32 + 5) reads back as 5.
int32_t Narrow(int64_t v) { return static_cast<int32_t>(static_cast<uint64_t>(v)); }

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

}  // namespace

ItemInfo::ItemInfo() = default;

// ---------------------------------------------------------------------------------------------- save form

void ItemInfo::SetSaveData() {
    // Plain copies share the payload through this pointer, so writing here also changes what the
    // item they were copied from would load.
    if (!i1) i1 = std::make_shared<I1>();
    auto& a = i1->a;
    auto& b = i1->b;
    // The writer needs the full lengths; a buffer shortened by a reader elsewhere is grown back.
    if (a.size() < 11) a.resize(11, 0);
    if (b.size() < 7) b.resize(7, 0);
    // The index of each value is the save format: LoadSaveData reads the same positions. A new
    // value belongs at the end, since moving an existing one would make stored items load into the
    // wrong members.
    a[0] = static_cast<int64_t>(itemID);
    a[1] = static_cast<int64_t>(itemQuality);
    a[2] = reinforceLevel;
    a[3] = count;
    a[4] = itemLock ? 1 : 0;
    a[5] = randomSeed;
    a[6] = randomSeed2;
    a[7] = socketCount;
    a[8] = static_cast<int64_t>(itemAbility);
    a[9] = static_cast<int64_t>(itemSpecialAbility);
    a[10] = failedCount;
    if (!socketItem) {
        // A zero id alone marks an empty socket. The loader looks no further, so the other six
        // values may keep old contents.
        b[0] = 0;
        return;
    }
    if (socketItem->itemID == eItemID::None) return;
    b[0] = static_cast<int64_t>(socketItem->itemID);
    b[1] = static_cast<int64_t>(socketItem->itemQuality);
    b[2] = socketItem->reinforceLevel;
    b[3] = socketItem->count;
    b[4] = socketItem->itemLock ? 1 : 0;
    b[5] = socketItem->randomSeed;
    b[6] = socketItem->randomSeed2;
}

// Both length checks come before the first assignment, so a false return leaves the members and
// the arrays as they were.
bool ItemInfo::LoadSaveData() {
    if (!i1) {
        engine::Debug::LogWarning("Item skipped: its save form has no payload");
        return false;
    }
    const auto& a = i1->a;
    const auto& b = i1->b;
    if (a.size() < 5) {
        engine::Debug::LogWarning(Format::Str("Item skipped: its save form holds {0} item values, at least 5 are needed",
                                              static_cast<int>(a.size())));
        return false;
    }
    // A short jewel array is refused only when it names a jewel. An empty one, or three values
    // starting with 0, simply means no jewel.
    if (!b.empty() && b[0] != 0 && b.size() < 7) {
        engine::Debug::LogWarning(Format::Str("Item skipped: its socket jewel holds {0} values, 7 are needed",
                                              static_cast<int>(b.size())));
        return false;
    }
    itemID = static_cast<eItemID>(Narrow(a[0]));
    itemQuality = static_cast<eItemQuality>(Narrow(a[1]));
    reinforceLevel = Narrow(a[2]);
    // Goes through SetItemCount so that a stored negative count, say -3, becomes 0.
    SetItemCount(Narrow(a[3]));
    itemLock = a[4] != 0;
    // From here on each value is optional and read only if the array reaches it. With 9 values,
    // itemAbility is still set while itemSpecialAbility and failedCount keep what the record
    // already held.
    if (a.size() >= 6) randomSeed = Narrow(a[5]);
    if (a.size() >= 7) randomSeed2 = Narrow(a[6]);
    if (a.size() >= 8) socketCount = Narrow(a[7]);
    if (a.size() >= 9) itemAbility = static_cast<eItemAbility>(Narrow(a[8]));
    if (a.size() >= 10) itemSpecialAbility = static_cast<eItemSpecialAbility>(Narrow(a[9]));
    if (a.size() >= 11) failedCount = Narrow(a[10]);
    if (!b.empty() && b[0] != 0) {
        // This jewel is only a carrier for the seven stored values. Its itemType is still the
        // default Equipment, so IsJewel is false on it until InitItemInfo replaces it with one
        // built from the catalogue.
        auto jewel = std::make_shared<ItemInfo>();
        jewel->itemID = static_cast<eItemID>(Narrow(b[0]));
        jewel->itemQuality = static_cast<eItemQuality>(Narrow(b[1]));
        jewel->reinforceLevel = Narrow(b[2]);
        jewel->SetItemCount(Narrow(b[3]));
        jewel->itemLock = b[4] != 0;
        jewel->randomSeed = Narrow(b[5]);
        jewel->randomSeed2 = Narrow(b[6]);
        socketItem = jewel;
    }
    // Makes the payload good for one read. The arrays keep their lengths, so a second load without
    // SetSaveData in between would pass the checks and fill the record with zeros.
    ResetData();
    return true;
}

void ItemInfo::ResetData() {
    if (!i1) return;
    std::fill(i1->a.begin(), i1->a.end(), 0);
    std::fill(i1->b.begin(), i1->b.end(), 0);
}

// The id, type members and texts are not taken from copyItem; they stay as this record has them.
void ItemInfo::InitItemInfo(const ItemInfo& copyItem) {
    itemQuality = copyItem.itemQuality;
    reinforceLevel = copyItem.reinforceLevel;
    SetItemCount(copyItem.count);
    itemLock = copyItem.itemLock;
    randomSeed = copyItem.randomSeed;
    randomSeed2 = copyItem.randomSeed2;
    socketCount = copyItem.socketCount;
    itemSpecialAbility = copyItem.itemSpecialAbility;
    itemAbility = copyItem.itemAbility;
    failedCount = copyItem.failedCount;
    const auto& loaded = copyItem.socketItem;
    if (loaded && loaded->itemID != eItemID::None) {
        auto jewel = ItemData::Instance()->GetItem(loaded->itemID, true);
        if (jewel) {
            jewel->itemQuality = loaded->itemQuality;
            jewel->reinforceLevel = loaded->reinforceLevel;
            jewel->SetItemCount(loaded->count);
            jewel->itemLock = loaded->itemLock;
            jewel->randomSeed = loaded->randomSeed;
            jewel->randomSeed2 = loaded->randomSeed2;
            // The jewel derives its own data before it goes into the socket, and the outer SetData
            // runs last, when all varying members and the jewel are in place.
            jewel->SetData();
            socketItem = jewel;
        } else {
            // Keep the stored jewel as it was read, so that the next save writes it back unchanged; without
            // a template it is no jewel and adds nothing.
            engine::Debug::LogWarning(Format::Str("Socket jewel id {0} has no catalogue template; kept as stored",
                                                  static_cast<int>(loaded->itemID)));
            socketItem = std::make_shared<ItemInfo>(*loaded);
            // The copy above still points at the arrays of the loaded jewel. A payload of its own
            // keeps a later save or reset of one from changing the other.
            socketItem->i1 = std::make_shared<I1>();
        }
    }
    SetData();
}

void ItemInfo::SetData() {
    // Only gear, runes and jewels have anything to derive; for other items the call changes
    // nothing.
    if (!IsHeroEquipmentItem() && !IsRune() && !IsJewel()) return;
    justItemName.clear();
    jewelName.clear();
    SetItemStat();
    SetStatPower();
    if (IsJewel()) tooltip = Format::Str("* {0}", Locale::Text("소켓에 장착 할 수 있습니다."));
    // Overwrites a limit set earlier with SetMaxStackCount, so a different limit for such an item
    // has to be set after this call.
    if (equipmentable) maxStackCount = MAX_COUNT;
}

// ---------------------------------------------------------------------------------------------- copies

ItemInfo::Ptr ItemInfo::ShallowCopy(bool needToReset) const {
    auto copy = std::make_shared<ItemInfo>(*this);
    // Even a reset copy still shares the socket jewel and the save payload with its source; only
    // the stat list is separated.
    if (needToReset) copy->Reset();
    return copy;
}

// Builds the new list before swapping it in, so other holders of the old list are unaffected, and
// a null list becomes an empty one. The count becomes 1 even when the source was a stack of 20.
void ItemInfo::Reset() {
    auto own = std::make_shared<StatList>();
    if (statAddList) *own = *statAddList;  // the lines are values: this copies each one
    statAddList = own;
    equipped = false;
    count = 1;
}

// ---------------------------------------------------------------------------------------------- counts

void ItemInfo::SetItemCount(int32_t value) { count = value < 0 ? 0 : value; }
// Does not look at the stack limit; CanAddToStack holds that test.
void ItemInfo::IncreaseItemCount() { ++count; }
int32_t ItemInfo::GetMaxStackCount() const { return maxStackCount; }
// Here and in IsMaxLevel the count plays the part of a level, so the stack limit doubles as the
// highest level.
int32_t ItemInfo::GetMaxLevel() const { return maxStackCount; }
void ItemInfo::SetMaxStackCount(int32_t value) { maxStackCount = value; }
bool ItemInfo::CanAddToStack() const { return canStack && count < maxStackCount; }
bool ItemInfo::IsMaxLevel() const { return count == maxStackCount; }

// ---------------------------------------------------------------------------------------------- quality and other

int32_t ItemInfo::GetItemQuality() const { return Quality(); }

// Moves up one step and clamps the result to 0..Max, so an item already at Max stays there.
void ItemInfo::IncreaseQuality() {
    int32_t q = Quality() + 1;
    if (q > static_cast<int32_t>(eItemQuality::Max)) q = static_cast<int32_t>(eItemQuality::Max);
    if (q < 0) q = 0;
    itemQuality = static_cast<eItemQuality>(q);
}

bool ItemInfo::IsMaxItemQuality() const { return itemQuality == eItemQuality::S; }
void ItemInfo::SetReinforceLevel(int32_t level) { reinforceLevel = level; }

void ItemInfo::SetBasicInfo() {
    // Takes only the tooltip; an id without a template leaves the present one.
    if (auto tmpl = ItemData::Instance()->GetItem(itemID)) tooltip = tmpl->tooltip;
}

void ItemInfo::SetEmpty() {
    Item* slot = itemSlot.get();
    // Without a slot widget nothing changes, not even the equipped flag. SetUnequip, in contrast,
    // clears the flag in any case and leaves the widget's display alone.
    if (!slot) return;
    equipped = false;
    slot->SetEmpty(true);
    itemSlot.reset();
}

void ItemInfo::SetUnequip() {
    itemSlot.reset();
    equippedCharacter = nullptr;
    equipped = false;
}

bool ItemInfo::IsEquipped() const { return equipped; }

void ItemInfo::SetDuration(int32_t minute) {
    // Multiplying as unsigned makes an overflow wrap instead of being undefined. 35791 minutes is
    // the largest value that fits, at 2147460000 ms; 35792 comes out negative.
    duration = static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(minute) * 60000u));
}

int32_t ItemInfo::GetDurationMinute() const {
    // A float holds whole milliseconds exactly only up to 16777216, about 279 minutes, and
    // rounding to the nearest minute absorbs the error. 90000 ms (1.5) gives 2, and so does 150000
    // ms (2.5).
    return static_cast<int32_t>(std::nearbyint(duration / 60000.0f));  // halves to even
}

void ItemInfo::ResetLoadedString() {
    // The list holds pointers because a braced list of the strings themselves would hold copies,
    // and the members would stay filled.
    for (auto* s : {&itemName, &justItemName, &jewelName, &equipmentTypeString, &basicEquipmentTypeString,
                    &armorTypeString, &itemTypeString, &consumeTypeString, &weaponTypeString})
        s->clear();
}

// ---------------------------------------------------------------------------------------------- kind tests

bool ItemInfo::IsRune() const { return itemType == eItemType::Rune; }
bool ItemInfo::IsJewel() const { return itemType == eItemType::Jewel; }
bool ItemInfo::IsMaterial() const { return itemType == eItemType::Material; }
bool ItemInfo::IsArtifact() const { return itemType == eItemType::Artifact; }
bool ItemInfo::IsEtc() const { return itemType == eItemType::Material || itemType == eItemType::Consumeable; }
// Both tests are needed: consumeType defaults to Portion, so a sword that never set it would
// otherwise count as one.
bool ItemInfo::IsPortion() const { return itemType == eItemType::Consumeable && consumeType == eConsumeType::Portion; }
bool ItemInfo::IsMagicScrollI() const { return consumeType == eConsumeType::MagicScroll; }
bool ItemInfo::IsWeapon() const { return equipmentType == eEquipmentType::Weapon; }
// This and the next two tests rely on the numeric order of eEquipmentType, so renumbering it
// changes which items count as armor, accessories or hero gear.
bool ItemInfo::IsArmor() const { return InRange(EquipmentTypeNumber(), 2, 6); }
bool ItemInfo::IsAccessory() const { return InRange(EquipmentTypeNumber(), 7, 9); }
bool ItemInfo::IsHeroEquipmentItem() const { return InRange(EquipmentTypeNumber(), 1, 9); }
bool ItemInfo::IsEquipmentItem() const { return IsHeroEquipmentItem() || IsRune() || IsJewel(); }
// The id ranges include both ends: 10037 is still a flower and 10038 already lumber, while 10041
// and 10042 belong to neither. A new id placed inside a range joins that group without further
// code.
bool ItemInfo::IsRaidItem() const { return InRange(Id(), 10080, 10102); }
bool ItemInfo::IsFlower() const { return InRange(Id(), 10033, 10037); }
bool ItemInfo::IsLumber() const { return InRange(Id(), 10038, 10040); }
bool ItemInfo::IsOre() const { return InRange(Id(), 10043, 10047); }
bool ItemInfo::IsStorageItem() const { return IsPortion() || IsFlower() || IsLumber() || IsOre(); }
bool ItemInfo::CanSellItem() const { return IsHeroEquipmentItem() || IsRune() || IsJewel() || IsMaterial(); }

eEquipmentCategoryType ItemInfo::GetEquipmentCategoryType() const {
    if (IsArmor()) return eEquipmentCategoryType::Armor;
    if (IsAccessory()) return eEquipmentCategoryType::Accessory;
    // Weapon is also the answer for whatever is neither armor nor accessory, such as a rune
    // without an equipment type, so it does not prove that the item is a weapon.
    return eEquipmentCategoryType::Weapon;
}

int32_t ItemInfo::GetItemTypeLevel() const {
    switch (itemType) {
        case eItemType::Rune: return 0;
        // Hero gear, with types 1 to 9, lands on 11 to 19, which keeps it clear of runes at 0 and
        // of 30 and 31 below.
        case eItemType::Equipment: return 10 + EquipmentTypeNumber();
        case eItemType::Consumeable: return 30;
        default: return 31;
    }
}

bool ItemInfo::CanEquipItemOnSlot(eEquipSlotType slot) const {
    switch (equipmentType) {
        case eEquipmentType::Weapon: return slot == eEquipSlotType::Weapon;
        case eEquipmentType::Helmet: return slot == eEquipSlotType::Helmet;
        case eEquipmentType::Armor: return slot == eEquipSlotType::Armor;
        case eEquipmentType::Pants: return slot == eEquipSlotType::Pants;
        case eEquipmentType::Boots: return slot == eEquipSlotType::Boots;
        case eEquipmentType::Glove: return slot == eEquipSlotType::Glove;
        case eEquipmentType::Necklace: return slot == eEquipSlotType::Necklace;
        case eEquipmentType::Trinket: return slot == eEquipSlotType::Trinket;
        // Rings are the one type that fits two slots.
        case eEquipmentType::Ring: return slot == eEquipSlotType::Ring1 || slot == eEquipSlotType::Ring2;
        // Items without an equipment type fit no slot.
        default: return false;
    }
}
