// The game driver's training: the player's heroes against practice dummies on the chosen slots, at the
// typed level. No result, no reward; the player leaves when done.
#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "ui/UIManager.h"

void GameManager::StartTraining(const TrainingInfo& info, const TrainingPositionInfo& position) {
    trainingInfo = info;
    positionInfo = position;
    UIManager::Instance()->ShowTopRightMenu(false);
    EnterMode(eGameType::Training);
    FadeOutToMode();
}

engine::Routine GameManager::coStartTraining() {
    ShowModeDamageMeter(eGameType::PvP, 1);
    SetModeScene("pvpbg1", eBGTheme::Forest1, "TRAINING");
    co_await engine::NextFrame{};

    UnitManager* roster = UnitManager::Instance();
    roster->CreateHero(eUnitTeam::Ally);
    roster->CreateTrainingEnemy();  // one dummy on each marked slot
    FadeInMode();
    sumtimeForBattle = 0;
    co_await engine::NextFrame{};

    pause = false;
    co_await engine::NextFrame{};
}

void GameManager::FinishTraining() {
    EndBattleClearingField();
    FadeOutOfMode();
}

engine::Routine GameManager::coFinishTraining() {
    ReturnToLadder({false, false, eMainManu::PvP, -1});
    co_await engine::NextFrame{};
}
