/*
 * Registers its own template through RegisterAs with this class as the button component; Init
 * reaches the ShowRemainTime here virtually, after setting isHaveSkill.
 */
#include "heroes/HeroSkillItem2.h"

#include "engine/GameObject.h"
#include "widgets/Label.h"

void HeroSkillItem2::RegisterTemplate() {
    RegisterAs(TEMPLATE_NAME, [](engine::GameObject* go) -> HeroSkillItem* { return go->AddComponent<HeroSkillItem2>(); });
}

void HeroSkillItem2::BattleUpdate() {
    if (isHaveSkill) UpdateProgress();
}

void HeroSkillItem2::ShowRemainTime() {
    if (widgets::Label* l = remainTime.get()) {
        l->SetText("");
        l->gameObject()->SetActive(isHaveSkill);
    }
}
