#pragma once
// A training set-up: the ladder rules and the level the practice dummies are made at.
#include "battle/eStageMode.h"
#include "battle/eUnitLevelType.h"

class TrainingInfo {
public:
    eStageMode stageMode = eStageMode::Forest;
    eUnitLevelType unitLevelType = eUnitLevelType::Normal;
    int stageLevel = 1;  // the level the dummies and the stage rules use
};
