/*
 * Drives the team management panel: which team type and formation it shows, and what applying or
 * closing does. A team type picks a formation index, and SetPosition then brings the slot buttons,
 * the grid, the battle power and the hero list in line with that index. DoApply has the grid apply
 * its places, directly for a normal formation and by way of the confirm box and OnResult for the
 * island one. Applying and closing both go through Leave and then show the hero menu.
 */
#include "heroes/TeamManagementUI.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "heroes/HeroInfoUI.h"
#include "heroes/HeroUI.h"
#include "heroes/Position.h"
#include "heroes/TeamManagementHeroList.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/WorldMapIsland.h"

namespace {

void SetLabel(const engine::Ref<widgets::Label>& label, const std::string& text) {
    if (widgets::Label* l = label.get()) l->SetText(text);
}

// A chosen button shows `on`, the others `off`; each button's normal sprite follows its frame.
void MarkChosen(widgets::Sprite* frame, widgets::Button* button, bool chosen, const char* on, const char* off) {
    const char* name = chosen ? on : off;
    if (frame) frame->SetSpriteName(name);
    if (button) button->normalSprite = name;
}

void NormalToast(const std::string& text) { Toast::Show(eToastType::NormalMessage, text, 0, Toast::DEFAULT_TIME); }

}  // namespace

void TeamManagementUI::Init(eTeamType teamType) {
    if (Position* grid = position.get()) grid->Init(this);
    if (TeamManagementHeroList* list = heroList.get()) list->Init(this);
    SetLabel(title, Locale::Text("팀 편성"));
    SetLabel(autoPosition, Locale::Text("자동 배치"));
    SetLabel(savePosition, Locale::Text("저장"));
    SetLabel(teamTypeLabel[0], Locale::Text("일반"));
    SetLabel(teamTypeLabel[1], Locale::Text("자원섬"));
    UpdateBattlePower();
    // SetTeamType comes last because it ends in calls to the grid and the list, which must know
    // this panel by then. Max keeps currentTeamType, so the panel reopens on the type it was left
    // on.
    SetTeamType(teamType == eTeamType::Max ? currentTeamType : teamType);
}

void TeamManagementUI::SetTeamType(eTeamType type) {
    currentTeamType = type;
    const UserData* user = DataManager::Instance()->userData.get();
    // The saved index, or 0 without user data; the island type overrides it below.
    teamFormatinoIndex = user ? user->userSaveData.teamFormatinoIndex : 0;
    const bool island = type == eTeamType::Island;
    // Exactly one button counts as chosen: for Normal, i = 0 gives false == false, and for Island,
    // i = 1 gives true == true.
    for (int i = 0; i < 2; ++i)
        MarkChosen(teamTypeFrame[i].get(), teamTypeButton[i].get(), (i == 1) == island, "button_off", "button_on");
    if (engine::GameObject* buttons = slotButtons.get()) buttons->SetActive(!island);
    if (island) teamFormatinoIndex = Position::ISLAND_FORMATION;
    SetPosition(teamFormatinoIndex);
}

void TeamManagementUI::SetPosition(int index) {
    // The three slot buttons stand for 0..2, so the island index leaves their marks as they were.
    if (index != Position::ISLAND_FORMATION)
        for (int i = 0; i < 3; ++i)
            MarkChosen(positionFrames[i].get(), positionButtons[i].get(), i == index, "icon_off", "icon_on");
    teamFormatinoIndex = index;
    // The grid switches before UpdateBattlePower, which takes its total from the grid.
    if (Position* grid = position.get()) grid->SetPosition(index);
    UpdateBattlePower();
    if (TeamManagementHeroList* list = heroList.get()) list->UpdateHeroList();
}

void TeamManagementUI::OnClick_TeamType(eTeamType type) {
    SoundManager::PlayButtonClick();
    SetTeamType(type);
}

void TeamManagementUI::OnClick_Formation(int index) {
    SoundManager::PlayButtonClick();
    SetPosition(index);
}

void TeamManagementUI::OnClick_AutoPosition() {
    SoundManager::PlayButtonClick();
    if (Position* grid = position.get()) grid->SetAutoPosition();
    UpdateBattlePower();
}

