#include "combat/Unit.h"

#include <algorithm>

#include "player/UserCharacterInfo.h"

void Unit::SetHP(int64_t hp) {
    curHP = std::max<int64_t>(0, hp);
    if (characterInfo) maxHP = std::max<int64_t>(0, characterInfo->GetTotalStatLongValue(eStatType::Stamina));
}

void Unit::UpdateHp(int64_t increase) {
    const int64_t sum = increase > 0 && curHP > maxHP - increase ? maxHP : curHP + increase;
    curHP = std::min(sum, maxHP);
}
