#pragma once
// The world-map dungeon window. Only its potion members so far: the slots, the potions used up at the
// last battle start and the stat rates they give that battle; the rest of the window comes with the
// world-map dungeon screens.
#include <array>
#include <vector>

#include "core/Singleton.h"
#include "items/ItemInfo.h"
#include "items/eStatType.h"
#include "worldmapmodes/SelectPotionItem.h"

class WorldMapDungeon : public SingletonMono_Destroyable<WorldMapDungeon> {
public:
    static constexpr int POTION_SLOT_COUNT = 5;  // one per potion kind

    std::array<SelectPotionItem, POTION_SLOT_COUNT> SelectPotionItems;
    std::vector<ItemInfo::Ptr> usedPotionList;  // copies of the potions used up at the last battle start
    std::array<float, 14> statValue{};          // by eStatType: the potions' rate for this battle

    // Disables every slot, takes one piece of each chosen potion from the storage and keeps its rates.
    void UsePortion();
    // Puts the potions of the last battle start back into the storage (a battle that never began) and
    // forgets their rates.
    void RefundUsedPortion();
    float GetPotionStatPlusRate(eStatType stat) const;
    float GetCalcPotionStatPlusRate(eStatType stat) const;
};
