#include "combat/CombatTextManager.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "combat/Unit.h"

void CombatTextManager::Show(eCombatTextType type, eDamageType damageType, Unit* unit, int64_t amount) {
    textList.push_back({type, damageType, engine::Ref<Unit>(unit), amount, LIFE_TIME});
}

void CombatTextManager::BattleUpdate() {
    const float dt = GameManager::Instance()->GetDeltaTime(true);
    for (Text& t : textList) t.life -= dt;
    std::erase_if(textList, [](const Text& t) { return t.life <= 0; });
}
