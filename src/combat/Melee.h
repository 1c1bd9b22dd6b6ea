#pragma once
// A unit that strikes its target directly (with the dragons' and the big bosses' area blows).
#include "combat/Unit.h"

class Melee : public Unit {
public:
    void ProcessAttack() override;
    eUnitClass GetUnitClass() const override { return eUnitClass::Melee; }
};
