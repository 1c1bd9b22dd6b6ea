#pragma once
// The skills tab of the hero info view: one row per skill the hero uses at its grade, rebuilt 0.1 s after
// every showing and after a promotion that unlocks a skill.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"

class HeroInfoSkillItem;
class UserCharacterInfo;

class HeroInfoSkillList : public engine::Behaviour {
public:
    UserCharacterInfo* hero = nullptr;
    std::vector<engine::Ref<HeroInfoSkillItem>> skillList;
    ItemWindowParts::List list;

    static HeroInfoSkillList* Live();  // the scene's list, or null

    void Show(UserCharacterInfo* hero);
    void UpdateSkill();  // the rows go at once and come back 0.1 s later
    void ShowQuestArrow();

    static HeroInfoSkillList* Create(engine::GameObject* parent);

protected:
    void Awake() override { live_ = this; }

private:
    static inline engine::Ref<HeroInfoSkillList> live_;
    void AddSkill();
};
