#pragma once
// What the training window hands the game driver: the ladder and level the dummies are made for.
#include "battle/eStageMode.h"
#include "battle/eUnitLevelType.h"

struct TrainingInfo {
    eStageMode stageMode = eStageMode::Forest;
    eUnitLevelType unitLevelType = eUnitLevelType::Normal;
    int stageLevel = 1;
};
