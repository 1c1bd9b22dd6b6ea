#pragma once
// A unit that fires an arrow at its target (piercing for the dungeon bosses and on a piercing weapon's proc).
#include "combat/Unit.h"

class Range : public Unit {
public:
    void ProcessAttack() override;
    eUnitClass GetUnitClass() const override { return eUnitClass::Range; }
};
