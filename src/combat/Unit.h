#pragma once
// One fighter of a battle: what the hero record needs of it so far (whose hero it is, its HP and whether
// it is dead). Movement, states, attacks and skills come with the combat units.
#include <cstdint>

#include "engine/Behaviour.h"

class UserCharacterInfo;

class Unit : public engine::Behaviour {
public:
    UserCharacterInfo* characterInfo = nullptr;  // the hero record of a hero unit; none for monsters
    int64_t maxHP = 0;
    int64_t curHP = 0;
    bool dead = false;

    bool IsDead() const { return dead; }
    // curHP = hp (at least 0); maxHP = the unit's Stamina (the hero's total; kept for monsters).
    void SetHP(int64_t hp);
    void UpdateHp(int64_t increase);  // adds to curHP, at most maxHP
};
