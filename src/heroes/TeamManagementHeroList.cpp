/*
 * Builds the rows of owned heroes and keeps the selection that links them to the grid.
 * UpdateHeroList empties the list and schedules AddHeroList, which makes the rows and then sets
 * arrow, scroll position and availability notes. SetSelect arms the grid, and a tapped place asks
 * GetSelectedHero whom to put there. Init has to supply the owner first, or no rows are made.
 */
#include "heroes/TeamManagementHeroList.h"

#include "core/MainMenu.h"
#include "core/Locale.h"
#include "heroes/Position.h"
#include "heroes/TeamManagementItem.h"
#include "heroes/TeamManagementUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"

namespace P = ItemWindowParts;

void TeamManagementHeroList::Init(TeamManagementUI* owner) {
    teamManagementUI = owner;
    newHero = {};
}

void TeamManagementHeroList::UpdateHeroList() {
    list.Clear();
    teamManagementItemList.clear();
    engine::Ref<TeamManagementHeroList> self(this);
    // A pending build is dropped first. AddHeroList does not clear the list panel itself, so two
    // calls within 0.1 s would otherwise add the rows twice.
    CancelInvoke("AddHeroList");
    Invoke("AddHeroList", 0.1f, [self] {
        if (TeamManagementHeroList* l = self.get()) l->AddHeroList();
    });
}

void TeamManagementHeroList::AddHeroList() {
    teamManagementItemList.clear();
    newHero = {};
    UserData* user = DataManager::Instance()->userData.get();
    if (user && teamManagementUI) {
        const int formation = teamManagementUI->GetTeamFormatinoIndex();
        const Position* grid = teamManagementUI->position.get();
        // Rows are fetched for the team's formation, but newHero is judged by the one the grid
        // shows, as the two can differ.
        const int shown = grid ? grid->GetCurrentFormation() : formation;
        for (UserCharacterInfo* hero : user->userCharacterData.GetPurchasedCharacterListOrderByGrade(formation)) {
            engine::GameObject* go = P::MakeRow(list, TeamManagementItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<TeamManagementItem>() : nullptr;
            if (!row) continue;
            row->Init(teamManagementUI, hero);
            teamManagementItemList.emplace_back(row);
            if (!newHero && hero->GetPosition(shown) == eUnitPosition::None) newHero = row;
        }
    }
    // Runs after the loop because it needs newHero, which the loop sets.
    ShowQuestArrow();
    ResetView();
    UpdateInfo();
}

void TeamManagementHeroList::UpdateInfo() {
    const UserData* user = DataManager::Instance()->userData.get();
    if (!user || !teamManagementUI) return;
    const bool island = teamManagementUI->GetCurrentTeamType() == eTeamType::Island;
    const int inUse = user->userSaveData.teamFormatinoIndex;
    for (const auto& ref : teamManagementItemList) {
        TeamManagementItem* row = ref.get();
        if (!row || !row->GetHero()) continue;
        // Cleared first so that a note from an earlier state disappears once its reason is gone.
        row->SetUnavailable("");
        const UserCharacterInfo& hero = *row->GetHero();
        // The two sides block each other. While the island team is edited with formation 1 in use,
        // a hero with a stage place is marked; while a normal team is edited, a hero with an
        // island place is marked.
        if (island && hero.GetPosition(inUse) != eUnitPosition::None)
            row->SetUnavailable(Locale::Text("일반 배치중"));
        else if (!island && hero.islandPosition != eUnitPosition::None)
            row->SetUnavailable(Locale::Text("자원섬 배치중"));
    }
}

void TeamManagementHeroList::UpdateActiveFrame() {
    for (const auto& ref : teamManagementItemList)
        if (TeamManagementItem* row = ref.get()) row->SetActiveFrame();
}

void TeamManagementHeroList::SetSelect(TeamManagementItem* row) {
    // Dropping the old choice first keeps at most one row selected, which GetSelectedHero relies
    // on when it returns the first match.
    SetUnSelect();
    if (row) row->SetSelect(true);
    if (teamManagementUI)
        if (Position* grid = teamManagementUI->position.get()) grid->StartActiveEffect();
    UpdateActiveFrame();
}

void TeamManagementHeroList::SetUnSelect() {
    ShowQuestArrow();
    for (const auto& ref : teamManagementItemList)
        if (TeamManagementItem* row = ref.get()) row->SetSelect(false);
    UpdateActiveFrame();
}

UserCharacterInfo* TeamManagementHeroList::GetSelectedHero() const {
    for (const auto& ref : teamManagementItemList)
        if (const TeamManagementItem* row = ref.get(); row && row->IsSelected()) return row->GetHero();
    // A tapped grid place takes null as a request to empty itself.
    return nullptr;
}

void TeamManagementHeroList::ShowQuestArrow() {
    switch (MissionManager::GetCurrentMissionID()) {
        case eMissionID::HeroLevelUp:
        case eMissionID::HeroAutoLevelUp:
        case eMissionID::HeroPurchase:
        case eMissionID::Rebirth:
        case eMissionID::HeroReinforce:
        case eMissionID::HeroPromote:
        case eMissionID::HeroSkillLevelUp:
            // These missions are continued from the hero tab, so the arrow leaves this window and
            // points at the menu's Hero entry.
            SelectArrow::DoHide();
            MainMenu::Instance()->ShowArrow(eMainManu::Hero);
            break;
        default: break;
    }
    // The row checks the mission itself, so this call has no effect outside the formation mission.
    if (TeamManagementItem* row = newHero.get()) row->ShowQuestArrow();
}

void TeamManagementHeroList::ResetView() { list.ResetView({0, 0, 0}, {0, 0}); }
