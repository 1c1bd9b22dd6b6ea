/*
 * Shows one grid place and turns taps into moves. Selecting a hero in the list arms the places
 * through StartActiveEffect. A tap on an armed place then disarms the whole grid, takes the hero
 * out of any other place and puts it here; a tap without a selection empties the place.
 * FixedUpdate drives the border's opacity while the place is armed.
 */
#include "heroes/PositionItem.h"

#include <algorithm>

#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "engine/Time.h"
#include "heroes/Position.h"
#include "heroes/TeamManagementHeroList.h"
#include "heroes/TeamManagementUI.h"
#include "player/UserCharacterInfo.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/ToolTip.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void PositionItem::Init(eUnitPosition place) {
    position = place;
    checkForAllocateHero = false;
    if (engine::GameObject* badge = jobContainer.get()) badge->SetActive(false);
    SetHero(nullptr);
}

void PositionItem::SetHero(UserCharacterInfo* placed) {
    hero = placed;
    widgets::Label* plus = reinforce.get();
    widgets::Label* lv = level.get();
    if (!hero) {
        if (engine::GameObject* badge = jobContainer.get()) badge->SetActive(false);
        if (widgets::Sprite* s = icon.get()) s->SetSpriteName("");
        if (plus) plus->SetText("");
        if (lv) lv->SetText("");
        return;
    }
    if (engine::GameObject* badge = jobContainer.get()) badge->SetActive(true);
    if (widgets::Sprite* s = jobIcon.get()) s->SetSpriteName(Util::GetJobIcon(hero->GetJob()));
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(hero->GetPortrait());
    if (plus) plus->SetText(hero->reinforceLevel > 0 ? Format::Str("+{0}", hero->reinforceLevel) : "");
    if (lv) lv->SetText(Format::Str("Lv.{0}", hero->level));
}

void PositionItem::StartActiveEffect() {
    startActiveEffect = true;
    // Starting from zero again keeps the borders in step when another row is picked in mid-pulse.
    sumTime = 0;
    inverse = false;
    if (widgets::Sprite* border = activeBorder.get()) border->gameObject()->SetActive(true);
}

void PositionItem::StopActiveEffect() {
    startActiveEffect = false;
    if (widgets::Sprite* border = activeBorder.get()) border->gameObject()->SetActive(false);
}

void PositionItem::FixedUpdate() {
    if (!startActiveEffect) return;
    // Returning here also keeps a playTime of zero from reaching the division below.
    if (sumTime >= playTime) {  // a half is done: the next one runs the other way
        sumTime = 0;
        inverse = !inverse;
        return;
    }
    // Clamped so that t ends at exactly 1. With a playTime of 0.5, a sumTime of 0.125 gives t =
    // 0.25, and the falling half reads the curve at 0.75.
    sumTime = std::min(sumTime + engine::Time::deltaTime(), playTime);
    const float t = sumTime / playTime;
    if (widgets::Sprite* border = activeBorder.get()) border->SetAlpha(curve.Evaluate(inverse ? 1.0f - t : t));
}

void PositionItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    // The grid this place belongs to; the singleton only for a place set up outside one.
    Position* grid = gameObject()->GetComponentInParent<Position>();
    if (!grid) grid = Position::Instance();
    TeamManagementHeroList* list = TeamManagementHeroList::Current();
    UserCharacterInfo* chosen = list ? list->GetSelectedHero() : nullptr;
    if (chosen && startActiveEffect) {
        grid->StopActiveEffect();
        // The chosen hero was fetched above because GetSelectedHero finds nobody after this call.
        list->SetUnSelect();
        // Has to come before SetHero: it clears each place holding this hero, and would empty this
        // one too if run afterwards.
        grid->SetEmptyPosition(chosen);
        SetHero(chosen);
        if (checkForAllocateHero && grid->teamUI) grid->teamUI->ShowQuestArrow();
    } else {
        SetHero(nullptr);
        StopActiveEffect();
    }
    // SetUnSelect already refreshed the marks, but before the hero was placed, so they are
    // refreshed again here.
    if (list) list->UpdateActiveFrame();
    if (grid->teamUI) grid->teamUI->UpdateBattlePower();
}

void PositionItem::OnClick_JobInfo() {
    SoundManager::PlayButtonClick();
    if (!hero) return;
    widgets::Sprite* s = jobIcon.get();
    ToolTip::Show(s ? s->gameObject() : gameObject(), hero->GetJobName(), ePosDirection::Auto, false);
}

void PositionItem::ShowQuestArrow() {
    if (MissionManager::GetCurrentMissionID() != eMissionID::HeroFormation) return;
    widgets::Sprite* s = icon.get();
    SelectArrow::DoShow(s ? s->gameObject() : gameObject(), GUIDE_ARROW_DEPTH);
    // Remembered so that placing a hero here passes the guidance on to the team window's arrow.
    checkForAllocateHero = true;
}
