// The bag's selections for the item windows, the sell list with the automatic sale, and auto-equip.
#include <algorithm>

#include "core/UtilKeys.h"
#include "itemui/Item.h"
#include "items/AutoEquip.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "items/SelectItemInfo.h"
#include "items/eItemSellOption.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"

namespace {

bool Contains(const InventoryManager::ItemList& list, const ItemInfo* item) {
    // Compares addresses: a copy of a bag record with the same contents does not count as
    // contained.
    return std::any_of(list.begin(), list.end(), [item](const ItemInfo::Ptr& p) { return p.get() == item; });
}

bool HasStat(const ItemInfo& item, eStatType stat) {
    // A record may have no stat list at all, which counts as having no such line.
    if (!item.statAddList) return false;
    return std::any_of(item.statAddList->begin(), item.statAddList->end(),
                       [stat](const StatAddInfo& line) { return line.statType == stat; });
}

// The scrolls a weapon takes: one enchant kind per weapon type, every kind for a base that is no
// equipment or a weapon without a type, none for armour and accessories.
bool TakesScroll(const ItemInfo& base, const ItemInfo& scroll) {
    const int id = static_cast<int>(scroll.itemID);
    if (base.IsArmor() || base.IsAccessory()) return false;
    if (base.IsWeapon()) {
        // Each weapon type takes three ids spaced three apart, starting at 10065 for swords, 10066
        // for staffs and 10067 for bows. A new scroll id must be added to its case, or weapons of
        // that type will not be offered it.
        switch (base.weaponType) {
            case eWeaponType::Sword: return id == 10065 || id == 10068 || id == 10071;
            case eWeaponType::Bow: return id == 10067 || id == 10070 || id == 10073;
            case eWeaponType::Staff: return id == 10066 || id == 10069 || id == 10072;
            default: break;
        }
    }
    return true;
}

// The sell settings' kind of a sellable entry, in the order the settings test them.
int SellKind(const ItemInfo& item) {
    // The first match wins, so an item answering to two tests takes the earlier kind. The result
    // indexes the sell option arrays, and callers must check for -1 before using it.
    if (item.IsRune()) return static_cast<int>(eItemSellOption::Rune);
    if (item.IsJewel()) return static_cast<int>(eItemSellOption::Jewel);
    if (item.IsWeapon()) return static_cast<int>(eItemSellOption::Weapon);
    if (item.IsArmor()) return static_cast<int>(eItemSellOption::Armor);
    if (item.IsAccessory()) return static_cast<int>(eItemSellOption::Accessory);
    if (item.IsMaterial()) return static_cast<int>(eItemSellOption::Material);
    return -1;
}

}  // namespace

// ------------------------------------------------------------------------------------------- selections

InventoryManager::CellList InventoryManager::GetSynthesisItemList(const ItemInfo& baseItem) {
    CellList out;
    for (const Ptr& e : GetItemDataList()) {
        // The base is recognised by address, so callers must pass the bag record itself; given a
        // copy, the list would offer the base as its own material.
        if (!e || e.get() == &baseItem || e->itemLock) continue;
        if (e->itemQuality != baseItem.itemQuality || e->reinforceLevel != baseItem.reinforceLevel) continue;
        // Stays true for a base that is none of the four kinds, so quality and reinforce level
        // alone decide then.
        bool kind = true;
        if (baseItem.IsRune()) kind = e->IsRune();
        else if (baseItem.IsWeapon()) kind = e->IsWeapon();
        else if (baseItem.IsArmor()) kind = e->IsArmor();
        else if (baseItem.IsAccessory()) kind = e->IsAccessory();
        if (kind) AppendCell(out, e);
    }
    return out;
}

InventoryManager::CellList InventoryManager::GetConvertItemList(const ItemList& items, const ItemInfo* excludeItem) {
    CellList out;
    for (const Ptr& e : GetItemDataList()) {
        if (!e || !e->IsEquipmentItem() || e->itemQuality != eItemQuality::S || e->reinforceLevel < 30) continue;
        // An entry with something in its socket is not offered; an empty socket is no obstacle.
        if (e->HasSocket() && e->HasSocketItem()) continue;
        // Compared by id, so every entry of that item is left out, not just the one passed in.
        if (excludeItem && e->itemID == excludeItem->itemID) continue;
        const bool wanted = std::any_of(items.begin(), items.end(),
                                        [&](const Ptr& i) { return i && i->itemID == e->itemID; });
        if (wanted) AppendCell(out, e);
    }
    return out;
}

