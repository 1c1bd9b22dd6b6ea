#pragma once
// The result of a raid roll: the special ability and the item's two seeds (attack or stamina bonus in
// percent, and the ability's value).
#include <cstdint>

#include "items/eItemSpecialAbility.h"

struct RaidItemInfo {
    eItemSpecialAbility itemSpecialAbility = eItemSpecialAbility::None;
    int32_t randomSeed = 0;
    int32_t randomSeed2 = 0;
};
