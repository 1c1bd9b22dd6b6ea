#pragma once
// One row of a raid special-ability table: the ability, its cut point on a 0..999 roll (0: no cut point)
// and the inclusive range of its value roll.
#include <cstdint>

#include "items/eItemSpecialAbility.h"

struct ItemSpecialAbilityInfo {
    eItemSpecialAbility itemAbility = eItemSpecialAbility::None;
    int32_t rate = 0;
    int32_t startValue = 0;
    int32_t endValue = 0;
};