InventoryManager::CellList InventoryManager::GetConvertItemList(const ItemList& excludeItems, const ItemInfo* sourceItem,
                                                                int reinforceLevel) {
    CellList out;
    for (const Ptr& e : GetItemDataList()) {
        if (!e || !e->IsEquipmentItem() || e->itemQuality != eItemQuality::S || e->reinforceLevel < reinforceLevel)
            continue;
        // Unlike the other overload, this excludes exact records only; another entry with the same
        // id is still offered.
        if (Contains(excludeItems, e.get())) continue;
        if (sourceItem) {
            // Hero equipment asks for the same equipment type, runes and jewels for their own
            // kind. A source of another kind matches nothing and gives an empty list, while a null
            // source skips this test.
            bool match = false;
            if (sourceItem->IsHeroEquipmentItem()) match = e->equipmentType == sourceItem->equipmentType;
            else if (sourceItem->IsRune()) match = e->IsRune();
            else if (sourceItem->IsJewel()) match = e->IsJewel();
            if (!match) continue;
        }
        AppendCell(out, e);
    }
    return out;
}

InventoryManager::CellList InventoryManager::GetJewelryItemList(const ItemInfo& baseItem) {
    CellList out;
    for (const Ptr& e : GetItemDataList()) {
        if (!e || !e->IsJewel()) continue;
        // Jewels with an attack or critical line are offered for weapons only; a single such line
        // is enough to hide the jewel from other bases.
        if (!baseItem.IsWeapon() && (HasStat(*e, eStatType::Attack) || HasStat(*e, eStatType::Critical))) continue;
        AppendCell(out, e);
    }
    return out;
}

InventoryManager::CellList InventoryManager::GetMagicScrollItemList(const ItemInfo& baseItem) {
    CellList out;
    for (const Ptr& e : GetItemDataList())
        if (e && e->IsMagicScrollI() && TakesScroll(baseItem, *e)) AppendCell(out, e);
    return out;
}

InventoryManager::CellList InventoryManager::GetCubeMaterialItemList(const ItemList& excludeItemList, eItemType itemType,
                                                                     eItemID itemID, eItemQuality itemQuality,
                                                                     int reinforceLevel) {
    CellList out;
    for (const Ptr& e : GetItemDataList()) {
        if (!e || e->itemLock || e->itemType != itemType || e->itemQuality != itemQuality) continue;
        // Jewels are interchangeable here: type and quality must match, but the id is ignored.
        if (itemType != eItemType::Jewel && e->itemID != itemID) continue;
        // A level of 0 or less means any level, so unreinforced material cannot be asked for
        // specifically.
        if (reinforceLevel > 0 && e->reinforceLevel != reinforceLevel) continue;
        if (Contains(excludeItemList, e.get())) continue;
        AppendCell(out, e);
    }
    return out;
}

InventoryManager::CellList InventoryManager::GetRaidItemListA(const ItemInfo* searchItem) {
    CellList out;
    for (const Ptr& e : GetItemDataList()) {
        if (!e || !e->IsRaidItem()) continue;
        // The searched record is left out by address and the others must share its id. With null,
        // every raid item that has a cell is listed, locked ones included.
        if (searchItem && (e.get() == searchItem || e->itemID != searchItem->itemID)) continue;
        AppendCell(out, e);
    }
    return out;
}

InventoryManager::CellList InventoryManager::GetRaidItemListB(const ItemInfo* searchItem) {
    CellList out;
    for (const Ptr& e : GetItemDataList()) {
        if (!e || !e->IsRaidItem()) continue;
        // Looser than GetRaidItemListA: the same equipment type is enough, whatever the id.
        if (searchItem && (e.get() == searchItem || e->equipmentType != searchItem->equipmentType)) continue;
        AppendCell(out, e);
    }
    return out;
}

InventoryManager::CellList InventoryManager::GetItemList(const ItemInfo& searchItem) {
    CellList out;
    for (const Ptr& e : GetItemDataList())
        if (e && SameEntry(*e, searchItem)) AppendCell(out, e);
    return out;
}

Item* InventoryManager::GetItem(const ItemInfo& searchItem) {
    // The first match decides. If it has no cell the answer is null, even when a later match has
    // one, so null does not prove that the item is missing.
    for (const Ptr& e : GetItemDataList())
        if (e && SameEntry(*e, searchItem)) return CellOf(e);
    return nullptr;
}

Item* InventoryManager::GetRune() {
    for (const Ptr& e : GetItemDataList())
        if (e && e->IsRune()) return CellOf(e);
    return nullptr;
}

