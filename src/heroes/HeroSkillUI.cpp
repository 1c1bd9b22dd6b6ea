#include "heroes/HeroSkillUI.h"

#include "combat/Unit.h"

void HeroSkillUI::UpdateReadySkillList(const Unit* unit) {
    if (!unit || !selectedHero || unit->characterInfo != selectedHero) return;
    readySkillRow = unit->readySkillList;
}
