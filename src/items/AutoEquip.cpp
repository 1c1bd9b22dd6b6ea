/*
 * Compares the entries a hero may wear with what the hero has on, slot by slot, by battle power.
 * Exists stops at the first improvement, while BestPerSlot goes through all entries and keeps the
 * strongest for each slot. Both handle Ring2 in a second pass after the other slots.
 */
#include "items/AutoEquip.h"

#include <array>

#include "player/UserCharacterInfo.h"

namespace AutoEquip {
namespace {

constexpr int kRing1 = static_cast<int>(eEquipSlotType::Ring1);
constexpr int kRing2 = static_cast<int>(eEquipSlotType::Ring2);
constexpr int kSlotCount = static_cast<int>(eEquipSlotType::Max);

bool Wearable(const ItemInfo::Ptr& e, UserCharacterInfo& hero) { return e && e->equipmentable && hero.CanEquipmentItem(*e); }

// other is absent or weaker than e.
bool Beats(const ItemInfo& e, const ItemInfo::Ptr& other) { return !other || other->GetItemBattlePower() < e.GetItemBattlePower(); }

bool Improves(const ItemInfo& e, const ItemInfo::Ptr& worn) { return !worn || (!worn->itemLock && Beats(e, worn)); }

}  // namespace

bool Exists(const std::vector<ItemInfo::Ptr>& entries, UserCharacterInfo& hero) {
    for (const ItemInfo::Ptr& e : entries) {
        if (!Wearable(e, hero)) continue;
        for (int s = 0; s <= kRing1; ++s) {
            const auto slot = static_cast<eEquipSlotType>(s);
            if (e->CanEquipItemOnSlot(slot) && Improves(*e, hero.GetItem(slot))) return true;
        }
    }
    // Ring1's candidate need not be excluded here: a ring that improves Ring1 has already returned
    // true above.
    for (const ItemInfo::Ptr& e : entries)
        if (Wearable(e, hero) && e->CanEquipItemOnSlot(eEquipSlotType::Ring2) &&
            Improves(*e, hero.GetItem(eEquipSlotType::Ring2)))
            return true;
    return false;
}

std::vector<SelectItemInfo> BestPerSlot(const std::vector<ItemInfo::Ptr>& entries, UserCharacterInfo& hero) {
    std::array<ItemInfo::Ptr, kSlotCount> best{};
    const auto consider = [&](const ItemInfo::Ptr& e, int s) {
        const ItemInfo::Ptr worn = hero.GetItem(static_cast<eEquipSlotType>(s));
        if (worn && worn->itemLock) return;
        // An entry must beat both the proposal so far and the worn item. With 30 worn, entries of
        // 20, 50 and 50 leave the first 50.
        if (Beats(*e, best[s]) && Beats(*e, worn)) best[s] = e;
    };
    for (const ItemInfo::Ptr& e : entries) {
        if (!Wearable(e, hero)) continue;
        for (int s = 0; s <= kRing1; ++s)
            if (e->CanEquipItemOnSlot(static_cast<eEquipSlotType>(s))) consider(e, s);
    }
    // Runs only once best[kRing1] is final. Rings of 50 and 40 on bare fingers give 50 to Ring1
    // and 40 to Ring2.
    for (const ItemInfo::Ptr& e : entries)
        if (Wearable(e, hero) && e->CanEquipItemOnSlot(eEquipSlotType::Ring2) && e != best[kRing1]) consider(e, kRing2);

    std::vector<SelectItemInfo> proposals;
    for (int s = 0; s < kSlotCount; ++s) {
        if (!best[s]) continue;
        // This writes to the shared entry itself, so the caller's list sees the slot too.
        best[s]->toEquipSlotType = static_cast<eEquipSlotType>(s);
        proposals.push_back(SelectItemInfo{best[s], true});
    }
    return proposals;
}

}  // namespace AutoEquip
