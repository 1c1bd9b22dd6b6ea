#include "heroes/HeroPromotionProgress.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "combat/Unit.h"
#include "core/Locale.h"
#include "engine/Templates.h"
#include "engine/Time.h"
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
        w->progress = P::Sprite(body, "Progress");
        w->progress->type = widgets::Sprite::Type::Filled;
        w->result = P::Object(body, "Result");
        for (int i = 0; i < 2; ++i) {
            w->icon[i] = P::Sprite(w->result.get(), "Icon" + std::to_string(i));
            w->grid[i] = P::Object(w->result.get(), "Grid" + std::to_string(i))->AddComponent<widgets::Grid>();
        }
        widgets::Button* ok = P::Button(body, "Button", [] {
            MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
        });
        w->button = ok->gameObject();
        w->buttonLabel = P::Label(ok->gameObject(), "Label");
        return go;
    });
}

bool HeroPromotionProgress::IsFilling() {
    HeroPromotionProgress* w = live_.get();
    return w && w->filling && w->gameObject()->activeInHierarchy();
}

void HeroPromotionProgress::Show(UserCharacterInfo* shown) {
    live_ = this;
    hero = shown;
    P::SetText(buttonLabel, Locale::Text("확인"));
    GameManager::Instance()->pause = true;
    if (widgets::Sprite* bar = progress.get()) {
        bar->SetFillAmount(0);
        bar->gameObject()->SetActive(true);
    }
    P::SetActive(result, false);
    P::SetActive(button, false);
    if (!hero) return;
    for (const auto& i : icon)
        if (widgets::Sprite* s = i.get()) s->SetSpriteName(hero->GetPortrait());
    AddStar();
    StopAllCoroutines();
    filling = true;
    StartCoroutine(coUpdateProgress());
}

void HeroPromotionProgress::AddStar() {
    if (hero) HeroPromotion::RebuildStars(this, grid, {hero->GetGrade(), hero->GetGrade() + 1});
}

engine::Routine HeroPromotionProgress::coUpdateProgress() {
    float t = 0;
    while (true) {
        t = std::clamp(t + engine::Time::deltaTime(), 0.0f, ANI_TIME);
        if (widgets::Sprite* bar = progress.get()) bar->SetFillAmount(t / ANI_TIME);
        co_await engine::NextFrame{};
        if (t >= ANI_TIME) break;
    }
    Finish();
}

void HeroPromotionProgress::OnDisable() {
    // Hidden before its bar ended (all windows closed at once): the paid promotion still takes place.
    if (filling) Finish();
}

void HeroPromotionProgress::Finish() {
    if (!filling) return;
    filling = false;
    if (widgets::Sprite* bar = progress.get()) bar->gameObject()->SetActive(false);
    P::SetActive(result, true);
    P::SetActive(button, true);
    if (!hero) return;
    hero->IncreaseGrade();
    const int grade = hero->GetGrade();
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
