/*
 * Turns the shown hero's skills into rows of a scrolling list. Show stores the hero and
 * UpdateSkill empties the list and schedules AddSkill. AddSkill then builds the rows for whichever
 * hero is set when it runs.
 */
#include "heroes/HeroInfoSkillList.h"

#include "heroes/HeroInfoSkillItem.h"
#include "player/UserCharacterInfo.h"

namespace P = ItemWindowParts;

HeroInfoSkillList* HeroInfoSkillList::Live() { return live_.get(); }

HeroInfoSkillList* HeroInfoSkillList::Create(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, "HeroInfoSkillList");
    auto* l = go->AddComponent<HeroInfoSkillList>();
    live_ = l;  // built inside the hidden hero info view
    l->list = P::MakeList(go, "List", 1);
    return l;
}

void HeroInfoSkillList::Show(UserCharacterInfo* shown) {
    hero = shown;
    UpdateSkill();
}

void HeroInfoSkillList::UpdateSkill() {
    // Drops a rebuild still waiting, so two calls within 0.1 s build the rows once, timed from the
    // later call.
    CancelInvoke();
    skillList.clear();
    list.Clear();
    engine::Ref<HeroInfoSkillList> self(this);
    Invoke("AddSkill", 0.1f, [self] {
        if (HeroInfoSkillList* s = self.get()) s->AddSkill();
    });
}

void HeroInfoSkillList::AddSkill() {
    skillList.clear();
    list.Clear();
    engine::GameObject* holder = list.GridObject();
    if (!hero || !holder) return;
    for (const auto& skill : hero->GetSkillList()) {
        HeroInfoSkillItem* row = HeroInfoSkillItem::Create(holder);
        row->Init(skill.get());
        skillList.emplace_back(row);
    }
    // Called here because the arrow needs the first row, which exists only from this point.
    ShowQuestArrow();
    list.ResetView({0, 0, 0}, {0, 0});
}

void HeroInfoSkillList::ShowQuestArrow() {
    if (!gameObject()->activeInHierarchy() || skillList.empty()) return;
    if (HeroInfoSkillItem* first = skillList.front().get()) first->ShowQuestArrow();
}