Item* InventoryManager::GetEquipmentItem(eItemQuality itemQuality, eEquipmentType equipmentType, int reinforceLevel) {
    for (const Ptr& e : GetItemDataList()) {
        // Runes are ruled out explicitly, since the equipment test alone is not relied on to
        // exclude them.
        if (e && e->IsEquipmentItem() && !e->IsRune() && e->itemQuality == itemQuality &&
            e->equipmentType == equipmentType && e->reinforceLevel == reinforceLevel)
            return CellOf(e);
    }
    return nullptr;
}

// ------------------------------------------------------------------------------------------- selling

InventoryManager::CellList InventoryManager::GetSellItemList() {
    DataManager* data = DataManager::Instance();
    const auto kinds = data->GetItemSellOption();
    const auto simple = data->GetItemSellSimpleQualityOption();
    const auto perKind = data->GetItemSellQualityOption();
    const bool useSimple = Util::IsUseSimpleItemSellSettings();

    CellList out;
    const ItemList& list = GetItemDataList();
    for (size_t i = list.size(); i-- > 0;) {
        const Ptr& e = list[i];
        // Locked entries and those carrying a socket or ability item are passed over before the
        // settings are looked at, so no setting can put them on the list.
        if (!e || e->itemLock || !e->CanSellItem() || e->HasSocketItem() || e->HasAbilityItem()) continue;
        const int kind = SellKind(*e);
        // The negative test must come first, because kind is used as an index right after it.
        if (kind < 0 || !kinds[kind]) continue;
        if (Util::IsExcludeItem(e->itemID, e->itemQuality)) continue;
        // The simple settings apply one quality filter to all kinds; otherwise each kind has its
        // own.
        CheckFilterOption(*e, out, useSimple ? simple : perKind[kind]);
    }
    return out;
}

void InventoryManager::CheckFilterOption(const ItemInfo& item, CellList& sellItemList,
                                         const std::array<bool, 4>& filterOptions) {
    // Quality is the index into the four flags, so a value outside 0 to 3 is never listed. The
    // bounds are tested before the flag is read.
    const int q = static_cast<int>(item.itemQuality);
    if (q < 0 || q >= static_cast<int>(filterOptions.size()) || !filterOptions[q]) return;
    if (Item* cell = item.itemSlot.get()) sellItemList.emplace_back(cell);
}

void InventoryManager::AutoSell() {
    // The records first: the cells change while the sale goes on.
    ItemList records;
    for (const auto& ref : GetSellItemList())
        if (Item* cell = ref.get(); cell && cell->itemInfo) records.push_back(cell->itemInfo);

    for (const Ptr& record : records) {
        if (record->GetAssetForSell() == eAssetType::Gold) {
            // The amount is read from the record before RemoveItem empties it; the other branch
            // likewise reads its payout and amount first.
            DataManager::Instance()->UpdateAsset(eAssetType::Gold, record->GetAssetAmountForSell());
            RemoveItem(record);
            continue;
        }
        Ptr sale = record->GetItemForSell();
        Ptr payout = sale ? ItemData::Instance()->GetItem(*sale) : nullptr;
        const int amount = record->GetAssetAmountForSell();
        if (!payout) continue;
        // The record leaves only when its payout has room, counting the cell the record frees; otherwise
        // it stays for a later sale.
        int room = 0;
        // Raised to at least 1 so that a free cell always counts for something. Room is worked out
        // anew for each record, since every sale changes the bag.
        const int max = std::max(payout->GetMaxStackCount(), 1);
        if (payout->canStack)
            for (const Ptr& e : GetItemDataList())
                if (e && e->canStack && SameKind(*e, *payout))
                    room += std::max(e->GetMaxStackCount() - e->count, 0);
        // With a maximum of 100, payout stacks of 80 and 95 give 20 + 5 = 25, and two empty cells
        // plus the freed one give 300, so up to 325 units pass. In an overfull bag at -2 this
        // comes to -1 and lowers the room, because removing one record does not yet free a place.
        const int freeCells = GetEmptySlotCount() + 1;
        room += freeCells * (payout->canStack ? max : 1);
        if (room < amount) continue;
        // Removal comes first: in a full bag, AddItem could not use the freed cell otherwise.
        RemoveItem(record);
        AddItem(*payout, amount);
    }
}

// ------------------------------------------------------------------------------------------- auto-equip

bool InventoryManager::ExistAutoEquipItem(UserCharacterInfo& character) {
    // The live list goes over unfiltered, locked entries included, so any restriction on what may
    // be equipped has to be applied by AutoEquip.
    return AutoEquip::Exists(GetItemDataList(), character);
}

std::vector<SelectItemInfo> InventoryManager::GetEquipAbleItemInfoList(UserCharacterInfo& character) {
    return AutoEquip::BestPerSlot(GetItemDataList(), character);
}
