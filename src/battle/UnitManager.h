#pragma once
// The battle roster: what the hero records and the device layer need of it so far (the player's units,
// the lookup of a hero's unit, a tap on the field). Spawning, targeting and the battle tick come with the stage flow.
#include <vector>

#include "core/Singleton.h"
#include "engine/Object.h"

class Unit;
class UserCharacterInfo;

class UnitManager : public SingletonMono_Destroyable<UnitManager> {
public:
    std::vector<engine::Ref<Unit>> allyList;  // the player's side of the running battle

    // The ally unit of that hero record, or null.
    Unit* GetHero(const UserCharacterInfo* hero) const;
    // A tap on the battle field at that world position; picking a unit comes with the stage flow.
    void PickUnit(float /*x*/, float /*y*/) {}
};
