#include "battle/UnitManager.h"

#include "combat/Unit.h"

Unit* UnitManager::GetHero(const UserCharacterInfo* hero) const {
    if (!hero) return nullptr;
    for (const engine::Ref<Unit>& ref : allyList)
        if (Unit* unit = ref.get(); unit && unit->characterInfo == hero) return unit;
    return nullptr;
}
