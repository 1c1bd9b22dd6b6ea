#pragma once
// One stat line of an item: which stat, where its base value lives and how it is applied.
#include <cstdint>

#include "items/ItemVocabulary.h"

struct StatAddInfo {
    eStatType statType = eStatType::Attack;
    eStatValueType statValueType = eStatValueType::Long;               // Long: statLongValue, Float: statFloatValue
    eStatValueCalcType statValueCalcType = eStatValueCalcType::Value;  // Value: flat amount, Percentage: bonus
    int64_t statLongValue = 0;
    float statFloatValue = 0.0f;
};
