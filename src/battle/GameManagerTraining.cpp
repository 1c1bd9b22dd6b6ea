// The training battle's start: the least the training window needs until the game modes' own start and
// finish flows come (no fade, the battle ends only through its own finish).
#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "combat/BulletManager.h"
#include "combat/CombatTextManager.h"

namespace {

engine::Routine coStartTraining(GameManager* game) {
    game->stopBattle = true;
    co_await engine::WaitForSeconds{0.2f};
    UnitManager* roster = UnitManager::Instance();
    CombatTextManager::Instance()->DestroyAll();
    roster->DestroyAll();
    roster->CreateUnit(eUnitTeam::Ally, false);
    roster->CreateTrainingEnemy();
    roster->ResetAllUnitAttackSumTime();
    while (!roster->IsAllReadyToBattle()) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{0.2f};
    game->stopBattle = false;
    game->finishedBattle = false;
    game->pause = false;
}

}  // namespace

void GameManager::StartTraining(const TrainingInfo& training, const TrainingPositionInfo& places) {
    trainingInfo = training;
    positionInfo = places;
    StopStartCoroutine();
    stopBattle = true;
    UnitManager::Instance()->DestroyAll();
    BulletManager::Instance()->DestroyAll();
    currentGameType = eGameType::Training;
    ieStartBattle[0] = StartCoroutine(coStartTraining(this));
}
