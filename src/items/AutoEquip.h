#pragma once
// Auto-equip over a list of entries, the bag's or the storage's. An entry counts when it is equipment
// (`equipmentable`) that the hero may wear; a locked worn item is never replaced; an entry replaces a
// proposal only with strictly greater battle power, so ties keep the earlier entry; the ring proposed
// for Ring1 is never proposed for Ring2 as well.
#include <vector>

#include "items/ItemInfo.h"
#include "items/SelectItemInfo.h"

class UserCharacterInfo;

namespace AutoEquip {

// Whether some entry would improve a slot: it is empty, or holds an unlocked item of lower battle power.
bool Exists(const std::vector<ItemInfo::Ptr>& entries, UserCharacterInfo& hero);

// The best entry per slot, in slot order; each proposed entry's toEquipSlotType names its slot, and no
// other entry's is touched.
std::vector<SelectItemInfo> BestPerSlot(const std::vector<ItemInfo::Ptr>& entries, UserCharacterInfo& hero);

}  // namespace AutoEquip