void TeamManagementUI::OnClick_Apply() {
    SoundManager::PlayButtonClick();
    Position* grid = position.get();
    if (!grid || !grid->CanApply()) {
        NormalToast(Locale::Text("한 명이상 배치를 해야합니다."));
        return;
    }
    // A normal formation applies at once; the island one has to pass the checks below.
    if (teamFormatinoIndex != Position::ISLAND_FORMATION) {
        DoApply(false);
        return;
    }
    const UserData* user = DataManager::Instance()->userData.get();
    // During a joined island season nothing is applied: the method returns with the panel still
    // open.
    if (user && user->userSaveData.participateIsland) {
        NormalToast(Locale::Text("현재 자원섬 시즌에 참가중으로 변경할 수 없습니다.\r\n변경하려면 자원섬 시즌 참가를 취소하세요."));
        WorldMapIsland::CancelParticipant();
        return;
    }
    // Nothing is written yet: the answer arrives in OnResult, which calls DoApply.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm,
                                        Locale::Text("자원섬에 배치된 영웅들은 실버 레벨이 초기화 됩니다.\r\n그래도 적용할까요?"));
}

void TeamManagementUI::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType == eMessageBoxType::SimpleConfirm && result == eMessageBoxResult::Confirm) DoApply(true);
}

// Five percent of the stage rounded up, with a floor of 5 and a cap of MAX_RESTART_STAGES. Stage
// 99 gives 5, stage 250 gives 12.5 and so 13, and from stage 3981 on the result stays at 200.
int TeamManagementUI::GetRestartStageCount(int stage) {
    if (stage <= 99) return 5;
    const int n = static_cast<int>(std::ceil(static_cast<float>(stage * 5) / 100.0f));
    return std::clamp(n, 0, MAX_RESTART_STAGES);
}

void TeamManagementUI::DoApply(bool needToResetSilverLevel) {
    if (Position* grid = position.get()) grid->Apply(needToResetSilverLevel);
    NormalToast(Locale::Text("팀 편성이 적용되었습니다."));
    // The ladder restart and the HeroFormation mission belong to normal formations; an island
    // apply goes straight on to leaving and saving.
    if (teamFormatinoIndex != Position::ISLAND_FORMATION) {
        HeroUI::ResetAutoLevelUp();
        GameManager* game = GameManager::Instance();
        game->StartPrevMaxStage(GetRestartStageCount(game->GetCurrentStage()));
        WorldMap::MoveToMyArmy();
        if (MissionManager::GetCurrentMissionID() == eMissionID::HeroFormation) {
            SelectArrow::DoHide();
            MissionManager::SetCompleteCurrentMission(true);
        }
        HeroUI::ResetSelectHero();
    }
    Leave();
    MainMenu::Instance()->ShowMenu(eMainManu::Hero, true);
    if (HeroInfoUI* info = HeroInfoUI::Live()) info->UpdateHeroList();
    // Saving is the last step, so it runs after the grid's apply and the restart.
    DataManager::Instance()->ForceSaveData(false, false, false);
}

void TeamManagementUI::OnClick_Close() {
    SoundManager::PlayButtonClick();
    Leave();
    MainMenu::Instance()->ShowMenu(eMainManu::Hero, false);
}

void TeamManagementUI::Hide() {
    TeamManagementUI* panel = Current();
    // Being static, this may run with no live panel; then the flag is cleared and the menu is left
    // alone.
    if (!panel || !isShow) {
        isShow = false;
        return;
    }
    panel->Leave();
    MainMenu::Instance()->ShowMenu(eMainManu::Hero, false);
}

void TeamManagementUI::Leave() {
    if (Position* grid = position.get()) grid->StopActiveEffect();
    gameObject()->SetActive(false);
}

void TeamManagementUI::OnDisable() {
    isShow = false;
    // Repeats the stop made in Leave, so the effect also ends when the panel is disabled some
    // other way.
    if (Position* grid = position.get()) grid->StopActiveEffect();
}

void TeamManagementUI::UpdateBattlePower() {
    const Position* grid = position.get();
    const int64_t power = grid ? grid->GetBattlePower() : 0;
    SetLabel(battlePower, Format::Str("* {0}: {1}", Locale::Text("팀 전투력"), ExtensionMethods::ToNumberFormat(power)));
}

void TeamManagementUI::ShowQuestArrow() {
    if (MissionManager::GetCurrentMissionID() != eMissionID::HeroFormation) return;
    // DoApply hides this arrow and completes the mission once a normal formation is applied.
    SelectArrow::DoShow(applyFrame.get(), GUIDE_ARROW_DEPTH);
}
