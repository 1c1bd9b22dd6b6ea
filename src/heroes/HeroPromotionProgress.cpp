/*
 * Runs the bar of a promotion that is already paid for and raises the hero's grade at its end.
 * Show sets the portraits and star rows and starts the bar; the base class PromotionProgress calls
 * OnFilled, where the grade changes and the views that depend on it are refreshed.
 */
#include "heroes/HeroPromotionProgress.h"

#include "battle/UnitManager.h"
#include "combat/Unit.h"
#include "engine/Templates.h"
#include "heroes/HeroInfoSkillList.h"
#include "heroes/HeroInfoUI.h"
#include "heroes/HeroPromotion.h"
#include "itemui/ItemWindowParts.h"
#include "player/UserCharacterInfo.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

void HeroPromotionProgress::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "HeroPromotionProgress",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "HeroPromotionProgress");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<HeroPromotionProgress>();
        w->BuildParts(body);
        for (int i = 0; i < 2; ++i) {
            w->icon[i] = P::Sprite(w->result.get(), "Icon" + std::to_string(i));
            w->grid[i] = P::Object(w->result.get(), "Grid" + std::to_string(i))->AddComponent<widgets::Grid>();
        }
        return go;
    });
}

void HeroPromotionProgress::Show(UserCharacterInfo* shown) {
    hero = shown;
    Open();
    if (!hero) return;
    for (const auto& i : icon)
        if (widgets::Sprite* s = i.get()) s->SetSpriteName(hero->GetPortrait());
    // The stars are counted before OnFilled raises the grade, so a hero of grade 2 shows 2 and 3.
    AddStar();
    StartFilling();
}

void HeroPromotionProgress::AddStar() {
    if (hero) HeroPromotion::RebuildStars(this, grid, {hero->GetGrade(), hero->GetGrade() + 1});
}

void HeroPromotionProgress::OnFilled() {
    if (!hero) return;
    // This comes first, because the skill test and the refreshes below must see the new grade.
    hero->IncreaseGrade();
    const int grade = hero->GetGrade();
    // Grades 3 and 5 each bring a skill, so the skill list and the hero's unit, where they exist,
    // are updated too.
    if (grade == 3 || grade == 5) {
        if (HeroInfoSkillList* skills = HeroInfoSkillList::Live()) skills->UpdateSkill();
        if (Unit* unit = UnitManager::Instance()->GetHero(hero)) unit->AddNewSkill();
    }
    if (HeroInfoUI* view = HeroInfoUI::Live()) view->UpdateInfo(true);
    if (MissionManager::GetCurrentMissionID() == eMissionID::HeroPromote) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }
}
